/*
 * Registers the one current device, points the picture and program caches at its folder for as
 * long as it lives, and manages quitting and the queues of answers and links.
 */
#include "engine/device/Device.h"

#include "engine/render/gl/Program.h"
#include "engine/text/Svg.h"

#include <stdexcept>

namespace engine {
namespace {

Device* current = nullptr;

} // namespace

Device::Device(DeviceFacts facts) : facts(std::move(facts))
{
    current = this;
    const std::filesystem::path& cache = this->facts.cacheFolder;
    // An empty path must stay empty: appending to it would name a folder relative to the working
    // directory.
    Svg::KeepRastersIn(cache.empty() ? cache : cache / "pictures");
    gl::Program::KeepBinariesIn(cache.empty() ? cache : cache / "programs");
}

Device::~Device()
{
    Svg::KeepRastersIn({});
    gl::Program::KeepBinariesIn({});
    current = nullptr;
}

Device& Device::Current()
{
    if (!current)
        throw std::logic_error("no platform has made a device yet");
    return *current;
}

std::string_view Device::Version()
{
    return APPLICATION_VERSION;
}

void Device::Quit()
{
    // Keeps the first request's time, so asking again does not lengthen the wait.
    if (!quitRequestedAt)
        quitRequestedAt = UtcNow();
}

bool Device::IsQuitting() const
{
    // Long enough for a frame or two of work, short enough that a quit is never lost.
    constexpr double mostHoldingSeconds = 5;
    if (!quitRequestedAt)
        return false;
    const bool isHeld = quitHold && quitHold() && (UtcNow() - *quitRequestedAt).TotalSeconds() < mostHoldingSeconds;
    return !isHeld;
}

void Device::DeliverAnswers()
{
    // The queue is emptied before the calls, so an answer that queues another leaves it for the
    // next delivery.
    for (const auto& answer : std::exchange(answers, {}))
        answer();
    if (linkHandler) {
        for (const std::string& link : std::exchange(links, {}))
            linkHandler(link);
    }
}

} // namespace engine
