/*
 * Parses the options, plays the script from standard input or a file, and turns an exception into
 * a message on stderr and a failing exit code.
 */
#include "playtest/Playtest.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace playtest;
    try {
        const Options options = Options::Parse({argv + 1, argv + argc});
        const bool isStandardInput = options.script == "-";
        std::ifstream file(options.script);
        // Opening a directory as a stream can succeed, so it is ruled out separately.
        if (!isStandardInput && (!file || std::filesystem::is_directory(options.script)))
            Fail("cannot read {}", options.script);
        Playtest(options).Play(isStandardInput ? std::cin : file, isStandardInput ? "stdin" : options.script);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
