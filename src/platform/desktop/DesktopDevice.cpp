/*
 * Turns SDL's events into the engine's input and drives the game's frames. Run waits for the
 * pacer, pumps events and runs a frame, in that order; PumpEvents hands the events one by one to
 * Handle, which sorts them by type and leaves the rest to the gamepads. Minimising merely sets a
 * flag while events are pumped. Once the frame is done, Run suspends the game and stays in
 * SleepWhileMinimised, which goes on pumping until the flag is cleared or the game quits.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Time.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/LinkInbox.h"

#include <ctime>

namespace engine {
namespace {

// Counted in calls of PumpEvents, not in time: about half a second at 60 frames a second, and up
// to 30 * 50 ms = 1.5 seconds while minimised.
constexpr int pumpsBetweenLinkChecks = 30;
constexpr int minimisedWakeMilliseconds = 50;
/// The first picture is on the screen by the second frame (see DrawFrame), and the sound card opens after it: sources
/// keep time without it, and it cues each one that is playing where it has got to. The gamepads are looked for then
/// too, and those already plugged in arrive in the next frame.
constexpr int framesBeforeDevices = Time::firstPictureFrame;

/// The negative sources keep the mouse apart from the fingers of a touch screen.
constexpr struct {
    int button;
    int pointer;
    int64_t source;
} mouseFingers[] = {
    {SDL_BUTTON_LEFT, Input::primaryPointer, -1},
    {SDL_BUTTON_RIGHT, Input::secondaryPointer, -2},
};

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
};

void HandleKey(const SDL_KeyboardEvent& event)
{
    for (const auto& [code, key] : keys) {
        // Holding Backspace goes on deleting, while a held Escape or Enter counts as one press.
        if (code != event.keysym.sym || (event.repeat && key != Key::Backspace))
            continue;
        if (event.state == SDL_PRESSED)
            InputFeed::KeyDown(key);
        else
            InputFeed::KeyUp(key);
    }
}

SystemLanguage PreferredLanguage()
{
    // SDL allocates the list in one block, which the pointer frees on return. The first entry is
    // the most preferred, and an entry without a language ends the list, so an empty list gives
    // Unknown too.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return SystemLanguage::Unknown;
    return LanguageOfLocale(locale->language, locale->country ? locale->country : "");
}

} // namespace

DesktopDevice::DesktopDevice(const char* title, const std::filesystem::path& dataFolder,
                             const std::filesystem::path& cacheFolder)
    : Device({.language = PreferredLanguage(), .dataFolder = dataFolder, .cacheFolder = cacheFolder}), window(title)
{
    // Otherwise SDL would also report a touch as a mouse press, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may turn text input on when video starts, so this has to follow the window's
    // construction. From here on SetTextInput decides.
    SDL_StopTextInput();
    facts.screenSize = window.Viewport().size;
    facts.dpi = window.Dpi();
}

std::filesystem::path DesktopDevice::UserDataFolder(std::string_view name)
{
    // A variable that is set but empty counts as unset. Without HOME the folder ends up below the
    // current directory.
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / name;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

std::filesystem::path DesktopDevice::UserCacheFolder(std::string_view name)
{
    if (const char* cacheHome = SDL_getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome)
        return std::filesystem::path(cacheHome) / name;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache" / name;
}

void DesktopDevice::Run(Application& application)
{
    FramePacer pacer;
    // Counting from 1 keeps the frame in step with the pump count, so the sound card opens at the
    // end of frame framesBeforeDevices and the gamepads at the start of the one after.
    for (int frame = 1; !IsQuitting(); ++frame) {
        const float seconds = pacer.AwaitFrame();
        PumpEvents();
        application.RunFrame(seconds);
        if (frame == framesBeforeDevices)
            Audio::OpenSoundCard();
        if (isMinimised) {
            application.Suspend();
            SleepWhileMinimised();
            application.Resume();
            // Without this the whole pause would be reported to the game as the length of the next
            // frame.
            pacer.Restart();
        }
    }
}

void DesktopDevice::PumpEvents()
{
    if (++pumps > framesBeforeDevices)
        gamepads.Open();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Read after the queue is empty, so that the stick's position and the window's size include
    // what this pump has just reported.
    gamepads.FeedStick();
    facts.screenSize = window.Viewport().size;
    CollectLinks();
}

DateTime DesktopDevice::UtcNow() const
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan DesktopDevice::UtcOffsetAt(DateTime utc) const
{
    // The system's time functions count whole seconds from the Unix epoch.
    const std::time_t moment = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::ticksPerSecond;
    std::tm local{};
    // The offset includes daylight saving time as it applies at that moment: two hours east of UTC
    // gives 7200 seconds. If the conversion fails, local time is taken to be UTC.
    return localtime_r(&moment, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan();
}

void DesktopDevice::OpenAddress(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning(fmt::format("nothing here can open {}", address));
}

void DesktopDevice::SetTextInput(bool isOn)
{
    if (isOn)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void DesktopDevice::Present()
{
    DrawFrame(window.Viewport());
    window.Swap();
}

void DesktopDevice::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    // A motion event belongs to no single button, so it is passed on for both mouse sources
    // without asking which is held.
    case SDL_MOUSEMOTION:
        for (const auto& finger : mouseFingers)
            InputFeed::FingerMove(finger.source, window.PixelAtPoint({event.motion.x, event.motion.y}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
    default: gamepads.Handle(event); break;
    }
}

void DesktopDevice::HandleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so either event ends the pause.
    case SDL_WINDOWEVENT_MAXIMIZED: isMinimised = false; break;
    // With the focus gone, the release of a held key or button may go to another window, and the
    // press would stay in force.
    case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::Cancel(); break;
    default: break;
    }
}

void DesktopDevice::HandleMouseButton(const SDL_MouseButtonEvent& event)
{
    const glm::vec2 position = window.PixelAtPoint({event.x, event.y});
    for (const auto& finger : mouseFingers) {
        if (finger.button != event.button)
            continue;
        if (event.state == SDL_PRESSED)
            InputFeed::FingerDown(finger.source, position, finger.pointer);
        else
            InputFeed::FingerUp(finger.source, position);
    }
}

void DesktopDevice::HandleFinger(const SDL_TouchFingerEvent& event)
{
    // SDL gives touches as fractions of the window from 0 to 1, but the mouse in window units,
    // hence the different conversion.
    const glm::vec2 position = window.PixelAtFraction({event.x, event.y});
    switch (event.type) {
    case SDL_FINGERDOWN: InputFeed::FingerDown(event.fingerId, position); break;
    case SDL_FINGERUP: InputFeed::FingerUp(event.fingerId, position); break;
    default: InputFeed::FingerMove(event.fingerId, position); break;
    }
}

void DesktopDevice::CollectLinks()
{
    // The counter starts at 0, so the first pump looks at once. After that it runs down from 30,
    // and the 30th pump looks again.
    if (--pumpsUntilLinkCheck > 0)
        return;
    pumpsUntilLinkCheck = pumpsBetweenLinkChecks;
    for (std::string& address : LinkInbox::Collect(DataFolder())) {
        ReceiveLink(std::move(address));
        // Raising also restores a minimised window. The event that follows clears isMinimised and
        // so ends the sleep.
        window.Raise();
    }
}

void DesktopDevice::SleepWhileMinimised()
{
    while (isMinimised && !IsQuitting()) {
        // With a null pointer SDL leaves the event in the queue, where PumpEvents then finds it.
        // The timeout wakes the loop even without events, so that links and due reminders are
        // still noticed.
        SDL_WaitEventTimeout(nullptr, minimisedWakeMilliseconds);
        PumpEvents();
        for (const auto& reminder : services.notifications.TakeDue())
            notifier.Show(reminder.title, reminder.message);
    }
}

} // namespace engine
