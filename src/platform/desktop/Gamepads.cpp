/*
 * Merges the connected gamepads into one set of keys and one stick. Open starts SDL's controller
 * support, after which Handle receives pads coming and going, buttons and trigger movements.
 * Buttons and triggers pass through SetKey, which remembers in heldKeys what is down and reports
 * changes alone. The stick takes another path: FeedStick reads its position directly from the
 * pads.
 */
#include "platform/desktop/Gamepads.h"

#include "engine/input/InputFeed.h"

#include <utility>

namespace engine {
namespace {

constexpr std::pair<int, Key> buttonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
};

constexpr std::pair<int, Key> triggerKeys[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Key::PadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Key::PadRightTrigger},
};

// The gap between the two keeps a trigger that is held half way from chattering.
constexpr float triggerPressedAt = 0.55f;
constexpr float triggerReleasedAt = 0.35f;
constexpr float stickDeadZone = 0.2f;
constexpr Uint16 rumbleStrength = 0xA000;
constexpr Uint32 rumbleMilliseconds = 250;

float Fraction(Sint16 axisValue)
{
    return float(axisValue) / SDL_JOYSTICK_AXIS_MAX;
}

glm::vec2 StickOf(SDL_GameController* pad)
{
    // SDL counts downwards as positive, so the vertical axis is turned round to make up positive.
    const glm::vec2 raw(Fraction(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)),
                        -Fraction(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)));
    const float tilt = glm::length(raw);
    // This also keeps a stick at rest from being divided by its length of zero.
    if (tilt <= stickDeadZone)
        return {};
    // Measures the tilt from the edge of the dead zone, so that movement begins at 0 instead of
    // jumping to 0.2: a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    return raw / tilt * ((tilt - stickDeadZone) / (1 - stickDeadZone));
}

} // namespace

Gamepads::~Gamepads()
{
    if (isOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open()
{
    // The flag is set whether or not SDL succeeds, so calling this on each pump makes a single
    // attempt.
    if (!std::exchange(isOpen, true))
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(const SDL_Event& event)
{
    switch (event.type) {
    // SDL's "which" is a device index when a pad is added but an instance id when one is removed,
    // and the two must not be mixed up.
    case SDL_CONTROLLERDEVICEADDED: Connect(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Disconnect(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const auto& [button, key] : buttonKeys) {
            if (button == event.cbutton.button)
                SetKey(key, event.cbutton.state == SDL_PRESSED);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        for (const auto& [axis, key] : triggerKeys) {
            const float pull = Fraction(event.caxis.value);
            // A pull of 0.6 presses the key, easing off to 0.45 changes nothing, and 0.3 releases
            // it.
            if (axis == event.caxis.axis && (pull >= triggerPressedAt || pull <= triggerReleasedAt))
                SetKey(key, pull >= triggerPressedAt);
        }
        break;
    default: break;
    }
}

void Gamepads::FeedStick() const
{
    glm::vec2 sum{};
    for (SDL_GameController* pad : pads)
        sum += StickOf(pad);
    // Two pads both pushed right by 0.8 add up to 1.6, which is cut to 1.
    InputFeed::SetStick(glm::clamp(sum, -1.0f, 1.0f));
}

void Gamepads::Rumble()
{
    for (SDL_GameController* pad : pads)
        SDL_GameControllerRumble(pad, rumbleStrength, rumbleStrength, rumbleMilliseconds);
}

void Gamepads::Connect(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    // SDL returns the same pointer for a pad that is already open. Listed twice, its stick would
    // count double.
    if (pad && std::ranges::count(pads, pad) == 0)
        pads.push_back(pad);
    FeedNames();
}

void Gamepads::Disconnect(SDL_JoystickID id)
{
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    if (std::erase(pads, pad) > 0)
        SDL_GameControllerClose(pad);
    // The pad that is gone will send no more releases, and heldKeys does not record which pad
    // holds a key, so the keys held on other pads are let go as well. SetKey removes the entry,
    // which ends the loop.
    while (!heldKeys.empty())
        SetKey(heldKeys.back(), false);
    FeedNames();
}

void Gamepads::FeedNames() const
{
    std::vector<std::string> names;
    for (SDL_GameController* pad : pads) {
        const char* name = SDL_GameControllerName(pad);
        names.emplace_back(name && *name ? name : "Gamepad");
    }
    InputFeed::SetPads(std::move(names));
}

void Gamepads::SetKey(Key key, bool isDown)
{
    // Removing the key before adding it again keeps it in the list at most once. A trigger reports
    // many positions during one pull, and only the first past the threshold becomes a KeyDown.
    const bool wasDown = std::erase(heldKeys, key) > 0;
    if (isDown)
        heldKeys.push_back(key);
    if (isDown && !wasDown)
        InputFeed::KeyDown(key);
    else if (wasDown && !isDown)
        InputFeed::KeyUp(key);
}

} // namespace engine
