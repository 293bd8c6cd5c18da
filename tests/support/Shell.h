#pragma once

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace engine {

struct ShellResult {
    int exitCode = -1;
    std::string output;
};

/// Runs a command line to its end, and gives what it wrote to standard output.
inline ShellResult RunShell(const std::string& command)
{
    ShellResult result;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> chunk;
    while (const size_t size = std::fread(chunk.data(), 1, chunk.size(), pipe))
        result.output.append(chunk.data(), size);
    if (const int status = pclose(pipe); WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace engine
