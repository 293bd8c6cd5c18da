#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace engine::gl {

/// A linked pair of shaders. It lives as long as the context.
class Program {
public:
    /// `defines` goes ahead of both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

    void Use() const { glUseProgram(handle); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(handle, name); }

private:
    GLuint handle;
};

} // namespace engine::gl
