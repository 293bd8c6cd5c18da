#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace bench {
namespace {

/// From starting the game's process to its first picture, with the files it reads already in the system's cache and a
/// player's saves in place. The headless game takes that picture, saves it and quits, so the time is a little long.
void LaunchToFirstPicture(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("outgrow-launch-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::filesystem::path playtest = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    const std::string command = fmt::format("echo 'shot {}' | '{}' --data '{}' - >/dev/null",
                                            (folder / "first.png").string(), playtest.string(), folder.string());
    const auto launch = [&] {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the game did not start");
    };
    launch();

    for ([[maybe_unused]] auto iteration : state)
        launch();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LaunchToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
} // namespace bench
