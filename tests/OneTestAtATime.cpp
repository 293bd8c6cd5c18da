// The main of the test programs that boot the engine or the game. Class-level state (the game's records, the
// renderer's caches) outlives a boot within one process, so each test must have a process of its own, as ctest gives
// it. Asked to run more than that, the program says so and runs nothing.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

class OneTestAtATime : public testing::EmptyTestEventListener {
public:
    explicit OneTestAtATime(std::string program) : program(std::move(program)) {}

    void OnTestIterationStart(const testing::UnitTest& unit, int) override
    {
        if (unit.test_to_run_count() <= 1 && GTEST_FLAG_GET(repeat) == 1)
            return;
        std::cerr << program << " runs one test a process: run them all with ctest --test-dir " << BUILD_FOLDER
                  << " (-R PATTERN for some), or one with --gtest_filter=Suite.Test\n";
        std::exit(EXIT_FAILURE);
    }

private:
    std::string program;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const std::string program = std::filesystem::path(argv[0]).filename();
    // Ahead of the printer, so that a refusal is the only line.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new OneTestAtATime(program));
    listeners.Append(printer);
    return RUN_ALL_TESTS();
}
