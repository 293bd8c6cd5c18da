#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

namespace outgrow {

class CharacterDescription;

/// An ally's gun.
class FriendWeapons : public Behaviour {
    COMPONENT(FriendWeapons, Behaviour)

    // TODO(allies): a stand-in, with only what the economy and the dialog call.
    struct FriendWeaponDesc {
        ShopItem weaponName;
        double baseDamage;
        int upperLimMetasectorIndex;
    };
    static inline const std::vector<FriendWeaponDesc> weaponDescriptions;

    void SetInitLocalRotation(Quat /*rotation*/) {}
    Ref<CharacterDescription> owner;
};

} // namespace outgrow
