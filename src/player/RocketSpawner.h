#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

namespace outgrow {

struct ZoneAlly;

/// Brings in the rockets, shields and warships that the player has bought for a zone. It sits on the zone's backdrop,
/// and they hang from it, so they shrink with the world. They come only to a battle that began in their zone: a
/// battle that flies on into the next zone brings the next backdrop, whose allies stay at home.
class RocketSpawner : public Behaviour {
    COMPONENT(RocketSpawner, Behaviour)

    /// Takes the zone in which the battle begins.
    static void OnStartBattle();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void CallAllies(bool isFirstTime);
    void OnExitBattle();
    Routine LaunchRockets(ShopItem item);
    Routine RaiseShields(ShopItem item);
    int CountOf(const ZoneAlly& ally) const;
    Ref<Object> Spawn(const ZoneAlly& ally, Vec3 position);

    static inline int bornZone = -1;
    /// The kinds that have been called in this battle.
    std::map<ShopItem, RoutineHandle> calls;
};

} // namespace outgrow
