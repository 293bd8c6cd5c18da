#pragma once

#include "core/PoolTags.h"
#include "core/PrefabContainer.h"

namespace outgrow {

/// The object pool, through which every bullet, enemy, effect, coin, character and prop is made. An instance goes back
/// by being deactivated. Any take may be refused, so test what comes back.
class PrefabAtlas : public Behaviour {
    COMPONENT(PrefabAtlas, Behaviour, counts)

    static constexpr int executionOrder = -900;
    static inline Ref<PrefabAtlas> Instance;

    /// None for `None` and for a value that is no tag.
    static PrefabContainer* Get(PAT tag);

    /// The pose is in the world. A reused instance keeps the parent that it had.
    static Ref<Object> Spawn(PAT tag, Vec3 position = {}, Quat rotation = {});
    /// Spawns, then re-parents keeping the world pose.
    static Ref<Object> SpawnWithParent(Ref<Object> parent, PAT tag, Vec3 position = {}, Quat rotation = {});

    template <class T>
    static Ref<T> Spawn(PAT tag, Vec3 position = {}, Quat rotation = {})
    {
        return ComponentOf<T>(Spawn(tag, position, rotation));
    }

    template <class T>
    static Ref<T> SpawnWithParent(Ref<Object> parent, PAT tag, Vec3 position = {}, Quat rotation = {})
    {
        return ComponentOf<T>(SpawnWithParent(parent, tag, position, rotation));
    }

    void Awake() override;
    void Start() override { Run(PreloadAll()); }
    void LateUpdate() override;

private:
    template <class T>
    static Ref<T> ComponentOf(Ref<Object> instance)
    {
        T* component = instance ? instance->Get<T>() : nullptr;
        if (instance && !component)
            Log::Fault("This prefab doesnt contain a component of type {}: {}", T::componentType.name, instance->name);
        return component;
    }

    Routine PreloadAll();

    /// By group, then by template; "default" stands for the group's other templates.
    std::map<std::string, std::map<std::string, PoolCounts>> counts;
    std::unordered_map<int, PrefabContainer*> allPrefabContainers;
    std::vector<std::shared_ptr<PrefabContainer>> internalList;
};

} // namespace outgrow
