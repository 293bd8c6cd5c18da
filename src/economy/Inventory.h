#pragma once

#include "economy/MementoModel.h"
#include "economy/PerkModel.h"
#include "game/GameStates.h"

namespace outgrow {

class MementoShowcase;

/// The memento screen: it tells of the memento in the middle of the showcase, sums up the perks of all, and sends one
/// to a friend. The rarity stars are its own too, also while they stand in the main menu.
class Inventory : public Behaviour, public MementoModel, public PerkModel {
    COMPONENT(Inventory, Behaviour, showcase, titleLabel, mementoNameLabel, mementoHistoryLabel, totalPerksLabel,
              creatorNameLabel, mementoDescLabels, rarityLights, mementoPanel, totalPerksPanel, InspectorButton,
              TotalPerkButton, openTabColor, closedTabColor, postGiftButton, sharingLabel, hand, nameInputCnvsGrp,
              nameInputField, rarityStarPrefab, starView, starStage, showcaseStars, menuStars, portalStars)

    static constexpr auto handTweenId = "handTweenId_Inventory";

    void Start() override { SetLatestMemento(); }
    void Update() override;

    void OnEnterGameState_Inventory() { builtFor.reset(); }
    void OnExitGameState_Inventory();
    /// The showcase will open on it.
    void SetLatestMemento() const;
    /// Tells of the memento in the middle, if there is one.
    void DisplayStatus();

    void PressInspectMementoButton() const;
    void PressTotalPerksButton() const;
    /// Opens the name field, or closes it and keeps the name.
    void ToggleInputField();

    // Texts (mementos/InventoryTexts.cpp)

    static std::string GetHistoryText(const MementoSeed& record, int fontSize);
    static std::string GetTotalPerksText();

    // Sharing (mementos/InventorySharing.cpp)

    void PressPostToMessengerButton();
    /// Signs the record over from the player, whose clear time becomes the one to beat.
    static void MakeRelaySeed(MementoSeed& record);
    /// A hand that is on its way is left alone.
    void AnimateHand(bool isVisible, Vec3 start, Vec3 end, std::string_view twId) const;

    // Stars (mementos/InventoryStars.cpp)

    Ref<Object> rarityStarPrefab;
    std::vector<Ref<Object>> rarityStars;

    void Generate3D_UI();
    void Destroy3D_UI_IfExists();
    /// Shows one star more than the rarity's number.
    void SetRarityStarsInOrder(Rarity rarity, GAME_STATE state) const;
    std::array<Vec3, rarityLength> GetRarityStarsGlobalPosInMenu(Rarity rarity, GAME_STATE state) const;

private:
    /// Where a screen has its stars, in world units.
    struct StarPlace {
        /// Of the first row.
        Vec3 center{0};
        float spacing = 1;

        FIELDS(center, spacing)
    };

    /// A gift that the player has made their own still names who sent it.
    static bool HasSenderLine(const MementoSeed& record) { return !record.isReceived && !record.senderName.empty(); }

    void Initialize();
    void ShowPanel(bool isTotal) const;
    void ShowTitle() const;
    void ShowNameInput(const MementoSeed& record) const;
    Routine RevealCredit() const;

    bool IsShareButtonVisible() const;
    void ShowShareButton() const;
    static Routine PostGiftCode(MementoSeed gift);

    void PulseStars() const;

    Ref<MementoShowcase> showcase;
    Ref<Label> titleLabel, mementoNameLabel, mementoHistoryLabel, totalPerksLabel, creatorNameLabel;
    std::vector<Ref<Label>> mementoDescLabels;
    /// These take the colour of the memento's rarity.
    std::vector<Ref<Graphic>> rarityLights;
    Ref<CanvasGroup> mementoPanel, totalPerksPanel;
    Ref<Button> InspectorButton, TotalPerkButton;
    Color openTabColor, closedTabColor;
    Ref<Button> postGiftButton;
    Ref<Label> sharingLabel;
    Ref<Object> hand;
    Ref<CanvasGroup> nameInputCnvsGrp;
    Ref<InputField> nameInputField;
    Ref<Graphic> starView;
    Ref<Object> starStage;
    StarPlace showcaseStars, menuStars, portalStars;

    /// The number of mementos and the kind of daily run that the screen shows.
    std::optional<std::pair<int, int>> builtFor;
    int shownIndex = -1;
    RoutineHandle credit, tutorial;
};

} // namespace outgrow
