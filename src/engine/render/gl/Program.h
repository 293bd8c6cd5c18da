#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string_view>

namespace engine::gl {

/// A linked pair of shaders. It lives as long as the context.
class Program {
public:
    /// `defines` goes ahead of both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

    /// Where linked programs are kept as the driver's binaries, for the next start to load in place of compiling them;
    /// none when empty.
    static void KeepBinariesIn(std::filesystem::path folder);

    void Use() const { glUseProgram(handle); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(handle, name); }
    /// Whether it was loaded from a kept binary rather than compiled.
    bool WasKept() const { return wasKept; }

private:
    bool Load(const std::string& key);
    void Keep(const std::string& key) const;

    GLuint handle;
    bool wasKept = false;
};

} // namespace engine::gl
