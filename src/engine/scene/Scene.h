#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace engine {

/// Owns every object.
class Scene {
public:
    /// Adds the children of the template at `path` as top-level objects, and wakes them all together.
    static void Load(std::string_view path);
    /// Disables, then destroys, everything.
    static void Clear();

    static Object& Create(std::string name, Object* parent = nullptr);
    /// Copies an object with its descendants and the listed fields of their components; references within the copied
    /// tree point into the copy. `prepare` sees the copy before it wakes.
    static Object& Copy(const Object& source, Object* parent, const std::function<void(Object&)>& prepare = {});

    /// Acts at the end of the frame in which the delay (scaled seconds) has passed.
    static void Destroy(Object& object, float delay = 0);
    static void Destroy(Component& component);
    static void CarryOutDestruction();

    /// The top-level objects, oldest first.
    static std::vector<Object*> Roots();
    /// Like Object::Find, over the whole scene. Slow: keep what it finds.
    static Object* Find(std::string_view path);
    static Component* FindFirst(const ComponentType& type, Search search = Search::Active);
    /// Not counting templates.
    static size_t ObjectCount();

    template <class T>
    static T* FindFirst(Search search = Search::Active)
    {
        return static_cast<T*>(FindFirst(T::componentType, search));
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active)
    {
        std::vector<Ref<T>> matches;
        for (const Object* root : Roots()) {
            if (search == Search::All || root->IsActive())
                root->ForEachInChildren<T>([&](T& match) { matches.emplace_back(match); }, search);
        }
        return matches;
    }

private:
    friend class TemplateBuilder;
    using Counterparts = std::vector<std::pair<const Referent*, Referent*>>;

    /// An object that has not woken yet.
    static Object& Allocate(std::string name, Object* parent);
    static Object& CopyTree(const Object& source, Counterparts& counterparts);
    static void Dismantle(Object& object);
    static bool NotifyDestroyed(Object& object);
    static void Free(Object& object);
};

/// The object tree that the template at a resource path describes, built once and kept. It never wakes: read it or
/// instantiate it. None, with a fault logged, when it is missing.
Object* LoadTemplate(std::string_view path);

/// A template as a field, built when it is first asked for rather than with the template that names it, for one that
/// is seldom used. Content writes its path.
struct DeferredTemplate {
    std::string path;

    /// Fails when there is no such template.
    static DeferredTemplate FromNode(const Node& node);
    Node ToNode() const;
    explicit operator bool() const { return !path.empty(); }
    /// Builds it if it has not been built: none, with a fault logged, when it cannot be.
    Object* Get() const { return LoadTemplate(path); }
    /// As through an absent reference when it cannot be built.
    Object& operator*() const { return *Ref<Object>(Get()); }
};

/// A copy of a template or a live object, with the source's local pose.
Object& Instantiate(const Object& source, Object* parent = nullptr);
/// A copy at a pose in the world.
Object& Instantiate(const Object& source, Vec3 position, Quat rotation, Object* parent = nullptr);

/// These do nothing when given nothing.
inline void Destroy(Ref<Object> object, float delay = 0)
{
    if (object)
        Scene::Destroy(*object, delay);
}

} // namespace engine
