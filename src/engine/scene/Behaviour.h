#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// Lets templates name a component class. Write it once, in the class's .cpp file.
#define REGISTER_COMPONENT(Name)                                                                                       \
    [[maybe_unused]] static const bool isRegistered##Name = ::engine::ComponentType::Register(::engine::TypeOf<Name>())

namespace engine {

class Collider;

/// A component that acts over time: it has per-frame callbacks and owns routines.
class Behaviour : public Component {
    COMPONENT(Behaviour, Component)

    ~Behaviour() override { StopRoutines(); }

    /// Runs `routine` at once, up to its first wait; nothing happens on an inactive object. Routines go on while the
    /// behaviour is disabled, and stop when its object is deactivated.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    /// Once, before the first update and after the creator has had time to set fields.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// A collider of this object, or of its body, has come to touch `other`; then, at each later step, still does.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    /// The application went to the background, or came back (as it also does once at launch).
    virtual void OnApplicationPause(bool /*isPaused*/) {}

private:
    friend class Routines;
    friend class Scheduler;

    std::vector<RoutineHandle> routines;
    size_t indexInGroup = 0;
    bool hasStarted = false;
};

/// The description of a concrete component class.
template <class T>
const ComponentType& TypeOf()
{
    static_assert(std::same_as<typename T::Self, T>, "the class lacks its COMPONENT line");
    ComponentType& type = T::componentType;
    if (type.create)
        return type;
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.listFields = [](Component& component, FieldList& fields) { static_cast<T&>(component).ListFields(fields); };
    type.executionOrder = T::executionOrder;
    if constexpr (std::derived_from<T, Behaviour>) {
        using Inherited = void (Behaviour::*)();
        type.isBehaviour = true;
        type.hasFixedUpdate = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
        type.hasUpdate = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        type.hasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    }
    return type;
}

} // namespace engine
