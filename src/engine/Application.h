#pragma once

#include <string_view>

namespace engine {

/// The running engine: its start, its frame and its end. The device and the open storage must be there first.
class Application {
public:
    Application() = default;
    /// Disables and destroys every object, then closes the storage with what they saved.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Wakes the scene at a resource path, and tells it that it is in the foreground.
    void Launch(std::string_view scene);

    /// One step of the game and its picture. `seconds` is the measured time since the last.
    void RunFrame(float seconds);

    /// The application goes to the background, where it may be ended without warning.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return isSuspended; }

private:
    bool isSuspended = false;
};

/// Reads a scene's templates on another thread while it lives, so that the device can start meanwhile; Launch takes
/// what was read. Its end waits for the thread, which must not outlive the files that it reads.
class SceneReadAhead {
public:
    explicit SceneReadAhead(std::string_view scene);
    ~SceneReadAhead();
    SceneReadAhead(const SceneReadAhead&) = delete;
    SceneReadAhead& operator=(const SceneReadAhead&) = delete;
};

} // namespace engine
