#pragma once

#include "engine/device/Device.h"
#include "platform/desktop/DesktopNotifier.h"
#include "platform/desktop/Gamepads.h"
#include "platform/desktop/Window.h"
#include "platform/local/LocalServices.h"

namespace engine {

class Application;

/// A desktop computer standing in for a phone: the left mouse button is a finger, the right one a second finger,
/// Escape the back key, and minimising the window sends the game to the background.
class DesktopDevice : public Device {
public:
    /// Throws, with a message fit for the player, when no window can be opened.
    DesktopDevice(const char* title, const std::filesystem::path& dataFolder,
                  const std::filesystem::path& cacheFolder = {});

    /// The folder of that name among the user's application data.
    static std::filesystem::path UserDataFolder(std::string_view name);
    /// The folder of that name among the user's caches, which the system may empty.
    static std::filesystem::path UserCacheFolder(std::string_view name);

    /// Runs frames until the window is closed, the process is asked to end, or the game quits.
    void Run(Application& application);
    /// Passes on what the window system has reported since the last call.
    void PumpEvents();

    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
    /// Every service is on this machine, and so within reach without a network.
    bool IsInternetReachable() const override { return true; }
    void OpenAddress(const std::string& address) override;
    void Vibrate() override { gamepads.Rumble(); }
    void SetTextInput(bool isOn) override;
    void Present() override;

private:
    static bool CopyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void CollectLinks();
    void SleepWhileMinimised();

    Window window;
    Gamepads gamepads;
    LocalServices services{DataFolder() / "services", CopyToClipboard};
    DesktopNotifier notifier;
    bool isMinimised = false;
    int pumpsUntilLinkCheck = 0;
    int pumps = 0;
};

} // namespace engine
