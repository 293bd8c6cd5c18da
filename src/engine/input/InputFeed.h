#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The platform's side of the input. Events wait in order, and show in `Input` from the next frame on.
namespace engine::InputFeed {

/// `source` is the platform's own name for the finger. Without a `pointer`, the finger takes the lowest free one.
void FingerDown(int64_t source, glm::vec2 position, std::optional<int> pointer = std::nullopt);
void FingerMove(int64_t source, glm::vec2 position);
void FingerUp(int64_t source, glm::vec2 position);

void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string text);

void SetStick(glm::vec2 stick);
void SetPads(std::vector<std::string> names);

/// Lets go of every finger, key and stick, as when the application loses the screen.
void Cancel();

/// Makes the waiting events this frame's input.
void BeginFrame();

/// Forgets everything, the waiting events too.
void Reset();

} // namespace engine::InputFeed
