/*
 * Builds a pool for each tag as it wakes, then hands out instances by tag. A list owns the pools,
 * and a map from tag values points into it. Preloading is spread over frames, and LateUpdate makes
 * the instances that have come back ready to be taken again.
 */
#include "core/PrefabAtlas.h"

#include "core/DictionaryExtensions.h"

namespace outgrow {
namespace {

/// Preloading waits for the first picture and is spread over the frames after it, behind the opening cover.
constexpr size_t poolsPreloadedPerFrame = 4;

} // namespace

REGISTER_COMPONENT(PrefabAtlas);

using DictionaryExtensions::GetOrDefault;

void PrefabAtlas::Awake()
{
    Instance = this;
    for (const TagGroup& group : TagGroup::All()) {
        auto groupCounts = GetOrDefault(counts, std::string(group.name));
        // Without a "default" entry this yields the plain PoolCounts: nothing made ahead and no
        // limits.
        const PoolCounts usualCounts = groupCounts["default"];
        groupCounts.erase("default");
        for (const EnumMember& member : group.members) {
            // Taking each entry out of the local copy leaves behind just the names that match no
            // member, which are reported below.
            const auto ownCounts = groupCounts.extract(std::string(member.name));
            // Held by shared_ptr because a pool gives its instances a weak pointer to itself.
            internalList.push_back(std::make_shared<PrefabContainer>(
                fmt::format("Prefabs/{}/{}", group.name, member.name), ownCounts ? ownCounts.mapped() : usualCounts));
            allPrefabContainers[member.value] = internalList.back().get();
        }
        for (const auto& [name, unused] : groupCounts)
            Log::Fault("the pool has counts for '{}', which is not in the group {}", name, group.name);
    }
}

Routine PrefabAtlas::PreloadAll()
{
    co_await AfterFirstPicture();
    for (size_t i = 0; i < internalList.size(); ++i) {
        // Pauses before pools 4, 8, 12 and so on. The instances of one pool are made within a
        // single frame, however many there are.
        if (i > 0 && i % poolsPreloadedPerFrame == 0)
            co_await NextFrame();
        internalList[i]->Preload();
    }
}

void PrefabAtlas::LateUpdate()
{
    for (const auto& container : internalList)
        container->CleanUp();
}

PrefabContainer* PrefabAtlas::Get(PAT tag)
{
    // Before the atlas has woken there are no pools, so spawning gives an empty reference.
    return Instance ? GetOrDefault(Instance->allPrefabContainers, tag.HashVal) : nullptr;
}

Ref<Object> PrefabAtlas::Spawn(PAT tag, Vec3 position, Quat rotation)
{
    PrefabContainer* container = Get(tag);
    return container ? container->Create(position, rotation) : nullptr;
}

Ref<Object> PrefabAtlas::SpawnWithParent(Ref<Object> parent, PAT tag, Vec3 position, Quat rotation)
{
    const Ref<Object> instance = Spawn(tag, position, rotation);
    if (instance)
        instance->SetParent(parent.Get());
    return instance;
}

} // namespace outgrow
