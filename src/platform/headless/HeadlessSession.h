#pragma once

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/TemporaryFolder.h"

namespace engine {

/// The engine on a headless device, at a fixed 60 frames a second and as fast as the machine goes.
class HeadlessSession {
    /// First, because the device is built on it.
    TemporaryFolder temporaryFolder;

public:
    static constexpr int framesPerSecond = 60;

    /// Facts without a data folder get a temporary one. Throws when another process is using the folder.
    explicit HeadlessSession(DeviceFacts facts = {});
    virtual ~HeadlessSession() = default;

    Application& App() { return *application; }
    /// Ends the application as a quit does.
    void End() { application.reset(); }
    /// Ends it and starts it again, with an empty scene, on what it saved. Only a new process forgets class-level
    /// state.
    void Restart();

    /// Lets a sixtieth of a second pass. The game runs a frame in it, unless it is suspended.
    virtual void RunFrame();
    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// False if the condition has not come true within that many frames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * framesPerSecond);

    // These send real input, and run the frames that it takes. Positions are screen pixels from the bottom left.
    void Tap(glm::vec2 position);
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    void PressKey(Key key);

    HeadlessDevice device;

private:
    std::optional<Application> application;
};

} // namespace engine
