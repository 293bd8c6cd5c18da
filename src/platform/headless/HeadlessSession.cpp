/*
 * Runs the application frame by frame on a device whose clock it moves itself, so a test's time
 * does not depend on the machine's speed. Whatever passes time here ends in RunFrame, which is
 * virtual, so an override sees each frame. The input helpers feed an event first and then run the
 * frames in which the game can react to it.
 */
#include "platform/headless/HeadlessSession.h"

#include "engine/input/InputFeed.h"
#include "engine/storage/Storage.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr int64_t scriptedFinger = 0;

DeviceFacts WithDataFolder(DeviceFacts facts, const TemporaryFolder& fallback)
{
    if (facts.dataFolder.empty())
        facts.dataFolder = fallback.Path();
    return facts;
}

} // namespace

HeadlessSession::HeadlessSession(DeviceFacts facts) : device(WithDataFolder(std::move(facts), temporaryFolder))
{
    Restart();
}

void HeadlessSession::Restart()
{
    // The old application has to be gone before the storage is opened again; emplace alone would
    // destroy it only afterwards.
    End();
    if (Storage::Open(device.DataFolder()) == Storage::OpenResult::InUse)
        throw std::runtime_error(fmt::format("another process is using {}", device.DataFolder().string()));
    application.emplace();
}

void HeadlessSession::RunFrame()
{
    // The clock moves on even while the application is suspended, so time spent in the background
    // counts.
    device.clock = device.clock.AddSeconds(1.0 / framesPerSecond);
    if (!application->IsSuspended())
        application->RunFrame(1.0f / framesPerSecond);
}

void HeadlessSession::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame();
}

void HeadlessSession::RunSeconds(float seconds)
{
    // Rounds to the nearest frame: 0.99 seconds is 59.4 frames, so 59 run.
    RunFrames(int(std::lround(seconds * framesPerSecond)));
}

bool HeadlessSession::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    // Tested before the first frame and once more after the last, so a condition that already
    // holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames)
            return false;
        RunFrame();
    }
    return true;
}

void HeadlessSession::Tap(glm::vec2 position)
{
    Drag(position, position, 0);
}

void HeadlessSession::Drag(glm::vec2 from, glm::vec2 to, int frames)
{
    InputFeed::FingerDown(scriptedFinger, from);
    RunFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        // With four frames the finger moves to 0.25, 0.5, 0.75 and 1 of the way. With none, as in
        // a tap, the loop is skipped and nothing is divided by zero.
        InputFeed::FingerMove(scriptedFinger, glm::mix(from, to, float(frame) / float(frames)));
        RunFrame();
    }
    InputFeed::FingerUp(scriptedFinger, to);
    RunFrame();
}

void HeadlessSession::PressKey(Key key)
{
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    RunFrames(2);
}

} // namespace engine
