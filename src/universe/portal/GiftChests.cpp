/*
 * Runs the slots for gift universes, from an arriving link to the chest's opening or removal. A
 * chest's state is not set directly: StateOf derives it from the slot's memento and its timed
 * stock, and UpdateSlot copies it into the saved record, from which the slot is drawn. Waiting,
 * paying and opening therefore work by changing the stock's permissions. A slot and its stock are
 * matched by number alone, through StockName and, the other way, TakeGift.
 */
#include "universe/portal/GiftChests.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "economy/MementoModel.h"
#include "economy/PurchaseInGame.h"
#include "game/GameController.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"
#include "universe/GenerateUniverse.h"
#include "universe/OriginManager.h"
#include "universe/portal/GiftLink.h"

namespace outgrow {
namespace {

using enum GiftChests::CHEST_SLOT_STATE;

constexpr int baseWaitMin = 10;
constexpr float waitGrowthPerRarity = 1.539502f;
constexpr int minutesFor1RareCoin = 5;
/// The rarer a gift, the later the first slot that will take it.
constexpr int raritiesPerSlot = 2;
constexpr float lockedBrightness = 0.8f;
constexpr float arrivalSeconds = 3.5552f;
constexpr int flickerFrames = 16;
constexpr float unlockedCaptionFT = 6;

GiftName StockName(int slot)
{
    // The stocks of the chest slots must stay consecutive in GiftName, in slot order.
    return static_cast<GiftName>(static_cast<int>(GiftName::ChestSlot0) + slot);
}

Gift& StockOf(int slot)
{
    return GameController::giftTimer->Stock(StockName(slot));
}

void Refuse(const std::string& reason)
{
    AudioManager::PlaySE("beep_5");
    Caption::Instance->Display(reason);
}

void AnnounceArrival(const MementoSeed& gift)
{
    const std::string sender = MementoModel::GetHolderNameFrom(gift, Caption::Instance->CurrentFontSize());
    Caption::Instance->Display(fmt::format("{}\n{}\n<i>{}</i> !", LanguageManager::Get(WORD_KEY::pt_yougotgiftbox),
                                           LanguageManager::Get(WORD_KEY::pt_From),
                                           UtilityTool::GetColorConvertedString(sender, "cyan")));
}

} // namespace

REGISTER_COMPONENT(GiftChests);
REGISTER_OPERATION(GiftChests, GenFromOpenedChest);
REGISTER_OPERATION(GiftChests, BuyChest);
REGISTER_OPERATION(GiftChests, DeleteChest);

int GiftChests::WaitMinutes(Rarity rarity)
{
    // Rarity value 0 gives 1 * 6 - 3 = 3, so 30 minutes; value 1 gives 6.24, cut to 6, so 60
    // minutes. The wait is a multiple of baseWaitMin.
    return baseWaitMin * ToInt(std::pow(waitGrowthPerRarity, static_cast<float>(rarity)) * 6 - 3);
}

int GiftChests::PriceToUnlock(TimeSpan leftTime)
{
    const int minutes = std::max(ToInt(leftTime.TotalMinutes()), 0);
    // Rounds up: 10 minutes cost 2 coins and 12 cost 3. Time that has run out counts as 0 and
    // costs nothing.
    return minutes / minutesFor1RareCoin + (minutes % minutesFor1RareCoin > 0 ? 1 : 0);
}

GiftChests::CHEST_SLOT_STATE GiftChests::StateOf(int slot) const
{
    // The memento is tested first because an empty slot's stock can hold a permission too. `at`
    // throws on a slot number that is out of range, before the callers touch anything else.
    if (chests.mSeeds.at(slot).IsBlank())
        return Empty;
    return StockOf(slot).CurrentPermissions() > 0 ? Opened : Locked;
}

Color GiftChests::ColorOf(int slot) const
{
    const MementoSeed& gift = chests.mSeeds[slot];
    return gift.IsBlank() ? Color::gray : UtilityTool::GetRarityColor(gift.GetRarity());
}

void GiftChests::UpdateChestSlots()
{
    if (!OriginManager::receivedAbsoluteURL.empty())
        ReceiveLink();
    for (int slot = 0; slot < slotCount; ++slot)
        UpdateSlot(slot);
}

void GiftChests::UpdateChestNotifier() const
{
    for (int slot = 0; slot < slotCount; ++slot) {
        Image& notifier = *slots[slot].notifier;
        const CHEST_SLOT_STATE state = StateOf(slot);
        notifier.Owner().SetActive(state != Empty);
        notifier.SetSprite(state == Opened ? smallPortalImage : emptySlotImage);
        notifier.SetColor(ColorOf(slot));
    }
}

void GiftChests::ReceiveLink()
{
    GameController::isGiftArrivalNotified = false;
    // The exchange empties the received address before the outcome is known, so a link is handled
    // once, even if it is refused, and the next update does not read it again.
    const auto gift = GiftLink::Read(std::exchange(OriginManager::receivedAbsoluteURL, {}), DateTime::UtcNow());
    if (!gift)
        Refuse(LanguageManager::Get(WORD_KEY::pt_linkUnreadable));
    else if (AlreadyHas(gift->seed))
        Refuse(LanguageManager::Get(WORD_KEY::pt_youGotYouAlreadyHave));
    else
        SetNewLockedChestInEmptySlot(*gift);
}

bool GiftChests::AlreadyHas(int seed) const
{
    return !GameController::IsNewMementoSeed(seed) || std::ranges::count(chests.mSeeds, seed, &MementoSeed::seed) > 0;
}

void GiftChests::SetNewLockedChestInEmptySlot(const MementoSeed& gift)
{
    // Rarity value 3 starts at slot 1, and 7 is held to the last slot, 2. The search only goes
    // upwards, so a rare gift is refused even when a lower slot is free.
    int slot = std::min(static_cast<int>(gift.GetRarity()) / raritiesPerSlot, slotCount - 1);
    while (slot < slotCount && StateOf(slot) != Empty)
        ++slot;
    if (slot == slotCount)
        return Refuse("No empty slot.");
    if (!GameController::giftTimer->IsLockOpened(StockName(slot)))
        return Refuse("No available slot.\n\nYou need more\nPORTAL LVs.");

    chests.mSeeds[slot] = gift;
    chests.isNewChest[slot] = true;
    SaveChests();
    Gift& stock = StockOf(slot);
    // The stock may have refilled while the slot was empty, and the chest would then open at once.
    // Clearing it and setting the last use to now makes the whole wait start here.
    stock.SetCurrentPermissions(0);
    stock.invervalMin = static_cast<float>(WaitMinutes(gift.GetRarity()));
    stock.SetLastUsed(DateTime::UtcNow());
    AnnounceArrival(gift);
}

void GiftChests::UpdateSlot(int slot)
{
    if (const CHEST_SLOT_STATE state = StateOf(slot); std::exchange(chests.states[slot], state) != state)
        SaveChests();
    // The flag is stored with the chest, so an arrival not yet celebrated when the game closes is
    // celebrated later, and clearing it keeps that to one time.
    if (std::exchange(chests.isNewChest[slot], false)) {
        SaveChests();
        AudioManager::PlaySE("bgm_fanfare_1");
        Run(FlickerColor(slot));
    }
    AssignStateEffectToChestSlot(slot);
    slots[slot].priceTag->SetCoinPrice(PriceToUnlock(StockOf(slot).LeftTimeSpan()));
}

void GiftChests::AssignStateEffectToChestSlot(int slot) const
{
    const SlotView& view = slots[slot];
    const CHEST_SLOT_STATE state = chests.states[slot];
    const Color color = ColorOf(slot);
    Image& picture = view.button->GetImage();
    picture.SetSprite(state == Opened ? portalImage : (state == Locked ? univGiftImage : emptySlotImage));
    picture.SetColor(color);
    // An empty slot's stock refills too, which must not show.
    view.button->colors.disabled =
        state == Locked ? UtilityTool::SetHSVColor_SaturationBrightness(color, -1, lockedBrightness) : Color::white;

    view.timer->SetActive(state == Locked);
    view.priceTag->Owner().SetActive(state == Locked);
    view.deleteButton->SetActive(state != Empty);
    view.senderLabel->SetText(
        state == Empty ? "" : MementoModel::GetHolderNameFrom(chests.mSeeds[slot], view.senderLabel->FontSize()));
}

/// Routines run after the updates, so this paints over the slot's own colour for as long as it lasts.
Routine GiftChests::FlickerColor(int slot)
{
    int frame = 0;
    for (float elapsed = 0; elapsed < arrivalSeconds; elapsed += Time::Delta()) {
        // Each 16th frame is black, and the picture grows from clear to solid: half the time gives
        // an alpha of 0.5. The colour is read anew each frame, so it follows a slot that is
        // emptied meanwhile.
        const Color color = ++frame % flickerFrames == 0 ? Color::black : ColorOf(slot);
        slots[slot].button->GetImage().SetColor(color.WithAlpha(elapsed / arrivalSeconds));
        co_await NextFrame();
    }
}

void GiftChests::GenFromOpenedChest(int slot)
{
    if (StateOf(slot) != Opened)
        return;
    // Spending a single permission turns the chest back to Locked, so a second press does nothing.
    // The stock's name is passed on because TakeGift needs it to find the slot again.
    GameController::giftTimer->AddPermissionNum(StockName(slot), -1);
    DailyPlay::Instance->PressNoneSelected();
    AudioManager::PlaySE("bgm_coinin_2");
    GameController::generateUniv->GenerateAfterResult(chests.mSeeds[slot].seed, StockName(slot));
}

MementoSeed GiftChests::TakeGift(GiftName stock)
{
    const int slot = static_cast<int>(stock) - static_cast<int>(GiftName::ChestSlot0);
    if (slot < 0 || slot >= slotCount)
        return {};
    MementoSeed gift = std::exchange(chests.mSeeds[slot], {});
    chests.states[slot] = Empty;
    SaveChests();
    return gift;
}

void GiftChests::BuyChest(int slot)
{
    // The state is tested first, so nothing is paid for an empty or opened slot. The price is the
    // one that UpdateSlot last put on the tag.
    if (StateOf(slot) != Locked || !slots[slot].priceTag->PayPriceWithResult())
        return;
    GameController::giftTimer->SetPermissionNum(StockName(slot), 1);
    ++GameController::stats.openedGiftBoxes;
    GameController::Save();
    AudioManager::PlaySE("se_kachi_1");
    Caption::Instance->Display(LanguageManager::Get(WORD_KEY::cc_unlocked) + "\n" +
                                   LanguageManager::Get(WORD_KEY::main_Giftbox),
                               unlockedCaptionFT * GameController::FadeTime());
}

void GiftChests::DeleteChest(int slot)
{
    AudioManager::PlaySE("beep_5");
    TakeGift(StockName(slot));
}

void GiftChests::LoadChests()
{
    chests = Preferences::GetRecord<ChestSlot>(CHESTS_KEY).value_or(ChestSlot{});
    for (MementoSeed& gift : chests.mSeeds) {
        // A seed out of range blanks its own slot and leaves the other chests alone. The stored
        // states are not corrected here; the next UpdateSlot brings them in line.
        if (gift.seed < 0 || gift.seed > Balance::MAX_EVENT_UNIV_ID)
            gift = {};
        gift.Repair();
    }
}

} // namespace outgrow
