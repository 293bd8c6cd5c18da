#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A lock over a menu button, and itself a button. Once the player has earned it, it blinks, and a press breaks it for
/// good.
class UnlockNew : public Behaviour {
    COMPONENT(UnlockNew, Behaviour, condition, targetButton)

    NAMED_MEMBER_ENUM(CONDITION, FoundFirstMemento, PortalPowerPremium, PortalPowerUltra, GetFirstGiftAdItem,
                      InventoryUnlocked, ChestSlotPremium, ChestSlotUltra);

    /// Portal levels.
    static constexpr float premiumPortalPowerBorder = 10;
    static constexpr float ultraPortalPowerBorder = 18;
    static constexpr float premiumChestBorder = 15;
    static constexpr float ultraChestBorder = 21;

    /// Its place among the controller's locks, and in the saved list.
    int lockId = 0;

    static bool IsCondition(CONDITION condition);
    void Lock() const;
    void OpenLock() const;
    void BreakLock() const;

    void Awake() override;
    void Update() override;

private:
    CONDITION condition = CONDITION::FoundFirstMemento;
    Ref<Button> targetButton;
    Ref<Image> image;
    Color initColor;
};

} // namespace outgrow
