#pragma once

#include "economy/Gift.h"
#include "economy/MementoSeed.h"

namespace outgrow {

class PurchaseInGame;

/// The portal screen's slots for universes that other players have sent. Each slot has a timed stock: its chest is
/// locked until that stock holds a permission.
class GiftChests : public Behaviour {
    COMPONENT(GiftChests, Behaviour, slots, univGiftImage, portalImage, emptySlotImage, smallPortalImage, chests)

    NAMED_MEMBER_ENUM(CHEST_SLOT_STATE, Empty, Locked, Opened);

    static constexpr int slotCount = 3;
    static constexpr auto CHESTS_KEY = "chests";

    /// The field names are the stored format.
    struct ChestSlot {
        /// Blank where there is no chest.
        std::array<MementoSeed, slotCount> mSeeds;
        std::array<CHEST_SLOT_STATE, slotCount> states{};
        /// Its arrival has not been celebrated yet.
        std::array<bool, slotCount> isNewChest{};

        FIELDS(mSeeds, states, isNewChest)
    };

    static int WaitMinutes(Rarity rarity);
    /// In rare coins.
    static int PriceToUnlock(TimeSpan leftTime);

    const ChestSlot& Chests() const { return chests; }

    /// Takes in a link that has arrived, and keeps the slots in step with their stocks.
    void UpdateChestSlots();
    /// Keeps the marks on the main menu's portal button in step.
    void UpdateChestNotifier() const;

    /// The chest stays where it is until its universe is entered.
    void GenFromOpenedChest(int slot);
    /// Empties the slot that the stock belongs to. Blank for any other stock.
    MementoSeed TakeGift(GiftName stock);
    void BuyChest(int slot);
    void DeleteChest(int slot);

    void Awake() override { LoadChests(); }

private:
    struct SlotView {
        Ref<Button> button;
        Ref<PurchaseInGame> priceTag;
        Ref<Object> timer, deleteButton;
        Ref<Label> senderLabel;
        /// In the main menu.
        Ref<Image> notifier;

        FIELDS(button, priceTag, timer, deleteButton, senderLabel, notifier)
    };

    CHEST_SLOT_STATE StateOf(int slot) const;
    Color ColorOf(int slot) const;
    void ReceiveLink();
    void SetNewLockedChestInEmptySlot(const MementoSeed& gift);
    bool AlreadyHas(int seed) const;
    void UpdateSlot(int slot);
    void AssignStateEffectToChestSlot(int slot) const;
    Routine FlickerColor(int slot);
    void LoadChests();
    void SaveChests() const { Preferences::SetRecord(CHESTS_KEY, chests); }

    std::array<SlotView, slotCount> slots;
    std::string univGiftImage, portalImage, emptySlotImage, smallPortalImage;

    ChestSlot chests;
};

} // namespace outgrow
