#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layer.h"

#include <bitset>
#include <span>

namespace engine {

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A thing in the scene: a place in the hierarchy, a pose, and components. Objects are made and destroyed through
/// Scene.h; a pointer to one is good until the end of the frame, a Ref for ever.
class Object final : public Referent {
public:
    std::string name;
    std::string tag;
    Layer layer;

    ~Object() = default;

    // Activation

    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Wakes, enables or disables the components here and below before it returns.
    void SetActive(bool value);
    /// Part of a loaded template, which is only ever copied and never wakes.

    // Hierarchy

    Object* Parent() const { return parent; }
    Object& Root();
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// Do not re-parent or add children while walking this; walk a copy.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// The nearest descendant of that name, active or not; "Row/Label" searches for each name below the one before.
    Object* Find(std::string_view path);
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position)
    {
        localPosition = position;
        MarkMoved();
    }
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Pose in the world

    Vec3 Position() const { return parent ? World().position : localPosition; }
    Quat Rotation() const { return parent ? World().rotation : localRotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Mat4 WorldMatrix() const;
    void SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    /// Leaves the rotation alone when the target is where the object is.
    void LookAt(Vec3 target, Vec3 up = Axis::up);
    Vec3 ToWorld(Vec3 localPoint) const { return World().position + World().basis * localPoint; }
    /// An axis that has been scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Add(const ComponentType& type);
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Add(TypeOf<T>()));
    }

    template <class T>
    T* Get() const
    {
        for (const auto& component : components) {
            if (T* match = As<T>(*component))
                return match;
        }
        return nullptr;
    }

    /// For a component that must be there: as a Ref, going through an absent one is a logged fault and not a crash.
    template <class T>
    T& Require() const
    {
        return *Ref<T>(Get<T>());
    }

    /// Here or on the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// Here or on the first descendant, depth first, that has one.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const
    {
        if (!MayHoldBelow<T>())
            return nullptr;
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) {
            if (search == Search::All || children[i]->isActiveSelf)
                match = children[i]->GetInChildren<T>(search);
        }
        return match;
    }

    /// Calls `visit(T&)` for each one here and below, depth first.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Search search = Search::Active) const
    {
        if (!MayHoldBelow<T>())
            return;
        // By index, since a visit may add to either list.
        for (size_t i = 0; i < components.size(); ++i) {
            if (T* match = As<T>(*components[i]))
                visit(*match);
        }
        for (size_t i = 0; i < children.size(); ++i) {
            if (search == Search::All || children[i]->isActiveSelf)
                children[i]->ForEachInChildren<T>(visit, search);
        }
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const
    {
        std::vector<Ref<T>> matches;
        ForEachInChildren<T>([&](T& match) { matches.emplace_back(match); }, search);
        return matches;
    }

private:
    friend class Scene;
    friend class TemplateBuilder;

    struct WorldPose {
        Mat3 basis{1};
        Vec3 position{};
        Quat rotation;
    };

    Object() = default;

    /// Searches skip the many branches, such as pools of shots, that hold nothing of the kind sought.
    template <class T>
    bool MayHoldBelow() const
    {
        if constexpr (requires { requires std::same_as<typename T::Self, T>; })
            return T::componentType.searchMark >= 0 && typesBelow.test(size_t(T::componentType.searchMark));
        else
            return true;
    }
    static constexpr size_t searchMarks = 256;
    using TypeMarks = std::bitset<searchMarks>;
    /// Adds the marks to this object and its ancestors.
    void MarkTypesBelow(const TypeMarks& marks);

    template <class T>
    static T* As(Component& component)
    {
        if constexpr (requires { requires std::same_as<typename T::Self, T>; })
            return component.Type().IsA(T::componentType) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    const WorldPose& World() const
    {
        if (hasMoved)
            ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void MarkMoved()
    {
        if (std::exchange(hasMoved, true))
            return;
        for (Object* child : children)
            child->MarkMoved();
    }

    /// Adds a component without waking it.
    Component& Attach(const ComponentType& type);
    void Link(Object* newParent);
    void RefreshActivation();
    void PropagateActivation();

    Vec3 localPosition{};
    Quat localRotation;
    Vec3 localScale{1};
    /// While set, it is also set on every descendant.
    mutable bool hasMoved = true;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isTemplate = false;
    bool isDying = false;
    Object* parent = nullptr;
    std::vector<Object*> children;
    mutable WorldPose world;
    std::vector<std::unique_ptr<Component>> components;
    size_t indexInScene = 0;
    /// The marks of every component class found here and below, and of their bases. A mark is never taken away, so
    /// one may stand for a component that has gone: it only tells where a search need not look.
    TypeMarks typesBelow;
};

} // namespace engine
