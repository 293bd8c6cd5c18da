#include "engine/render/gl/Program.h"

#include "engine/render/gl/State.h"

#include "engine/base/Log.h"
#include "engine/storage/CacheFile.h"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 1024>;

std::filesystem::path binaryFolder;

/// A software renderer works a picture's lower precision out in code of its own, and draws the plainest shaders, such
/// as a copy, by a quicker path only when they need no such conversion: there pictures are sampled at full precision.
std::string_view Prelude()
{
    return IsSoftwareRenderer() ? "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                : "#version 300 es\nprecision highp float;\n";
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body)
{
    const std::string source = fmt::format("{}{}\n{}", Prelude(), defines, body);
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

bool IsLinked(GLuint program)
{
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

std::string_view Said(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// A binary is good only for the driver that made it, and only for these sources.
std::string KeyOf(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
{
    return fmt::format("{}\n{}\n{}\n{}{}\n{}\n{}", Said(GL_VENDOR), Said(GL_RENDERER), Said(GL_VERSION), Prelude(),
                       defines, vertexSource, fragmentSource);
}

std::filesystem::path BinaryFile(std::string_view key)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char character : key)
        hash = (hash ^ uint8_t(character)) * 1099511628211ULL;
    return binaryFolder / fmt::format("{:016x}.bin", hash);
}

std::vector<const Program*>& Waiting()
{
    static auto& waiting = *new std::vector<const Program*>;
    return waiting;
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : vertexSource(vertexSource), fragmentSource(fragmentSource), defines(defines)
{
    Waiting().push_back(this);
}

Program::~Program()
{
    std::erase(Waiting(), this);
}

bool Program::LinkNextWaiting()
{
    if (Waiting().empty())
        return false;
    Waiting().front()->Link();
    return true;
}

void Program::Link() const
{
    std::erase(Waiting(), this);
    // Compiling can take tens of milliseconds, and what the frame has drawn so far need not wait for it.
    StartQueuedDrawing();
    handle = glCreateProgram();
    const std::string key = binaryFolder.empty() ? "" : KeyOf(vertexSource, fragmentSource, defines);
    if (!key.empty() && Load(key)) {
        wasKept = true;
        return;
    }

    Attach(handle, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(handle, GL_FRAGMENT_SHADER, defines, fragmentSource);
    if (!key.empty())
        glProgramParameteri(handle, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(handle);

    if (!IsLinked(handle)) {
        InfoLog log{};
        glGetProgramInfoLog(handle, log.size(), nullptr, log.data());
        Log::Fault("a shader does not link: {}", log.data());
    } else if (!key.empty()) {
        Keep(key);
    }
}

void Program::KeepBinariesIn(std::filesystem::path folder)
{
    binaryFolder = std::move(folder);
}

/// A kept file holds its key, a zero byte, the binary's format and the binary. A driver that no longer takes it leaves
/// the program unlinked, and it is compiled instead.
bool Program::Load(const std::string& key) const
{
    std::ifstream in(BinaryFile(key), std::ios::binary);
    std::string storedKey(key.size() + 1, '\0');
    GLenum format = 0;
    if (!in.read(storedKey.data(), std::streamsize(storedKey.size())) || storedKey.back() != '\0' ||
        std::string_view(storedKey).substr(0, key.size()) != key ||
        !in.read(reinterpret_cast<char*>(&format), sizeof format))
        return false;
    const std::string binary{std::istreambuf_iterator<char>(in), {}};
    if (binary.empty())
        return false;
    glProgramBinary(handle, format, binary.data(), GLsizei(binary.size()));
    return IsLinked(handle);
}

/// Written beside its place and then moved in, so that a reader never meets half a file.
void Program::Keep(const std::string& key) const
{
    GLint length = 0;
    glGetProgramiv(handle, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    std::string binary(size_t(length), '\0');
    GLenum format = 0;
    glGetProgramBinary(handle, length, &length, &format, binary.data());
    if (length <= 0)
        return;
    binary.resize(size_t(length));

    const std::string_view formatBytes(reinterpret_cast<const char*>(&format), sizeof format);
    CacheFile::Write(BinaryFile(key), {std::string_view(key.c_str(), key.size() + 1), formatBytes, binary});
}

} // namespace engine::gl
