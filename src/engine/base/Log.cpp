#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

/// A fault whose text changes every frame must not fill the memory or the terminal.
constexpr size_t maxFaultsKept = 200;

/// Templates may be read on another thread.
std::mutex guard;
std::vector<std::string> faults;

} // namespace

void Fault(std::string_view message)
{
    const std::scoped_lock lock(guard);
    if (faults.size() >= maxFaultsKept || std::ranges::find(faults, message) != faults.end())
        return;
    faults.emplace_back(message);
    std::fputs(fmt::format("fault: {}\n", message).c_str(), stderr);
}

void Warning(std::string_view message)
{
    std::fputs(fmt::format("warning: {}\n", message).c_str(), stderr);
}

std::vector<std::string> TakeFaults()
{
    const std::scoped_lock lock(guard);
    return std::exchange(faults, {});
}

} // namespace engine::Log
