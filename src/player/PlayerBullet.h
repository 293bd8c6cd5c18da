#pragma once

#include "player/BaseBullet.h"

namespace outgrow {

class Enemy;

/// Every projectile of the player's side that flies and hits: bolts, blades, missiles, bombs, harpoons and the allies'
/// bullets. It may accelerate or home, and strikes one enemy or bursts among several.
class PlayerBullet : public BaseBullet {
    COMPONENT(PlayerBullet, BaseBullet, givingDamage, isBigMissile, isMiniMissile, isTrapBomb, isHarpoon,
              isScalableSpeed, isPropGiantMissile, homingAccel, accel, isPlayerFighterBullet,
              friendBullet_UpperLimitMetasector)

    double givingDamage = 1;
    /// Bursts in a big blast, and gives its bomb back if it hits nothing.
    bool isBigMissile = false;
    /// Bursts in a small blast, even if it hits nothing.
    bool isMiniMissile = false;
    /// Passes through all but adamant enemies.
    bool isPenetrating = false;
    /// The void bomb: it comes to rest, keeps its size and survives its hits.
    bool isTrapBomb = false;
    bool isHarpoon = false;
    /// Flies faster as the ship grows and fires faster.
    bool isScalableSpeed = false;
    /// An ally's rocket: it returns no bomb, and may be of any size.
    bool isPropGiantMissile = false;
    /// 0 does not home.
    float homingAccel = 0;
    Ref<Object> targetEnemy;
    /// How far its hue lies from that of the main gun's bolts.
    float adjustHue = 0;
    /// Along its way; negative brakes.
    float accel = 0;
    /// Fired by the ship, and not by an ally.
    bool isPlayerFighterBullet = true;
    /// The zone up to which an ally's damage grows.
    int friendBullet_UpperLimitMetasector = 0;

    /// Alive, and well within the stage.
    static bool IsWorthChasing(Ref<Object> target);
    /// Turns it into a still model, for a dialog's picture.
    void ShowUpAsMocke();

    void OnContactBegin(Collider& other) override;

private:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool CanChangeColor() const;
    void SetPlayerBulletGlowColor(Renderer& meRend) const;
    void Accelerate();
    void HomingMove();
    void ClampSize();
    void UpdateTrapBomb();

    double DamageMultiplier() const;
    /// Deals the damage, critical or not, and returns the critical factor.
    double Strike(Enemy& enemy, double damage, Vec3 place) const;
    void Explode(double damage, bool isBigM) const;
    void SetHarpoonOn(Object& place) const;
    void EndOrFlyOn(const Enemy& enemy, const Collider& struck);

    void Move_InPreparebattle();
    bool ShoudDieInPrepareBattle(const Object& target) const;
    void DamageInPrepareBattle() const;

    double currentDamage = 0;
    bool isAfterTrapBombVfx = false;
};

} // namespace outgrow
