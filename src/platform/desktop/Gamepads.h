#pragma once

#include "engine/input/Input.h"

#include <SDL.h>

#include <vector>

namespace engine {

/// The connected gamepads, which all drive the same keys and the same stick.
class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Starts looking for pads, once: those already plugged in then arrive as if plugged in.
    void Open();
    /// Takes note of a pad plugged in or pulled out, or of a button.
    void Handle(const SDL_Event& event);
    /// Passes on the stick's position. Once a frame.
    void FeedStick() const;
    void Rumble();

private:
    void Connect(int deviceIndex);
    void Disconnect(SDL_JoystickID id);
    void FeedNames() const;
    void SetKey(Key key, bool isDown);

    std::vector<SDL_GameController*> pads;
    std::vector<Key> heldKeys;
    bool isOpen = false;
};

} // namespace engine
