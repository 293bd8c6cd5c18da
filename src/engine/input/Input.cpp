/*
 * Turns a queue of platform events into a steady picture of the input for each frame. The
 * `InputFeed` functions append events to one shared state, `BeginFrame` drops what belonged to the
 * last frame and applies events from the front, and the `Input` functions read the result. An
 * event that has to wait also holds back those behind it, so their order is kept. The stick and
 * the pad names bypass the queue and show at once. The state has no lock, so feeding and reading
 * need one thread or outside synchronisation.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"

#include <deque>
#include <variant>

namespace engine {
namespace {

struct FingerDown {
    int64_t source;
    glm::vec2 position;
    std::optional<int> pointer;
};
struct FingerMove {
    int64_t source;
    glm::vec2 position;
};
struct FingerUp : FingerMove {};
struct KeyChange {
    Key key;
    bool isDown;
};
struct Typing {
    std::string text;
};
struct Cancellation {};
using Event = std::variant<FingerDown, FingerMove, FingerUp, KeyChange, Typing, Cancellation>;

struct State {
    std::deque<Event> waiting;
    std::vector<Touch> touches;
    // Holds only fingers that are still down. A lift or a cancellation removes the entry, so a
    // source may be used again for a new finger.
    std::map<int64_t, int> fingerIdOfSource;
    // Outlives the touches, so that a pointer still has a position after its finger is gone.
    std::map<int, glm::vec2> pointerPositions;
    int nextFingerId = 0;
    std::vector<Key> heldKeys;
    std::vector<Key> pressedKeys;
    std::string typedText;
    std::vector<std::string> padNames;
    glm::vec2 stick{};
} state;

Touch* TouchWhere(int Touch::* field, int value)
{
    const auto touch = std::ranges::find(state.touches, value, field);
    // Points into the vector, so it is good only until touches are added, sorted or removed.
    return touch == state.touches.end() ? nullptr : &*touch;
}

Touch* TouchOfPointer(int pointer)
{
    return TouchWhere(&Touch::pointer, pointer);
}

Touch* TouchOfSource(int64_t source)
{
    const auto entry = state.fingerIdOfSource.find(source);
    return entry == state.fingerIdOfSource.end() ? nullptr : TouchWhere(&Touch::fingerId, entry->second);
}

bool AnyTouchIn(Touch::Phase phase)
{
    return std::ranges::count(state.touches, phase, &Touch::phase) > 0;
}

// Each Apply returns false when its event would hide an earlier one of this frame, and has to wait for the next.

bool Apply(const FingerDown& event)
{
    // A lifted finger keeps its pointer until the next frame. Waiting frees it, so a quick second
    // tap drives pointer 0 again instead of 1.
    if (AnyTouchIn(Touch::Phase::Ended))
        return false;
    if (TouchOfSource(event.source))
        return true;
    int pointer = event.pointer.value_or(Input::primaryPointer);
    // With pointers 0 and 2 taken, a finger that asks for none gets 1. A requested pointer that is
    // taken moves up in the same way.
    while (TouchOfPointer(pointer))
        ++pointer;
    state.fingerIdOfSource[event.source] = state.nextFingerId;
    state.touches.push_back({state.nextFingerId++, pointer, event.position});
    std::ranges::sort(state.touches, {}, &Touch::pointer);
    return true;
}

bool Apply(const FingerMove& event)
{
    Touch* touch = TouchOfSource(event.source);
    if (!touch)
        return true;
    if (touch->phase == Touch::Phase::Began)
        return false;
    touch->position = event.position;
    return true;
}

bool Apply(const FingerUp& event)
{
    // The lift carries a position of its own, so it is applied as a move first. That also makes it
    // wait while the press is new in this frame.
    if (!Apply(static_cast<const FingerMove&>(event)))
        return false;
    if (Touch* touch = TouchOfSource(event.source))
        touch->phase = Touch::Phase::Ended;
    state.fingerIdOfSource.erase(event.source);
    return true;
}

bool Apply(const KeyChange& event)
{
    // `Typing` waits for key presses in turn, so text and presses never share a frame: "ab"
    // followed by Enter shows the text one frame before the key.
    if (Input::WasKeyPressed(event.key) || !state.typedText.empty())
        return false;
    // Erased first so that a repeated down leaves a single entry; it still counts as a new press.
    std::erase(state.heldKeys, event.key);
    if (event.isDown) {
        state.heldKeys.push_back(event.key);
        state.pressedKeys.push_back(event.key);
    }
    return true;
}

bool Apply(const Typing& event)
{
    if (!state.pressedKeys.empty())
        return false;
    state.typedText += event.text;
    return true;
}

bool Apply(const Cancellation&)
{
    if (AnyTouchIn(Touch::Phase::Began))
        return false;
    for (Touch& touch : state.touches) {
        // A finger lifted earlier in this frame keeps its ordinary release.
        touch.isCancelled = touch.phase != Touch::Phase::Ended;
        touch.phase = Touch::Phase::Ended;
    }
    // Later moves and lifts from these sources find no touch and are ignored.
    state.fingerIdOfSource.clear();
    state.heldKeys.clear();
    return true;
}

bool IsPointerIn(int pointer, Touch::Phase phase)
{
    const Touch* touch = TouchOfPointer(pointer);
    return touch && touch->phase == phase;
}

} // namespace

bool Input::IsPointerHeld(int pointer)
{
    return WasPointerPressed(pointer) || IsPointerIn(pointer, Touch::Phase::Held);
}

bool Input::WasPointerPressed(int pointer)
{
    return IsPointerIn(pointer, Touch::Phase::Began);
}

bool Input::WasPointerReleased(int pointer)
{
    return IsPointerIn(pointer, Touch::Phase::Ended);
}

glm::vec2 Input::PointerPosition(int pointer)
{
    return state.pointerPositions[pointer];
}

std::span<const Touch> Input::Touches()
{
    return state.touches;
}

bool Input::IsKeyHeld(Key key)
{
    return std::ranges::count(state.heldKeys, key) > 0;
}

bool Input::WasKeyPressed(Key key)
{
    return std::ranges::count(state.pressedKeys, key) > 0;
}

std::span<const std::string> Input::PadNames()
{
    return state.padNames;
}

glm::vec2 Input::Stick()
{
    return state.stick;
}

std::string_view Input::TypedText()
{
    return state.typedText;
}

void InputFeed::FingerDown(int64_t source, glm::vec2 position, std::optional<int> pointer)
{
    state.waiting.emplace_back(engine::FingerDown{source, position, pointer});
}

void InputFeed::FingerMove(int64_t source, glm::vec2 position)
{
    state.waiting.emplace_back(engine::FingerMove{source, position});
}

void InputFeed::FingerUp(int64_t source, glm::vec2 position)
{
    state.waiting.emplace_back(engine::FingerUp{{source, position}});
}

void InputFeed::KeyDown(Key key)
{
    state.waiting.emplace_back(KeyChange{key, true});
}

void InputFeed::KeyUp(Key key)
{
    state.waiting.emplace_back(KeyChange{key, false});
}

void InputFeed::Type(std::string text)
{
    state.waiting.emplace_back(Typing{std::move(text)});
}

void InputFeed::SetStick(glm::vec2 stick)
{
    state.stick = stick;
}

void InputFeed::SetPads(std::vector<std::string> names)
{
    state.padNames = std::move(names);
}

void InputFeed::Cancel()
{
    state.stick = {};
    state.waiting.emplace_back(Cancellation{});
}

void InputFeed::BeginFrame()
{
    // With the old releases, presses and text gone, the front event can always be applied, so a
    // waiting queue advances by at least one event in each frame.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state.touches)
        touch.phase = Touch::Phase::Held;
    state.pressedKeys.clear();
    state.typedText.clear();

    const auto apply = [](const auto& event) { return Apply(event); };
    // A down and an up queued together take two frames: the first shows `Began` while the up stays
    // at the front, and the second shows `Ended`.
    while (!state.waiting.empty() && std::visit(apply, state.waiting.front()))
        state.waiting.pop_front();

    for (const Touch& touch : state.touches)
        state.pointerPositions[touch.pointer] = touch.position;
}

void InputFeed::Reset()
{
    state = {};
}

} // namespace engine
