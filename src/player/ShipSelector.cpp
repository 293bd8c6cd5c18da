/*
 * Runs the hangar screen, where a ship is bought with coins or fund, rented, or chosen to fly. The
 * ship being acted on is the one that the showcase has in focus, and the button handlers read it
 * afresh through Focused(). They change the player's state through PlayerController and then
 * redraw the labels, buttons and silhouettes, so the screen follows the record. Arrow handlers
 * merely note the press, and Update turns it into steps. A rental takes two stages: the button
 * opens a dialogue, and the static RentShip later completes the trial through Instance.
 */
#include "player/ShipSelector.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "game/Panels.h"
#include "player/PlayerController.h"
#include "player/ShipShowcase.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "text/Dics.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(ShipSelector);
REGISTER_OPERATION(ShipSelector, PressCoinPurchaseButton);
REGISTER_OPERATION(ShipSelector, PressFundPurchaseButton);
REGISTER_OPERATION(ShipSelector, PressSelectShipButton);
REGISTER_OPERATION(ShipSelector, PressRentAShipButton);
REGISTER_OPERATION(ShipSelector, SkillDescription);
REGISTER_OPERATION(ShipSelector, PushDownB);
REGISTER_OPERATION(ShipSelector, PushUp);
REGISTER_PROBES(PlayerController::data);

namespace {

struct SkillIcon {
    ItemType skill;
    /// The coin centre's entry, whose brief describes it.
    ShopItem entry;
};

// The order here is also that of skilliconsObjs and of the index passed to SkillDescription.
// ShowShipInfo looks up an icon object for each row with at(), so a row added here needs its
// object too, or the lookup throws.
constexpr SkillIcon skillIcons[] = {
    {ItemType::Skill_Hellfire, ShopItem::OnceInUniv_Skill_HellFire},
    {ItemType::Skill_G_Growth, ShopItem::OnceInUniv_Skill_G_Growth},
    {ItemType::Skill_SdwClone, ShopItem::OnceInUniv_Skill_SdwClone},
    {ItemType::Skill_Critical, ShopItem::OnceInUniv_Skill_Critical},
    {ItemType::Skill_G_Finger, ShopItem::OnceInUniv_Skill_G_Finger},
};

constexpr float descriptionFT = 12;
constexpr int framesPerFundRefresh = 15;
constexpr int fundRefreshFrame = 5;
constexpr std::string_view browseSound = "Collect_Point_00";
constexpr std::string_view refusalSound = "se_te";

// Ship::specs is indexed by the ship's number, and at() throws for a name outside the table.
const Ship::Desc& RowOf(ShipName name)
{
    return Ship::specs.at(static_cast<size_t>(name));
}

// An ExtraTime perk of 20 reads "EXTRA TIME +20%", and one that is neither ExtraTime nor None is
// worded as damage. Without a perk the line is empty.
std::string PerkLine(const Ship::Desc& ship)
{
    if (ship.perk == Ship::PERK::None)
        return {};
    return fmt::format("EXTRA {} +{}%", ship.perk == Ship::PERK::ExtraTime ? "TIME" : "DAMAGE",
                       ship.perkEffectPercentValue);
}

std::string Announcement(WORD_KEY heading, ShipName ship)
{
    return LanguageManager::Get(heading) + "\n\n" + Ship::GetName(ship);
}

} // namespace

void ShipSelector::Awake()
{
    Instance = this;
    Owner().SetActive(false);
}

void ShipSelector::OnEnable()
{
    // The showcase opens first, on the ship being flown, because the labels and buttons below ask
    // it which ship is in focus.
    showcase->Open(PlayerController::CurrentShipType());
    ShowShipInfo();
    ShowFund();
    RefreshButtons();
}

void ShipSelector::OnDisable()
{
    // An arrow still held when the hangar closes must not go on stepping when it opens again.
    arrows.ReleaseBoth();
    if (showcase)
        showcase->Close();
}

void ShipSelector::Update()
{
    // In other game states a held arrow does not step and the fund label is not redrawn, even if
    // this object is active.
    if (GameController::gameState != GAME_STATE::ShipSetting)
        return;
    arrows.Repeat([this](int direction) { Step(direction); });
    // Redraws the fund on frames 5, 20, 35 and so on, which spares formatting the text on every
    // frame.
    if (Time::FrameCount() % framesPerFundRefresh == fundRefreshFrame)
        ShowFund();
}

const Ship::Desc& ShipSelector::Focused() const
{
    return RowOf(showcase->Focused());
}

bool ShipSelector::IsFocusedOwned() const
{
    return PlayerController::data.IsInHanger(Focused().name);
}

void ShipSelector::PushDownB(bool isNext)
{
    arrows.Press(isNext);
}

void ShipSelector::PushUp(bool isNext)
{
    arrows.Release(isNext);
}

void ShipSelector::Step(int direction)
{
    // At the end of the row nothing has moved, so there is no redraw and no sound.
    if (!showcase->Step(direction))
        return;
    ShowShipInfo();
    RefreshButtons();
    AudioManager::PlaySE(browseSound);
}

void ShipSelector::PressCoinPurchaseButton()
{
    const int price = Focused().coinPrice;
    // A balance equal to the price is enough: 30 coins buy a ship at 30, and 29 are refused. An
    // owned ship is refused before the balance is looked at, so it cannot be paid for twice.
    if (IsFocusedOwned() || RareCoin::Num(RareCoin::STAT::Current) < price) {
        AudioManager::PlaySE(refusalSound);
        return;
    }
    RareCoin::Add(-price);
    TakeDelivery();
}

void ShipSelector::PressFundPurchaseButton()
{
    const double price = Focused().fundPrice;
    // Whether the ship has a fund price at all is asked before the balance is compared, so the
    // number in fundPrice does not matter for a ship that is not sold this way.
    if (IsFocusedOwned() || Ship::HasNoFundPrice(Focused().name) || GameController::Fund_Univ.Get() < price) {
        AudioManager::PlaySE(refusalSound);
        return;
    }
    GameController::AddFund(-price);
    GameController::SaveFund();
    TakeDelivery();
}

// Both kinds of purchase end here, after the payment. GetShip comes before the redraw, which asks
// the record whether the ship is owned, and FlyFocused then redraws again because the current ship
// has changed.
void ShipSelector::TakeDelivery()
{
    PlayerController::GetShip(Focused().name);
    GetShipVfx();
    Caption::Instance->Display(Announcement(WORD_KEY::cc_purchased, Focused().name));
    FlyFocused();
}

void ShipSelector::PressSelectShipButton()
{
    const ShipName ship = Focused().name;
    const bool isRenting = PlayerController::IsUsingRentalShip();
    // Pressing on another owned ship switches to it and leaves the panel open, and a second press,
    // now on the current ship, closes it. During a rental any press closes the panel.
    if (ship == PlayerController::CurrentShipType() || isRenting)
        Panels::EnableShipSettingPanel(false);
    // While renting, the focused ship may be neither owned nor the rented one. Then the panel
    // closes and the ship flown stays as it was.
    if (IsFocusedOwned() || (isRenting && static_cast<int>(ship) == PlayerController::data.rentedShip_EnumInInt))
        FlyFocused();
}

void ShipSelector::FlyFocused()
{
    PlayerController::Instance->ChangeShip(Focused().name);
    GetShipVfx();
}

// Nothing is rented yet at this point. The trial begins when RentShip is called.
void ShipSelector::PressRentAShipButton()
{
    GameController::EnableDialoguePanel(FADE::inTarget, DialogType::RentalFee);
    DialogueManager::Instance->Open(DialogType::RentalFee);
}

void ShipSelector::RentShip()
{
    // Takes the ship in focus at the moment of the call, not one remembered from the press of the
    // rent button.
    const ShipName ship = Instance->Focused().name;
    PlayerController::Instance->SetRentalUseActive(true, ship);
    Instance->GetShipVfx();
    Caption::Instance->Deliver(Announcement(WORD_KEY::shSelect_trial, ship), GAME_STATE::MainMenu);
    GameController::EnableShipSettingPanel(FADE::toBase);
}

// Redraws whatever depends on ownership or on the current ship, so it has to follow the change and
// not precede it.
void ShipSelector::GetShipVfx()
{
    RefreshButtons();
    ShowShipInfo();
    showcase->Recolor();
    AudioManager::PlaySE("bgm_coinin_1");
}

void ShipSelector::SkillDescription(int index)
{
    // The new index is stored even as the old one is compared. The field starts at -1, so a first
    // press on icon 0 gets through.
    if (std::exchange(currentDescIndex, index) == index)
        return;
    RefreshButtons();
    AudioManager::PlaySE(browseSound);
    // An index outside the table falls back to the first entry: with five icons, 7 shows the text
    // of entry 0.
    const bool isListed = index >= 0 && index < std::ssize(skillIcons);
    itemHistoryLabel->SetText(Dics::ItemBrief(skillIcons[isListed ? index : 0].entry));
    // The timer of the previous description would otherwise blank the new text before its time.
    descriptionTimer.Kill();
    descriptionTimer =
        Tweens::After(this, descriptionFT * GameController::FadeTime(), [this] { itemHistoryLabel->SetText(""); });
}

void ShipSelector::ShowShipInfo() const
{
    const Ship::Desc& ship = Focused();
    const std::string name = Ship::GetName(ship.name);
    itemNameLabel->SetText(ship.name == PlayerController::CurrentShipType() ? "[<color=#8FFF8F> " + name + " </color>]"
                                                                            : name);
    coinPriceLabel->SetText(fmt::format("x{}", ship.coinPrice));

    // An avatar shows the perk and skills of the archetype's row, but keeps its own name and
    // price.
    const Ship::Desc& abilities = ship.isAvatar ? RowOf(Ship::ArcheType()) : ship;
    for (size_t i = 0; i < std::size(skillIcons); ++i)
        skilliconsObjs.at(i)->SetActive(std::ranges::count(abilities.skills, skillIcons[i].skill) > 0);
    itemDescriptionLabel->SetText(PerkLine(abilities) + "\n" + LanguageManager::Get(WORD_KEY::_skill));
}

void ShipSelector::ShowFund() const
{
    fundUnivLabel->SetText(UtilityTool::fundString + FormatNumber::NumberNamedText(GameController::displayingFund));
}

void ShipSelector::RefreshButtons() const
{
    const Ship::Desc& ship = Focused();
    const bool isRenting = PlayerController::IsUsingRentalShip();
    // Not owned and no rental running. Such a ship offers coins and fund if it has a fund price,
    // or coins and rental if it has none. Otherwise the three offers are hidden and the select
    // button can be pressed.
    const bool isOnSale = !IsFocusedOwned() && !isRenting;
    const bool hasFundPrice = !Ship::HasNoFundPrice(ship.name);

    lockDecoration->SetEnabled(isOnSale);
    coinPurchaseShipButton->Owner().SetActive(isOnSale);
    fundPurchaseShipButton->Owner().SetActive(isOnSale && hasFundPrice);
    // Without a fund price the label keeps its old text, unseen because its button is hidden
    // above.
    if (hasFundPrice)
        fundPriceLabel->SetText(FormatNumber::NumberNamedText(ship.fundPrice));
    rentaShipButton->Owner().SetActive(isOnSale && !hasFundPrice);
    rentaShipButton->SetInteractable(DialogueManager::IsAnyAdAvailable());

    selectShipButton->SetInteractable(!isOnSale);
    if (isRenting) {
        // The label shows the battles left on the rental, whichever ship is in focus.
        selectshipButtonLabel->SetText(
            fmt::format("<size=25>{} {}\n= {}</size>", LanguageManager::Get(WORD_KEY::shSelect_trial),
                        LanguageManager::Get(WORD_KEY::shSelect_left), PlayerController::data.leftRentalUseCount));
    } else {
        // A ship on sale keeps the word, on a button that cannot be pressed until the ship is bought.
        const bool isFlown = ship.name == PlayerController::CurrentShipType();
        selectshipButtonLabel->SetText(
            LanguageManager::Get(isFlown ? WORD_KEY::shSelect_go : WORD_KEY::shSelect_select));
    }
}

} // namespace outgrow
