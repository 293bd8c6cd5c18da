#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::gl {

/// A linked pair of shaders. It is linked when it is first used, or before that in the warm-up's time, one program at a
/// time, so that a picture waits only for the programs that it draws with. It lives as long as the context.
class Program {
public:
    /// `defines` goes ahead of both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Where linked programs are kept as the driver's binaries, for the next start to load in place of compiling them;
    /// none when empty.
    static void KeepBinariesIn(std::filesystem::path folder);
    /// Links the program that has waited longest to be used; false when none waits.
    static bool LinkNextWaiting();

    void Use() const { glUseProgram(Handle()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(Handle(), name); }
    /// Whether it was loaded from a kept binary rather than compiled.
    bool WasKept() const
    {
        Handle();
        return wasKept;
    }

private:
    GLuint Handle() const
    {
        if (!handle)
            Link();
        return handle;
    }
    void Link() const;
    bool Load(const std::string& key) const;
    void Keep(const std::string& key) const;

    std::string vertexSource;
    std::string fragmentSource;
    std::string defines;
    mutable GLuint handle = 0;
    mutable bool wasKept = false;
};

} // namespace engine::gl
