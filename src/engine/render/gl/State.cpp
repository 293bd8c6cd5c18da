#include "engine/render/gl/State.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::gl {

void SetBlend(Blend blend, float glow)
{
    const GLenum kept = blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : blend == Blend::Additive ? GL_ONE : GL_ZERO;
    glEnable(GL_BLEND);
    glBlendColor(0.0f, 0.0f, 0.0f, glow);
    glBlendFuncSeparate(GL_ONE, kept, GL_CONSTANT_ALPHA, kept);
}

void SetDepth(Depth depth)
{
    if (depth == Depth::Ignore)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void ClearDepth()
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SetAttribute(GLuint location, int count, size_t stride, size_t offset, GLenum type, bool asShares)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, asShares && type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void LimitRendererThreads()
{
#ifdef __linux__
    setenv("LP_NUM_THREADS", "3", 0);
#endif
}

void ReleaseReadyingCode()
{
    // The shader compiler keeps its library of built-in functions, megabytes of heap, for the next compile from source;
    // the programs are all built by now, and one built later brings it back.
    glReleaseShaderCompiler();
#ifdef __linux__
    // The memory map is read until both libraries are in it: the renderer's comes with the context, the picture
    // library's with the first picture drawn, and neither goes.
    static std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
    static bool isComplete = false;
    if (!isComplete) {
        ranges.clear();
        bool hasRenderer = false;
        bool hasPictures = false;
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            const bool isRenderer = line.find("/libLLVM") != std::string::npos;
            const bool isPictures = line.find("/librsvg") != std::string::npos;
            if (line.find(" r-xp ") == std::string::npos || !(isRenderer || isPictures))
                continue;
            hasRenderer |= isRenderer;
            hasPictures |= isPictures;
            const size_t dash = line.find('-');
            ranges.emplace_back(std::stoull(line.substr(0, dash), nullptr, 16),
                                std::stoull(line.substr(dash + 1), nullptr, 16));
        }
        isComplete = hasRenderer && hasPictures;
    }
    // Pages of a private mapping that can be executed hold only what the library file holds: none was written, so
    // dropping them loses nothing.
    for (const auto& [start, end] : ranges)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED); // NOLINT(performance-no-int-to-ptr)
#endif
}

size_t ResidentFileBytes()
{
#ifdef __linux__
    // In pages: the whole size, what is resident, and what of that is shared with files.
    std::ifstream statm("/proc/self/statm");
    size_t size = 0;
    size_t resident = 0;
    size_t shared = 0;
    if (statm >> size >> resident >> shared)
        return shared * size_t(sysconf(_SC_PAGESIZE));
#endif
    return 0;
}

namespace {

bool isHurried = false;

} // namespace

void Hurry(bool hurried)
{
    isHurried = hurried;
}

bool IsHurried()
{
    return isHurried;
}

void StartQueuedDrawing()
{
    if (isHurried && IsSoftwareRenderer())
        glFlush();
}

bool IsSoftwareRenderer()
{
    static const bool isSoftware = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
    }();
    return isSoftware;
}

GLuint NewBuffer()
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

GLuint NewVertexArray()
{
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    return array;
}

GLuint NewTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace engine::gl
