#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string_view>

namespace playtest {

/// The autopilot's only way into the game: a thumb that steers and a finger that taps. Points are screen pixels from
/// the bottom left.
class Fingers {
public:
    Fingers() = default;
    Fingers(const Fingers&) = delete;
    Fingers& operator=(const Fingers&) = delete;
    ~Fingers();

    /// Call it once a frame: it lifts the finger from a tap.
    void Update();

    bool IsTapping() const { return tap.has_value(); }
    void Tap(glm::vec2 point);
    /// False if a finger could not press a control of that name now.
    bool Tap(std::string_view control);
    bool TapFirstOf(std::span<const char* const> controls);
    void PressBack();

    bool IsThumbDown() const { return thumb.has_value(); }
    void PutThumb(glm::vec2 point);
    void LiftThumb();

private:
    void LiftFinger();

    std::optional<glm::vec2> thumb, tap;
    int framesPressed = 0;
};

} // namespace playtest
