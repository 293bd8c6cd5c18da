#pragma once

#include "battle/ItemType.h"
#include "core/PoolTags.h"

namespace outgrow {

/// A dropped item.
class Items : public Behaviour {
    COMPONENT(Items, Behaviour)

    // TODO(drops): a stand-in, with only what the enemies need.
    static ItemType GetBoostItemType(int /*index*/) { return ItemType::None; }
    static bool IsBossEnoughSize(float /*scale*/) { return false; }
    static bool IsSpawnerEnoughSize(float scale) { return Random::Float(0.4f, 1) * 0.25f < scale; }
    static bool IsPremiumItem(ItemType /*kind*/) { return false; }
    static void GeneratePowUpIconOnTarget(ItemType /*kind*/, Object& /*parent*/, bool /*isLoop*/) {}
    void Initialize(ItemType /*kind*/, double /*score*/) {}
    void Update() override { Owner().SetActive(false); }
};

} // namespace outgrow
