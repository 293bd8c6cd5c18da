#pragma once

#include "battle/ItemType.h"
#include "core/PoolTags.h"

namespace outgrow {

/// The first battle of a fresh installation: a taste of a powered-up ship, with the controls explained on the way to a
/// boss. Afterwards the player starts from nothing.
class DemoBattle : public Behaviour {
    COMPONENT(DemoBattle, Behaviour)

    /// The zone whose scenery and size are shown.
    static constexpr int bgMsecIndex = 7;
    static constexpr EnemiesTag demoBoss = EnemiesTag::enemyDoublePyramid;
    static constexpr float demoMangenetPow = 4;
    static constexpr int difficultyInt = 4;
    static constexpr double bossHp = 3600;
    static constexpr double normalEnemyHpMultiplier = 3;
    static constexpr int shotPowLevel = 3;
    /// Seconds.
    static constexpr float boostDuration = 600;

    static inline Ref<DemoBattle> Instance;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;

    static bool IsPlaying() { return Instance && Instance->isPlaying; }
    void Play(bool isActive);
    /// The current sector's booster, the first time that it is asked for; otherwise `None`.
    ItemType BoostItem();
    static void Set_Skills_StockAndTimer();

private:
    static void BuildUpParams(bool isActive);
    Routine Events();

    bool isPlaying = false;
    /// By sector.
    std::array<ItemType, 2> boosters{ItemType::BoostShield, ItemType::BoostWeaponGrade};
};

} // namespace outgrow
