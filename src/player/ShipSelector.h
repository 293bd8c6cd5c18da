#pragma once

#include "core/HeldArrows.h"
#include "player/Ship.h"

namespace outgrow {

class ShipShowcase;

/// The hangar, where the player browses the ships, buys or rents one, and chooses which to fly. It is active only while
/// it is open, and keeps nothing: what is owned is in the ship's record.
class ShipSelector : public Behaviour {
    COMPONENT(ShipSelector, Behaviour, showcase, lockDecoration, itemNameLabel, itemDescriptionLabel, itemHistoryLabel,
              skilliconsObjs, fundUnivLabel, coinPurchaseShipButton, coinPriceLabel, fundPurchaseShipButton,
              fundPriceLabel, rentaShipButton, selectShipButton, selectshipButtonLabel)

    static inline Ref<ShipSelector> Instance;

    /// The video has paid for a trial of the ship on show.
    static void RentShip();

    void PressCoinPurchaseButton();
    void PressFundPurchaseButton();
    void PressSelectShipButton();
    void PressRentAShipButton();
    /// Explains the skill of that icon for a while.
    void SkillDescription(int index);
    /// An arrow goes on stepping while it is held, faster and faster.
    void PushDownB(bool isNext);
    void PushUp(bool isNext);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const Ship::Desc& Focused() const;
    bool IsFocusedOwned() const;
    void Step(int direction);
    void TakeDelivery();
    void FlyFocused();
    void GetShipVfx();
    void ShowShipInfo() const;
    void ShowFund() const;
    void RefreshButtons() const;

    Ref<ShipShowcase> showcase;
    Ref<Image> lockDecoration;
    Ref<Label> itemNameLabel;
    /// The perk, and the heading of the skills.
    Ref<Label> itemDescriptionLabel;
    /// What a skill does.
    Ref<Label> itemHistoryLabel;
    std::vector<Ref<Object>> skilliconsObjs;
    Ref<Label> fundUnivLabel;
    Ref<Button> coinPurchaseShipButton, fundPurchaseShipButton, rentaShipButton, selectShipButton;
    Ref<Label> coinPriceLabel, fundPriceLabel, selectshipButtonLabel;

    HeldArrows arrows;
    int currentDescIndex = -1;
    Sequence descriptionTimer;
};

} // namespace outgrow
