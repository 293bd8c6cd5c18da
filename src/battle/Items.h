#pragma once

#include "battle/ItemType.h"

namespace outgrow {

class PowIcon;
class SimpleRotater;

/// A dropped item. It falls down the stage, is drawn to the ship, and takes effect when the ship reaches it; an exit
/// door rises instead, and opens after a second of contact. What the kinds do is in ItemsEffects.cpp.
class Items : public Behaviour {
    COMPONENT(Items, Behaviour, presetType, itemType, rotater)

    using ITEM_TYPE = ItemType;

    static bool IsBoosterItem(ItemType kind)
    {
        return kind == ItemType::BoostWeaponGrade || kind == ItemType::BoostGold || kind == ItemType::BoostShield;
    }
    static bool IsPremiumItem(ItemType kind) { return kind >= ItemType::BoostWeaponGrade && kind <= ItemType::Score; }
    /// The tutorial kinds count too.
    static bool IsCarryOverItem(ItemType kind) { return kind >= ItemType::CarryOverSizeUp; }

    /// `None` past the three boosters.
    static ItemType GetBoostItemType(int index);
    static ItemType SelectRandomItem();
    /// Whether something of that scale is big enough to leave an item. For a spawner this is a draw.
    static bool IsSpawnerEnoughSize(float scale);
    static bool IsBossEnoughSize(float scale);
    /// None if the pool refuses.
    static Ref<PowIcon> GeneratePowUpIconOnTarget(ItemType kind, Object& parent, bool isLoop);

    /// Arms an item that has just left the pool. `None`, and a door while another is open, become a random kind.
    void Initialize(ItemType kind, double score);
    ItemType Kind() const { return itemType; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static ItemType LimitItemPowerUp(ItemType kind);

    bool IsDoor() const { return itemType == ItemType::Door; }
    /// Only these count towards the universe's share of items collected.
    bool IsFundItem() const { return !IsPremiumItem(itemType); }
    bool IsLost() const;
    void SetVisible(bool isVisible);
    void Dress();
    void Move(Vec3 toTargetVector);
    void Collect();
    void UseItem();
    void End();

    Routine UnlockDoor();
    void UpdateDoor();
    void SetInBed(bool shouldSleep);
    static void CloseDoor();

    /// A template of one fixed kind arms itself.
    ItemType presetType = ItemType::None;
    ItemType itemType = ItemType::None;
    Ref<SimpleRotater> rotater;
    std::vector<Ref<Renderer>> meshRndrrs;
    Ref<PowIcon> mySignBoardPowIcon;

    bool isInitialized = false;
    bool isTouchingTarget = false;
    double giveScore = 0;
    float lifeTime = 0;
    Vec3 velocity{};

    bool isSleeping = false;
    bool hasUnlockedDoor = false;
    /// Seconds of unbroken contact with the door.
    float unlockWait = 0;
};

} // namespace outgrow
