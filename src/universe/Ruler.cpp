/*
 * Shows a measuring bar while a battle is prepared, and slides a banner down the canvas when a
 * battle starts or its zone changes. Update drives both: it refreshes the bar each frame and, in
 * battle, starts the banner's routine when the zone differs from the last one seen. The two halves
 * share prevMetasecIndex, so a change is acted on once. The banner's tweens run under one id and
 * can outlive its routine, so ending it fully takes both a stop and a kill.
 */
#include "universe/Ruler.h"

#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "text/Dics.h"
#include "universe/scenery/RulerUnits.h"

namespace outgrow {
namespace {

// Heights of the banner, from the middle of the canvas.
constexpr float milestoneHiddenY = 600;
constexpr float milestoneStartY = 440;
constexpr float defaultMilestonePauseY = 200;
constexpr float lowestMilestonePauseY = -300;
constexpr float milestoneEndY = -460;

/// From the banner's entry until it leaves, if the ship has not passed it by then. Each slide takes half as long.
constexpr float milestoneFT = 8;
constexpr float shipArrivalMargin = 2;
constexpr float milestoneLineAlpha = 0.75f;
constexpr auto milestoneTweenId = "milestoneAnim";

Color MilestoneLineColor()
{
    return UtilityTool::GetDifficultyColor(GameController::Difficulty_Msec()).WithAlpha(milestoneLineAlpha);
}

/// The demo battle borrows a later zone's scenery.
int ShownZone(int zone)
{
    return DemoBattle::IsPlaying() ? DemoBattle::bgMsecIndex : zone;
}

void SetHeight(Object& banner, float y)
{
    const Vec3 position = banner.LocalPosition();
    banner.SetLocalPosition({position.x, y, position.z});
}

} // namespace

REGISTER_COMPONENT(Ruler);

void Ruler::Awake()
{
    Instance = this;
    label->SetColor(UtilityTool::flavorFontIvory);
}

void Ruler::Start()
{
    milestoneCanvasGroup->SetAlpha(0);
    InitializeFriendWeaponUI();
    UtilityTool::SetCanvasGroup(rulerCnvsGrp, false);
}

void Ruler::Update()
{
    UpdateRuler();
    const int zone = GameController::CurrentZoneIndex();
    if (GameController::gameState == GAME_STATE::Battle && std::exchange(prevMetasecIndex, zone) != zone) {
        milestone.Stop();
        milestone = Run(ShowMilestone(zone));
    }
}

void Ruler::OnStartBattle()
{
    // Recording the zone here keeps the next Update from taking it for a new one and starting the
    // banner a second time.
    prevMetasecIndex = GameController::CurrentZoneIndex();
    milestone.Stop();
    milestone = Run(ShowMilestone(prevMetasecIndex));
}

void Ruler::OnExitBattle()
{
    // The routine ends as soon as it has begun the closing slide, so from then on only the kill by
    // id can end that slide.
    milestone.Stop();
    Tweens::Kill(milestoneTweenId);
    milestoneCanvasGroup->SetAlpha(0);
    SelectRulerFor(GameController::CurrentZoneIndex());
}

void Ruler::ApplyCurrentLanguage()
{
    if (Instance && Instance->usingRuler_Msec)
        Instance->label->SetText(Instance->usingRuler_Msec->Caption());
}

void Ruler::SelectRulerFor(int zone)
{
    // The real zone is stored, not the shown one. It is compared with the real zone later, so a
    // borrowed index would look like a change.
    prevMetasecIndex = zone;
    usingRuler_Msec = &RulerUnits::PRNG_For(ShownZone(zone), GameController::stats.numberOfBattles);
    ApplyCurrentLanguage();
}

void Ruler::UpdateRuler()
{
    const bool isShown = PrepareBattle::IsPreparingBattle() &&
                         GameController::gameProgress.tutorial == TutorialProgress::Finished &&
                         PrepareBattle::Instance->prepareState == PrepareBattle::PREPARE_STATE::PowUp;
    if (isShown != rulerCnvsGrp->IsInteractable())
        UtilityTool::SetCanvasGroup(rulerCnvsGrp, isShown);
    if (!isShown)
        return;

    const int zone = GameController::CurrentZoneIndex();
    if (zone != prevMetasecIndex || !usingRuler_Msec)
        SelectRulerFor(zone);
    // An odd zone shares its things with the next, in which they look smaller.
    const float zoneFactor = zone % 2 == 1 ? Balance::SIZE_UP_PER_ZONE : 1;
    const auto adjuster = static_cast<float>(GameController::univProgress.sectorScaleMagAdjuster_Univ);
    // Only x is stretched: in an even zone with an adjuster of 1.1, a significand of 2 gives a bar
    // 2.2 units long.
    img->SetLocalScale({zoneFactor * adjuster * usingRuler_Msec->significand, 1, 1});
}

float Ruler::GetMilestonePauseY(float shipScale)
{
    // The distance to the end height is divided by the ship's scale: 1 or less gives 200, 2 gives
    // -460 + 660 / 2 = -130, and 5 would give -328 but is held at -300. That floor lies above the
    // end height, so the exit still moves down.
    const float height = milestoneEndY + (defaultMilestonePauseY - milestoneEndY) / std::max(shipScale, 1.0f);
    return std::max(height, lowestMilestonePauseY);
}

Routine Ruler::ShowMilestone(int zone)
{
    const float slideTime = milestoneFT * GameController::FadeTime() / 2;
    const Ref<Object> banner = milestoneCanvasGroup->Owner();
    const Ref<Object> ship = GameController::player;
    // An earlier banner's closing slide would otherwise go on moving and fading this one.
    Tweens::Kill(milestoneTweenId);
    SetHeight(*banner, milestoneHiddenY);
    co_await Until([ship] { return UtilityTool::IsInBoundary(ship->Position(), shipArrivalMargin); });
    co_await While([] { return GameController::isAnySectorChangingScale; });

    WriteMilestone(ShownZone(zone));
    SetHeight(*banner, milestoneStartY);
    // The wait after the slide keeps the sequence playing, so when it stops by itself the banner
    // has also stood still for its time.
    const Tween entry = Tweens::NewSequence(this)
                            .Then(Tweens::MoveLocal(banner, Along::Y,
                                                    GetMilestonePauseY(GameController::realPlayerScaleMag), slideTime))
                            .Wait(slideTime)
                            .SetId(milestoneTweenId);
    // The banner's centre is read afresh each frame, because the ship may cross it while it is
    // still sliding in.
    co_await Until([=] {
        const bool hasCrossed = ship->Position().z > banner->Require<Rect>().WorldCenter().z;
        return hasCrossed || !entry.IsPlaying() || GameController::isBossInDestruction;
    });

    entry.Kill();
    Tweens::NewSequence(this)
        .Then(Tweens::MoveLocal(banner, Along::Y, milestoneEndY, slideTime))
        .With(Tweens::Fade(milestoneCanvasGroup, 0, slideTime))
        .SetId(milestoneTweenId);
}

void Ruler::WriteMilestone(int zone)
{
    milestoneLabel->SetText(Dics::MetasectorName(zone));
    mileFlavorLabel->SetText(Dics::MetasectorFlavor(zone));
    mileStoneLine->SetColor(MilestoneLineColor());
    milestoneCanvasGroup->SetAlpha(1);
}

void Ruler::InitializeFriendWeaponUI()
{
    nextAllySlot = 0;
    for (const AllySlot& slot : allySlots)
        slot.group->SetAlpha(0);
}

void Ruler::AddFriendWeaponUIToMilestoneUI(ShopItem item)
{
    Ruler& ruler = *Instance;
    const int zone = GameController::CurrentZoneIndex();
    if (std::exchange(ruler.zoneOfAllies, zone) != zone)
        ruler.InitializeFriendWeaponUI();
    // An empty slot list throws here, before the modulo below could divide by zero. With three
    // slots the index runs 0, 1, 2, 0, so a fourth ally replaces the first.
    const AllySlot& slot = ruler.allySlots.at(ruler.nextAllySlot);
    slot.group->SetAlpha(1);
    slot.frame->SetColor(MilestoneLineColor());
    slot.icon->SetSprite(CoinShopMenu::Instance->IconOf(item));
    ruler.nextAllySlot = (ruler.nextAllySlot + 1) % ruler.allySlots.size();
}

} // namespace outgrow
