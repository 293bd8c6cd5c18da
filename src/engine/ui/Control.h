#pragma once

#include "engine/scene/Operation.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// What a control, with everything below it, is multiplied by in each of its states.
struct ControlColors {
    Color normal = Color::white;
    Color pressed{0.72f, 0.72f, 0.72f};
    Color disabled{0.55f, 0.58f, 0.66f, 0.9f};

    FIELDS(normal, pressed, disabled)
};

/// Something that the player works with a finger, and that the game can lock.
class Control : public Behaviour {
    COMPONENT(Control, Behaviour, interactable, colors)

    ControlColors colors;

    /// Its own flag, whatever the groups above it say.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Live and interactable, in groups that all are.
    bool IsUsable() const;
    /// Usable, with a finger on it that pressed it.
    bool IsPressed() const;
    Color Tint() const;

    /// The image on its own object.
    Image& GetImage() const { return Owner().Require<Image>(); }
    Rect& GetRect() const { return Owner().Require<Rect>(); }

private:
    bool interactable = true;
};

/// Who is told of something that a control did: the operation that content bound, then the listeners added by code.
template <class... Value>
class ControlEvent {
public:
    static ControlEvent FromNode(const Node& node)
    {
        ControlEvent event;
        event.operation = Operation::FromNode(node);
        return event;
    }

    /// Whether anything at all hears of it.
    explicit operator bool() const { return operation || !listeners.empty(); }

    void AddListener(std::function<void(Value...)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveListeners() { listeners.clear(); }

    void Raise(const Component& source, Value... value) const
    {
        operation.Invoke(source.Owner(), value...);
        // A listener may change the list.
        for (const auto& listener : std::vector(listeners))
            source.Guarded([&] { listener(value...); });
    }

private:
    Operation operation;
    std::vector<std::function<void(Value...)>> listeners;
};

} // namespace engine
