#pragma once

#include "core/PoolTags.h"
#include "economy/ShopItem.h"

namespace outgrow {

/// One thing that a backdrop spawns: a piece of scenery, a character, or an ally if the player owns it.
struct BgObject {
    NAMED_MEMBER_ENUM(MY_LAYER, Default, BG_Particles, Upper_Particles);

    /// The template of a piece of scenery.
    Ref<Object> bgPrefab;
    /// The place, and the parent, of what is spawned.
    Ref<Object> spawnParent;
    MY_LAYER layerEnum = MY_LAYER::BG_Particles;

    /// The share of the zone after which it appears; 0 for from the start.
    float invokingProgressPoint = 0;
    /// It is spawned once in each battle and then left to itself.
    bool isOneShot = false;
    /// It rides on another object, and is not scrolled itself.
    bool isChildBgObj = false;
    /// The screen heights by which it scrolls over the whole zone.
    float scrollScreenRatio = 1;
    /// It drifts sideways, and wraps round once it is well clear of the stage.
    float horizontalVelocity = 0;
    float horizontalLength = 1;
    /// It keeps its size while the world shrinks.
    bool isIndependentFromSectorScaler = false;
    bool isDeliveredToNextMsec = false;

    bool isModifiedColor = false;
    Color mainColor = Color::white;
    /// It darkens as the zone goes on, and goes black while a boss dies.
    bool isFading = false;

    /// A pose makes it a character, in a costume picked for the zone unless `chara` names one.
    ChrAnimsTag anim = ChrAnimsTag::None;
    CharactersTag chara = CharactersTag::None;
    /// The ally that it is, as a vehicle, or that it wields, as a character in the pose `friendWeaponAnim`.
    ShopItem friendWeapon = ShopItem::None;
    bool isCoinShopVehicle = false;
    ChrAnimsTag friendWeaponAnim = ChrAnimsTag::None;
    /// The ally that it rides on, and cannot appear without.
    ShopItem myVehicle = ShopItem::None;

    FIELDS(bgPrefab, spawnParent, layerEnum, invokingProgressPoint, isOneShot, isChildBgObj, scrollScreenRatio,
           horizontalVelocity, horizontalLength, isIndependentFromSectorScaler, isDeliveredToNextMsec, isModifiedColor,
           mainColor, isFading, anim, chara, friendWeapon, isCoinShopVehicle, friendWeaponAnim, myVehicle)

    Ref<Object> spawned;
    Vec3 initSpawnWorldPos{};
    bool isAlreadyShotInThisBattle = false;
    std::vector<Ref<Renderer>> rndrs;

    bool IsOuterSpaceHero() const { return chara == CharactersTag::chr_HeroRobo1; }
};

} // namespace outgrow
