#include "engine/render/gl/Program.h"

#include "engine/base/Log.h"

#include <array>

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body)
{
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        Log::Fault("a shader does not compile: {}", log.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : handle(glCreateProgram())
{
    Attach(handle, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(handle, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(handle);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        InfoLog log{};
        glGetProgramInfoLog(handle, log.size(), nullptr, log.data());
        Log::Fault("a shader does not link: {}", log.data());
    }
}

} // namespace engine::gl
