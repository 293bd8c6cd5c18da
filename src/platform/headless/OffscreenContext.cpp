/*
 * Creates a surfaceless EGL context and leaves it current on the calling thread.
 */
#include "platform/headless/OffscreenContext.h"

#include "engine/render/gl/State.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace engine {

void RequireOffscreenContext()
{
    // EGL answers for the calling thread alone, so a context that is current on another thread
    // does not count.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
        return;

    gl::LimitRendererThreads();
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // OpenGL ES is the API of a thread that has bound no other, so this version is one of ES.
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // A failed initialization also becomes EGL_NO_CONTEXT, so that one check below covers both.
    const EGLContext context = eglInitialize(display, nullptr, nullptr)
                                   ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)
                                   : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("this machine does not offer OpenGL ES 3.0 without a window");
}

} // namespace engine
