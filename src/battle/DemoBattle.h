#pragma once

#include "battle/ItemType.h"
#include "core/PoolTags.h"

namespace outgrow {

/// The scripted first battle.
class DemoBattle : public Behaviour {
    COMPONENT(DemoBattle, Behaviour)

    static inline Ref<DemoBattle> Instance;
    void Awake() override { Instance = this; }

    // TODO(battle): a stand-in, with only what the game flow calls.
    static constexpr int difficultyInt = 4;
    bool IsPlaying() const { return false; }
    void Play(bool /*isActive*/) {}
    static constexpr int shotPowLevel = 3;
    static constexpr float demoMangenetPow = 4;
    static constexpr EnemiesTag demoBoss = EnemiesTag::enemyDoublePyramid;
    static constexpr double bossHp = 3600;
    static constexpr double normalEnemyHpMultiplier = 3;
    ItemType BoostItem() { return ItemType::None; }
};

} // namespace outgrow
