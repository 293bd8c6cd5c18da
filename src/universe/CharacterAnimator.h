#pragma once

#include "core/PoolTags.h"
#include "economy/ShopItem.h"
#include "universe/PartsMover.h"

namespace outgrow {

class CharacterDescription;
class GhostMover;

/// A voxel person in a pose: a bare, swinging skeleton that is dressed in a costume and handed its props.
class CharacterAnimator : public PartsMover {
    COMPONENT(CharacterAnimator, PartsMover, props)

    NAMED_MEMBER_ENUM(ACCESSORY_TYPE, RightHand, LeftHand);

    struct Accessory {
        ACCESSORY_TYPE type = ACCESSORY_TYPE::RightHand;
        ShopItem itemType = ShopItem::None;

        FIELDS(type, itemType)
    };

    /// Set before dressing.
    bool isGhost = false;

    /// A princess keeps her own colours. A hero flies freely, and is given no flag in place of a missing prop.
    void ShowUpActor(CharactersTag costumeTag, bool isPrincess, bool isHero);
    /// Takes the pose and the swing of another animation's parts.
    void CopyMotionFrom(ChrAnimsTag animation);
    void Shine(float glowPower, float seconds);

    void Awake() override;
    void OnDisable() override;

private:
    void SelectColor(const Object& costume, bool keepsColors);
    /// Takes the costume's parts, and destroys the rest of it.
    void PutOnCostume(CharacterDescription& costume);
    void MakeUpAsGhost();
    void CreateProps(bool allowsDefault) const;

    std::vector<Accessory> props;

    Ref<CharacterDescription> motionActor;
    Ref<GhostMover> myGhostMover;
    std::vector<Ref<Renderer>> costumeRenderers;
    std::vector<Ref<Object>> wornParts;
};

} // namespace outgrow
