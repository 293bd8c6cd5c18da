#pragma once

#include "player/BaseBullet.h"

namespace outgrow {

/// An enemy's shot, or the body of an explosion. It may speed up, brake or home in on the ship, costs the ship time
/// when it hits, and may blow up when it ends.
class EnemyBullet : public BaseBullet {
    COMPONENT(EnemyBullet, BaseBullet, timeDamage, hitEff, accelation, homingAccelation, isExplosive, isTrapBomb)

    /// The seconds that a hit costs.
    float timeDamage = 3;
    VfxTag hitEff = VfxTag::None;
    /// Forces along its way and towards the ship.
    float accelation = 0;
    float homingAccelation = 0;
    bool isExplosive = false;
    /// It stays where braking has stopped it.
    bool isTrapBomb = false;
    /// The firing gun's factor on the launch speed, for this shot alone.
    float speedAdjuster = 1;

    /// Not in `OnEnd`, which a shot that is blasted away never gets.
    void OnDisable() override { rg->Stop(); }
    void OnContactBegin(Collider& other) override;

private:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnEnd() override;

    void Accelerate();
    void Home();
};

} // namespace outgrow
