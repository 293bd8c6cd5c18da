/*
 * Holds the saved stocks and drives them each frame: the skills' stocks count battle seconds, and
 * the others gain a permission when their interval has passed by the UTC clock. Time spent away is
 * paid for in one go at the start and at each resume after a pause. Buttons are looked up by the
 * stock's number, and a stock can do without one. Changes raise a shared flag, and the late update
 * then writes all the stocks together.
 */
#include "economy/GiftTimer.h"

#include "battle/BattleItemManager.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "services/SendData.h"

namespace outgrow {

REGISTER_COMPONENT(GiftTimer);

namespace {

constexpr auto giftsKey = "GiftTimerNewGiftKey";
/// Where the stocks were kept before they were enciphered.
constexpr auto plainGiftsKey = "giftsKey";

/// In battle and in the coin centre the skills' buttons are written on one frame in thirty.
constexpr int slowRefreshFrames = 30;
// The writes fall on frames 15, 45, 75 and so on.
constexpr int slowRefreshPhase = 15;

/// These keep the record short enough for a mail.
constexpr std::pair<std::string_view, std::string_view> reportAbbreviations[] = {
    {"true", "Tr"},
    {"false", "Fs"},
    {"invervalMin", "_"},
    {"giftLastTimeUTCString", "Last"},
    {"stockedPermissions", "_"},
    {"maxStockedPermissionNum", "_"},
    {"addMaxPerPpLv", "_"},
    {"isOpend", "_"},
    {"isUpdatedInBattle", "_"},
    {"isWaitingUpdate", "_"},
    {"openedMetasectorIndex", "_"},
    {"progressGiftInterval", "_"},
    {"addedProgressGiftNum", "_"},
    {"isProgressGiftTextInitialized", "_"},
    {"pauseStartDateString", "Pause"},
};

/// A launch for every interval spent away; of anything else, one for each doubling of the time away.
int PermissionsForTimeAway(const Gift& gift)
{
    const auto minutesAway = static_cast<float>((DateTime::UtcNow() - gift.LastUsed()).TotalMinutes());
    const int intervals = ToInt(minutesAway / gift.invervalMin);
    // Ten intervals away earn ten launches, but three of anything else, since `ilogb(10)` is 3.
    // One interval earns 0 here, as `AddByTimer` pays for that one. Below 1 the logarithm is
    // skipped, because zero has none.
    const int earned = gift.id == GiftName::StartButton || intervals < 1 ? intervals : std::ilogb(intervals);
    // Negative when the stock lies above its maximum; `Refill` ignores counts below 1.
    return std::min(earned, gift.CurrentMaxPermissionNum() - gift.CurrentPermissions());
}

} // namespace

void GiftTimer::Awake()
{
    // The id is the index, so a second button with the same id replaces the first.
    for (const Ref<GiftObject>& object : Scene::FindAll<GiftObject>(Search::All))
        giftObj.at(static_cast<size_t>(object->id)) = object;
}

void GiftTimer::Start()
{
    // The record is loaded first and the time away paid next, so the item manager starts from
    // stocks that are up to date.
    Load();
    AddLongTimerGifts();
    // The button of a locked stock stays blank after this, since `UpDateGift` returns before
    // showing it.
    for (const Ref<GiftObject>& object : giftObj) {
        if (object)
            object->Clear();
    }
    BattleItemManager::Instance->Initialize_CalledFromGiftTimerStart();
}

void GiftTimer::Update()
{
    UpdateBattleTimer();
    for (Gift& gift : data.gifts)
        UpDateGift(gift);
}

void GiftTimer::LateUpdate()
{
    if (std::exchange(isDirtySaveData, false))
        Save();
}

void GiftTimer::OnApplicationPause(bool isPaused)
{
    // A resume sets this even outside battle, and the next `UpdateBattleTimer` puts it right.
    isBattleTimerActive = !isPaused;
    // The resume that comes with the launch follows no pause: `Start` pays for that time away.
    if (std::exchange(isAway, isPaused) && !isPaused)
        AddLongTimerGifts();
}

bool GiftTimer::AddPermissionNum(GIFT_NAME target, int value)
{
    // False means that nothing was changed: a value of 0, an unknown stock, adding to a full one
    // or taking from an empty one. Taking more than there is still succeeds, as 2 and -5 are
    // clamped to 0.
    const auto gift = std::ranges::find(data.gifts, target, &Gift::id);
    if (value == 0 || gift == data.gifts.end())
        return false;
    const int stock = gift->CurrentPermissions();
    // A stock can lie above its maximum while a daily run has lowered the perks.
    if (value > 0 ? stock >= gift->CurrentMaxPermissionNum() : stock == 0)
        return false;
    SetPermissionNum(target, SaturatedSum(stock, value));
    return true;
}

void GiftTimer::SetPermissionNum(GIFT_NAME target, int value)
{
    Stock(target).SetCurrentPermissions(value);
    isDirtySaveData = true;
}

bool GiftTimer::IsLockOpened(GIFT_NAME target)
{
    // This question has an effect: the first time no lock is found, the stock is marked open for
    // good. A stock without a button counts as unlocked. For a skill it only reports the flag.
    Gift& gift = Stock(target);
    if (gift.isOpend || gift.IsUpdatedInBattle())
        return gift.isOpend;
    if (const Ref<GiftObject> object = ObjectOf(target); object && object->IsLocked())
        return false;

    gift.isOpend = true;
    if (target == GIFT_NAME::PremiumDice || target == GIFT_NAME::UltraDice)
        gift.SetCurrentPermissions(1);
    isDirtySaveData = true;
    return true;
}

void GiftTimer::InitializeSavedUtcDate()
{
    for (Gift& gift : data.gifts)
        gift.SetLastUsed(DateTime::UtcNow());
}

void GiftTimer::SetGiftAdLabelActive(bool isActive) const
{
    // Needs the button and its time label to be linked in the scene.
    ObjectOf(GIFT_NAME::GiftAd)->giftLeftTimeLabel->Owner().SetActive(isActive);
}

void GiftTimer::UpdateBattleTimer()
{
    const bool isInBattle = BattleManager::Instance->IsInBattleNow();
    // Counting seconds does not raise the save flag until an interval is complete, so the end of a
    // battle raises it to keep the part counted so far.
    if (std::exchange(isBattleTimerActive, isInBattle) != isInBattle)
        isDirtySaveData = true;
    if (!isInBattle)
        return;
    for (Gift& gift : data.gifts) {
        if (gift.IsUpdatedInBattle())
            gift.CountBattleTime(Time::Delta());
    }
}

void GiftTimer::UpDateGift(Gift& gift)
{
    if (!IsLockOpened(gift.id))
        return;
    const GAME_STATE state = GameController::gameState;
    if (state == GAME_STATE::Battle || state == GAME_STATE::CoinCenter) {
        const bool isDue = Time::FrameCount() % slowRefreshFrames == slowRefreshPhase;
        // For the clock's stocks this return also puts off the refill. Their interval runs on by
        // date, and is paid after leaving the battle or the coin centre.
        if (!isDue || !gift.IsUpdatedInBattle() || (state == GAME_STATE::Battle && !isBattleTimerActive))
            return;
    }
    if (const Ref<GiftObject> object = ObjectOf(gift.id))
        object->Show(gift);
    if (!gift.IsUpdatedInBattle())
        AddByTimer(gift);
}

void GiftTimer::AddByTimer(Gift& gift)
{
    const DateTime now = DateTime::UtcNow();
    const DateTime lastUsed = gift.LastUsed();
    // However many intervals have passed, one permission is given and the next wait starts now.
    // The date moves even when the stock is full.
    const bool isDue = lastUsed.AddMinutes(gift.invervalMin) < now;
    if (isDue)
        Refill(gift, 1);
    // After the clock has been set back, the wait is one interval and not the whole difference.
    if (isDue || lastUsed > now)
        gift.SetLastUsed(now);
}

void GiftTimer::AddLongTimerGifts()
{
    for (const Gift& gift : data.gifts) {
        if (gift.IsUpdatedInBattle() || !IsLockOpened(gift.id))
            continue;
        // The latest battle must also lie more than an interval back, so an old date on the stock
        // is not enough.
        if (GameController::statLatestBattleDateUTC.AddMinutes(gift.invervalMin) < DateTime::UtcNow())
            Refill(gift, PermissionsForTimeAway(gift));
    }
}

void GiftTimer::Refill(const Gift& gift, int count)
{
    const bool isGiftAd = gift.id == GIFT_NAME::GiftAd;
    if (count < 1 || (isGiftAd && DailyPlay::IsCompetition()))
        return;
    // The count asked for is the count gained: the time away is already cut to the room left, and
    // the timer adds just one.
    if (AddPermissionNum(gift.id, count) && isGiftAd)
        GameController::stats.giftAdByTimer = SaturatedSum(GameController::stats.giftAdByTimer, count);
}

void GiftTimer::Save() const
{
    Preferences::SetRecord(giftsKey, data, Preferences::Form::Enciphered);
}

void GiftTimer::Load()
{
    auto stored = Preferences::GetRecord<GiftsForSave>(giftsKey, Preferences::Form::Enciphered);
    if (!stored) {
        stored = Preferences::GetRecord<GiftsForSave>(plainGiftsKey);
        // Raised even if there is no older record either, so the next late update writes the
        // enciphered form.
        isDirtySaveData = true;
        if (stored)
            Log::Warning("[TimerData Encrypted]");
    }
    for (size_t i = 0; i < data.gifts.size(); ++i) {
        Gift& gift = data.gifts[i];
        // The loop follows the designed stocks: a shorter stored list leaves the rest as designed,
        // and surplus entries are ignored.
        const bool isStored = stored && i < stored->gifts.size();
        if (isStored) {
            // Must come before the copy, while `gift` still holds the design.
            stored->gifts[i].Repair(gift);
            gift = stored->gifts[i];
        }
        gift.isUpdatedInBattle = gift.IsUpdatedInBattle();
        // The parsed date is not stored, so the text has to be read again whatever the record
        // says.
        gift.isNewDate = true;
        // An unreadable date starts a fresh interval now. A stock missing from the record does so
        // without a warning.
        if (!DateTime::FromPackedText(gift.giftLastTimeUTCString)) {
            gift.SetLastUsed(DateTime::UtcNow());
            if (isStored)
                Log::Warning("FIXED");
        }
    }
}

void GiftTimer::ReportData() const
{
    std::string report = ToJson(data);
    for (const auto& [word, abbreviation] : reportAbbreviations) {
        // The search goes on from the replaced spot, and ends because each abbreviation is shorter
        // than its word. Several fields become the same "_", so the report cannot be loaded back
        // as a record.
        for (size_t at = report.find(word); at != std::string::npos; at = report.find(word, at))
            report.replace(at, word.size(), abbreviation);
    }
    SendData::ReceiveBody("GT", report);
}

} // namespace outgrow
