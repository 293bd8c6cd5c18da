#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

namespace outgrow {

/// An earth shield, a battleship or a dreadnought. It drifts to its post, is jostled and settles again, and soaks up
/// enemy shots until it bursts.
class FloatingParasol : public Behaviour {
    COMPONENT(FloatingParasol, Behaviour, myName, hitPoints)

    ShopItem myName = ShopItem::None;
    int hitPoints = 0;

    /// Sends it into battle from where it stands. Without this it is a still model.
    void Init();
    /// Soaks up a shot that struck there.
    void GetEnemyBullets(Vec3 position);

    void Awake() override;
    void OnEnable() override { isInitialized = false; }
    void Update() override;

private:
    void TakeBattleShipCourse(int zone);
    void TakeDreadnoughtCourse(int zone);
    void Move();
    void Damp();
    void Burst();

    Ref<Body> rg;
    float initMass = 0;
    /// Its post, in the world as large as it was at `Init`.
    Vec3 goalPos{};
    float initScaleMag = 1;
    Quat initRotation;
    float initSpeed = 0;
    int defaultHP = 0;
    bool isInitialized = false;
};

} // namespace outgrow
