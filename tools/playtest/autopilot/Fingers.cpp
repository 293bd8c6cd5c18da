/*
 * Turns taps and steering into events of the input feed, under two source numbers so that finger
 * and thumb can be down together. Each optional point doubles as the record that its finger is
 * down, so a release goes out only after a press and at the last point sent.
 */
#include "playtest/autopilot/Fingers.h"

#include "engine/input/InputFeed.h"
#include "engine/ui/ScreenSurvey.h"

namespace playtest {
namespace {

using namespace engine;

/// Apart from the script's own finger.
constexpr int64_t thumbSource = 101;
constexpr int64_t fingerSource = 102;
constexpr int framesPerTap = 3;

} // namespace

Fingers::~Fingers()
{
    LiftFinger();
    LiftThumb();
}

void Fingers::Update()
{
    // A tap sets the count to 0, and the third update after it lifts the finger. With no tap under
    // way the count runs on and nothing is sent.
    if (++framesPressed >= framesPerTap)
        LiftFinger();
}

void Fingers::Tap(glm::vec2 point)
{
    // A tap that is still down must end first, or the same source would go down twice.
    LiftFinger();
    tap = point;
    framesPressed = 0;
    InputFeed::FingerDown(fingerSource, point);
}

bool Fingers::Tap(std::string_view control)
{
    const std::optional<ScreenSurvey::PressableControl> found = ScreenSurvey::FindControl(control);
    if (found)
        Tap(found->point);
    return found.has_value();
}

bool Fingers::TapFirstOf(std::span<const char* const> controls)
{
    return std::ranges::any_of(controls, [this](const char* control) { return Tap(control); });
}

void Fingers::PressBack()
{
    InputFeed::KeyDown(Key::Back);
    InputFeed::KeyUp(Key::Back);
}

void Fingers::PutThumb(glm::vec2 point)
{
    if (thumb)
        InputFeed::FingerMove(thumbSource, point);
    else
        InputFeed::FingerDown(thumbSource, point);
    thumb = point;
}

void Fingers::LiftThumb()
{
    if (const std::optional<glm::vec2> point = std::exchange(thumb, std::nullopt))
        InputFeed::FingerUp(thumbSource, *point);
}

void Fingers::LiftFinger()
{
    if (const std::optional<glm::vec2> point = std::exchange(tap, std::nullopt))
        InputFeed::FingerUp(fingerSource, *point);
}

} // namespace playtest
