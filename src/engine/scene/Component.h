#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"

#include <exception>
#include <memory>

/// Opens a component's class: its name, its base, and the fields that templates set and instantiation copies.
/// What follows it is public.
///     class Spinner : public Behaviour {
///         COMPONENT(Spinner, Behaviour, speed, target)
#define COMPONENT(Name, Base, ...)                                                                                     \
public:                                                                                                                \
    using Self = Name;                                                                                                 \
    static constinit inline ::engine::ComponentType componentType{#Name, &Base::componentType};                        \
    DERIVED_FIELDS(Base __VA_OPT__(, ) __VA_ARGS__)

namespace engine {

class Component;

/// What the engine knows of one component class.
struct ComponentType {
    std::string_view name;
    const ComponentType* base = nullptr;

    // Filled in when the class is registered or first added to an object.
    std::unique_ptr<Component> (*create)() = nullptr;
    void (*listFields)(Component& component, FieldList& fields) = nullptr;
    int executionOrder = 0;
    bool isBehaviour = false;
    bool hasFixedUpdate = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    /// Where the scheduler keeps the enabled behaviours of this class.
    mutable struct UpdateGroup* group = nullptr;
    /// Its mark in an object's `typesBelow`, given when a component of this class or of a subclass is first attached.
    mutable int searchMark = -1;

    bool IsA(const ComponentType& other) const
    {
        const ComponentType* type = this;
        while (type && type != &other)
            type = type->base;
        return type != nullptr;
    }

    static const ComponentType* Named(std::string_view name);
    static bool Register(const ComponentType& type);
};

/// A part of an object. It is live while it is enabled and its object is active, parents included.
class Component : public Referent {
public:
    using Self = Component;
    static constinit inline ComponentType componentType{"Component"};
    FIELDS(enabled)

    /// Classes wake, start and update from the lowest order to the highest. Declare it again to change it.
    static constexpr int executionOrder = 0;

    virtual ~Component() = default;

    Object& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }
    FieldList Fields();

    bool IsEnabled() const { return enabled; }
    bool IsLive() const { return isLive; }
    void SetEnabled(bool value);

    /// Logs that one of this component's callbacks had to be abandoned.
    void ReportFault(const std::exception& error) const;

    /// Runs a callback of this component, so that a fault in it cannot stop the game.
    template <class Callback>
    void Guarded(Callback&& callback) const
    {
        try {
            callback();
        } catch (const std::exception& error) {
            ReportFault(error);
        }
    }

    /// Once, at the object's first activation, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    /// Runs whichever callbacks bring the component in line with its own and its object's state.
    void Refresh();
    void NotifyDestroyed();

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool isDestroyed = false;
};

} // namespace engine
