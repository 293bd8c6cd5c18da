#pragma once

#include "economy/ShopItem.h"
#include "enemies/guns/EnemyWeapons.h"
#include "player/SubweaponType.h"

namespace outgrow {

class CharacterDescription;
class PlayerBullet;

/// An ally's gun: held by a person, built into a vehicle, or on show in the coin centre. It fires as an enemy's gun
/// does, but at the enemies, and with the player's projectiles.
class FriendWeapons : public EnemyWeapons {
    COMPONENT(FriendWeapons, EnemyWeapons, isEmbededWeapon, myWeaponType, yieldingWeapon)

    /// What turns towards the target: the gun, one of its owner's arms, or nothing.
    NAMED_MEMBER_ENUM(WEAPON_YIELD, LookTarget, RightArm, LeftArm, FixedOnChest);

    struct FriendWeaponDesc {
        ShopItem weaponName;
        /// Its shots fly like those of this weapon of the ship's.
        SubweaponType referenceSubweapon;
        double baseDamage;
        std::string_view seName;
        /// The last zone that still raises its damage.
        int upperLimMetasectorIndex;
    };

    static const std::span<const FriendWeaponDesc> weaponDescriptions;

    /// The person who holds it.
    Ref<CharacterDescription> owner;

    void OnEnable() override;
    void Start() override;

private:
    void OnUpdate() override;
    void OnInitialize() override;
    Quat AdjustBulletRotation(Quat rotation) override;
    void PlaySE() override;
    void HandOverFieldsToBullet(Object& projectile) override;
    void Move_Target() override;

    /// The first of the table, for an item that is no gun.
    const FriendWeaponDesc& Description() const;
    double ItemLevel_DamageMultiplier() const;
    void AdjustHeavyShot(PlayerBullet& bullet) const;
    void RotateYieldingPart(Object& arm, float headingDegrees) const;

    /// It is part of a body, and keeps its place there.
    bool isEmbededWeapon = false;
    ShopItem myWeaponType = ShopItem::None;
    WEAPON_YIELD yieldingWeapon = WEAPON_YIELD::LookTarget;

    bool isDemonstratingInCoinCenter = false;
};

} // namespace outgrow
