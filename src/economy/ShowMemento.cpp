/*
 * Generates the memento of an uncleared universe, places it in front of the interface and opens a
 * caption about it. In prophecy mode `Update` opens it after a long touch in the coin centre,
 * provided the prophecy has been bought; `Display` can also be called directly. The memento's life
 * is tied to the caption: once no caption is displayed, the next `Update` disposes of it.
 */
#include "economy/ShowMemento.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "economy/shop/ShopLedger.h"
#include "game/GameController.h"
#include "story/Caption.h"
#include "story/help/ReportWhenPointerIsOnButton.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr float longTouchSeconds = 0.5f;
const Vec3 previewPosition{0, 5, 9};
constexpr float previewScale = 2.6f;
// The message leaves room for the memento at the top of its box, which is drawn over the other 3D objects.
constexpr std::string_view previewLayer = "Over_Caption";

std::string ZoneText(int goalIndex)
{
    // Indices count from 0 and zones from 1, so index 4 reads "Zone 5".
    return fmt::format("<color=white>[Zone {}]</color>", goalIndex + 1);
}

std::string ProphecyCaption(const Memento& memento)
{
    using namespace UtilityTool;
    // Needs a memento with at least one perk, as `front` on an empty list is undefined.
    const PerkType perk = memento.perks.front().type;
    // A perk of which the player has none yet gets a different colour from one already held.
    const bool isNewPerk = GameController::totalPerks[perk] == 0;
    return fmt::format(
        "{}\n<i>{}\n{}</i>", GetColorConvertedString(memento.myName, "#" + ColorName::Orange.ToHex().substr(0, 6)),
        GetColorConvertedString(PerkModel::GetPerkName(perk), isNewPerk ? strAchivementYellow : strNameCyanBlue),
        ZoneText(GameController::goalMetasectorIndex_Univ));
}

std::string BookmarkCaption(const Memento& memento)
{
    const Bookmark& mark = GameController::gameProgress.bookMark;
    const TimeSpan time = TimeSpan::FromSeconds(mark.battleTime_Univ);
    // Total hours rather than the hour of the day, so a long battle time isn't cut at 24. 3725
    // seconds read "1h 2m 5s", and below an hour the hours are left out.
    const int hours = ToInt(time.TotalHours());
    return fmt::format("{}: {}{}m {}s\n\n{}{}: {}\n<i>\n{}</i>", LanguageManager::Get(WORD_KEY::_battleTime),
                       hours > 0 ? fmt::format("{}h ", hours) : "", time.Minutes(), time.Seconds(),
                       LanguageManager::Get(WORD_KEY::ch_Earned), UtilityTool::fundString,
                       FormatNumber::NumberNamedText(mark.earnedFund), ZoneText(memento.goalMetaSector));
}

} // namespace

REGISTER_COMPONENT(ShowMemento);

void ShowMemento::Start()
{
    if (mode == MODE::Prophecy)
        reporter = Owner().Add<ReportWhenPointerIsOnButton>();
}

void ShowMemento::Update()
{
    if (!Caption::Instance->IsDisplaying())
        DisposeMemento();
    // Also keeps `reporter` from being used in the other modes, for which `Start` adds none. The
    // mode must thus be set before `Start`.
    if (mode != MODE::Prophecy || GameController::gameState != GAME_STATE::CoinCenter)
        return;

    // Lifting the finger starts the count again from 0.
    touchSeconds = reporter->isFingerOn ? touchSeconds + Time::Delta() : 0;
    if (touchSeconds > longTouchSeconds && ShopLedger::IsPurchased(ShopItem::OnceInUniv_Prophecy_Memento))
        Display();
}

void ShowMemento::Display()
{
    // While the finger stays down, `Update` calls this every frame, and the test makes the repeats
    // harmless.
    if (IsDisplaying() || mode == MODE::None)
        return;
    const bool isProphecy = mode == MODE::Prophecy;
    memento = MementoModel::GenerateMementoFrom(MementoSeed{
        .seed = isProphecy ? GameController::universeNumber_Univ : GameController::gameProgress.bookMark.univNumber});

    Object& body = *memento->body;
    body.name = "showingMemento_" + body.name;
    body.SetLocalScale(previewScale);
    UtilityTool::SetUpAsUIObj(body, previewPosition);
    UtilityTool::SetLayerRecursively(body, Layer::Named(previewLayer));
    AudioManager::PlaySE("jingle_item03");
    // The caption has to open in the same call, or the next `Update` would find none displayed and
    // dispose of the memento.
    Caption::Instance->Display("\n\n" + (isProphecy ? ProphecyCaption(*memento) : BookmarkCaption(*memento)));
}

void ShowMemento::DisposeMemento()
{
    if (memento)
        memento->Dispose();
    // Emptying the optional makes `IsDisplaying` false and lets `Update` and `OnDisable` call this
    // repeatedly without disposing twice.
    memento.reset();
}

} // namespace outgrow
