#pragma once

#include "economy/IdleEnemyData.h"

namespace outgrow {

/// The target that the ship shoots at on the preparation screen, which pays a little fund as it wears down. It also
/// keeps what the universe earns while the game is away.
class IdleEnemy : public Behaviour {
    COMPONENT(IdleEnemy, Behaviour, targetPrefab, hpBarGauge, hpBarLabel, idleFundButton, idleFundButtonLabel)

    using SaveData = IdleEnemyData;
    using STATE = IdleEnemyData::STATE;

    static inline Ref<IdleEnemy> Instance;

    /// None until the target is first shown or sent away.
    Ref<Object> targetObj;

    void Awake() override { Instance = this; }
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

    /// Takes a shot. False when the target has no hit points left.
    bool GetDamage(double damage);
    /// Flies the target in, or away.
    void SetTarget(bool isActive);
    void PressIdleFund();

private:
    static SaveData& Data_Univ();
    /// 1 for a new target.
    static double HpRatio();

    void SpawnEnemy();
    static void NewEnemy();
    void Paint() const;
    void UpdateSize() const;
    void UpdateHpBar() const;
    void UpdateDamage();
    void GiveScore(bool isDead, double damage);
    static bool ShouldDropAdsCoin();
    void DropAdsCoin() const;
    void Dispose();

    static void EarnIdleFund();
    void UpdateIdleFundButton() const;

    Ref<Object> targetPrefab;
    Ref<Image> hpBarGauge;
    Ref<Label> hpBarLabel;
    Ref<Rect> idleFundButton;
    Ref<Label> idleFundButtonLabel;

    bool hasSpawned = false;
    double frameDamage = 0;
    /// Earned, but still too little to pay out.
    double owedFund = 0;
    Sequence movement;
    Tween sway;
    Sequence respawn;
};

} // namespace outgrow
