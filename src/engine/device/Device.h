#pragma once

#include "engine/device/DateTime.h"
#include "engine/device/SystemLanguage.h"
#include "engine/render/Frame.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PlatformKind { Desktop, Android, Ios };

/// What a device says about itself. The platform keeps it up to date; a test may set any of it.
struct DeviceFacts {
    PlatformKind kind = PlatformKind::Desktop;
    SystemLanguage language = SystemLanguage::English;
    /// The pixels that the game draws into: the window without its side bars. Never less than 1 by 1.
    glm::ivec2 screenSize{540, 960};
    /// Pixels per inch.
    float dpi = 96;
    /// Where saves and screenshots live.
    std::filesystem::path dataFolder;
    /// Where the game keeps what it can make again, to start sooner next time; empty keeps nothing.
    std::filesystem::path cacheFolder;
};

/// The machine the game runs on, as one platform implements it. There is one at a time, reached through `Current`.
class Device {
public:
    explicit Device(DeviceFacts facts);
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& Current();
    /// The application's version, such as "1.0.0".
    static std::string_view Version();

    PlatformKind Kind() const { return facts.kind; }
    SystemLanguage Language() const { return facts.language; }
    glm::ivec2 ScreenSize() const { return facts.screenSize; }
    int ScreenHeight() const { return facts.screenSize.y; }
    float Dpi() const { return facts.dpi; }
    const std::filesystem::path& DataFolder() const { return facts.dataFolder; }

    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC in the device's time zone, at the given moment.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;

    virtual bool IsInternetReachable() const = 0;
    /// Opens a web page, a store page or a "mailto:" draft.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Does nothing where there is nothing to shake.
    virtual void Vibrate() = 0;
    /// While on, typing reaches `Input::TypedText`, and a phone shows its keyboard.
    virtual void SetTextInput(bool isOn) = 0;

    /// Draws the frame on the screen, if there is one. The frame calls it.
    virtual void Present() = 0;
    /// The picture as it is now.
    virtual Snapshot CaptureScreen() { return CaptureFrame(ScreenSize()); }

    /// Ends the application once this frame is over, or, while something holds it, once that lets go.
    void Quit();
    bool IsQuitRequested() const { return quitRequestedAt.has_value(); }
    bool IsQuitting() const;
    /// While `isBusy` says so, a quit waits, for a few seconds at most: for work that must not be cut in half.
    void HoldQuitWhile(std::function<bool()> isBusy) { quitHold = std::move(isBusy); }

    /// Sets who is told the address that opened the application, and those that arrive while it runs. Links wait for
    /// a handler.
    void SetLinkHandler(std::function<void(const std::string&)> handler) { linkHandler = std::move(handler); }
    void ReceiveLink(std::string address) { links.push_back(std::move(address)); }

    /// Runs `answer` at the start of the next frame. Services answer through this, never from inside the request.
    void AnswerLater(std::function<void()> answer) { answers.push_back(std::move(answer)); }
    /// Hands over the waiting answers and links. The frame calls it.
    void DeliverAnswers();

protected:
    DeviceFacts facts;

private:
    std::vector<std::function<void()>> answers;
    std::vector<std::string> links;
    std::function<void(const std::string&)> linkHandler;
    std::optional<DateTime> quitRequestedAt;
    std::function<bool()> quitHold;
};

} // namespace engine
