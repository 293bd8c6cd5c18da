/*
 * Plays out what follows a goal boss's fall. GoalReward records the win first and then awaits the
 * other routines in turn: the harpoon lottery before time is slowed, then, in slow motion, the
 * rescue if there is a cage and the memento's show if the universe's seed is new, or else a plain
 * pause. The player's arms stay off from before the first wait until the battle has been broken.
 * HarpoonLottery and PresentMemento destroy their own captions before they return, so the two
 * captions do not overlap.
 */
#include "audio/AudioManager.h"
#include "battle/BusterWeaponStock.h"
#include "core/PrefabAtlas.h"
#include "economy/CoinShopMenu.h"
#include "economy/Inventory.h"
#include "economy/UpgradeItem.h"
#include "enemies/bosses/BossContainer.h"
#include "enemies/bosses/BossDestruct.h"
#include "enemies/bosses/FoundHarpoon.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "results/DailyPlay.h"
#include "story/cuts/Cut_Rescue.h"
#include "story/cuts/GoalPics.h"

namespace outgrow {
namespace {

// Multiplies the time scale in force and does not replace it: a battle running at 2 goes on at
// 0.5.
constexpr float goalRewardTimeScale = 0.25f;
/// In real time: the pause after the goal of a universe whose memento the player has already.
constexpr float repeatClearFT = 8;

/// By the universe's rarity; the rarer ones have none.
constexpr std::array<std::optional<float>, 3> harpoonChances{std::nullopt, 0.3333f, 0.6666f};
constexpr float harpoonCaptionFT = 3;

constexpr float mementoSmallScale = 0.1f;
constexpr float mementoShownScale = 3;
constexpr Vec3 mementoSpin{720};
/// Half the height of the two lines of a reward caption, in canvas units.
constexpr float captionHalfHeight = 36;
/// In world units, between the caption and the grown memento beneath it.
constexpr float mementoCaptionGap = 0.25f;
constexpr Vec3 beneathShip{0, -5, 0};
constexpr float mementoFlightFT = 0.75f;
constexpr float mementoShrinkFT = 0.25f;

// The caller must destroy the object returned. The text takes two lines, such as YOU FIND over
// "HARPOON OF MULTIVERSE", and captionHalfHeight counts on both.
Object& ShowRewardCaption(Vec3 position, std::string_view verb, std::string_view name)
{
    Label& label = GameController::GenerateBattleCaptionUI(position);
    label.SetText(fmt::format("<color=orange>YOU {}</color>\n<i>\"{}\"</i>", verb, name));
    return label.Owner();
}

/// Beneath the caption that names it, so that it hides no word of it as it grows and spins and then flies down to the
/// ship. Whatever way it has turned, the memento reaches no farther from its centre than its bounds' corner.
Vec3 ShownMementoPosition(const Object& body, float captionY)
{
    const Camera& camera = *Camera::Main();
    // The caption's height is in canvas units but the memento stands in world units. With a canvas
    // 1000 tall, a camera 25 high at z 0 and a caption at 400, the ratio is 40 and the caption's
    // lower edge lies at (400 - 36) / 40 = 9.1.
    const float canvasUnitsPerWorldUnit =
        GameController::battleCanvas->Owner().Require<Rect>().Size().y / camera.height;
    const float captionBottom = camera.Owner().Position().z + (captionY - captionHalfHeight) / canvasUnitsPerWorldUnit;
    const Model::Bounds bounds = body.Require<ModelRenderer>().model->RestingBounds();
    // With the same numbers, a model whose bounds' corner is 1 unit out reaches 3 when fully
    // grown, so its centre goes to z = 9.1 - 0.25 - 3 = 5.85.
    const float reach = glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max))) * mementoShownScale;
    Vec3 position = GoalPics::EndPrincessPosition();
    position.z = captionBottom - mementoCaptionGap - reach;
    return position;
}

// Seeding with the universe's number gives one universe the same draw on each call. Rarity 0 holds
// an empty chance and rarity 3 fails the size test. A draw of 0.5 wins at rarity 2 but loses at
// rarity 1.
bool PRNG_HoldsHarpoon()
{
    Random::Seed(GameController::universeNumber_Univ);
    const float draw = Random::Value();
    const int rarity = GameController::Rarity_Univ();
    return rarity < std::ssize(harpoonChances) && harpoonChances[rarity] && draw <= *harpoonChances[rarity];
}

} // namespace

Routine BossDestruct::GoalReward()
{
    // Marked and saved ahead of the first wait, so the kill stays recorded even if the show is cut
    // short.
    GameController::univProgress.isBossKillRewarded[GameController::goalMetasectorIndex_Univ] = true;
    GameController::univProgress.Save();
    DailyPlay::RecordCurrentRunCleared();
    PlayerController::Instance->SetFireArmsActive(false);
    co_await HarpoonLottery();

    GameController::SetTimeScale(GameController::CurrentTimeScale * goalRewardTimeScale);
    AudioManager::Instance->PlayBGM(Bgm::genUniv, GameController::FadeTime(), 0);
    // PresentMemento dereferences the latest seed unchecked, so it may run only after this call
    // has stored one.
    if (GameController::AddNewMementoSeedToPlayerPrefs(GameController::universeNumber_Univ)) {
        if (cage)
            co_await RescuePrincess();
        co_await PresentMemento();
    } else {
        co_await RealSeconds(repeatClearFT * GameController::FadeTime());
    }

    GameController::ResetTimeScale();
    if (DailyPlay::CurrentRunType() != DailyPlay::RunType::CommonFighter)
        UpgradeItem::PRNG_SetItemLevelUpgradePermissions();
    GameController::BreakBattle(false);
    GameController::isFirstTimeAfterGoalReward = true;
    PlayerController::Instance->SetFireArmsActive(true);
}

Routine BossDestruct::HarpoonLottery()
{
    constexpr auto harpoon = BusterWeaponStock::NAME::Harpoon1;
    // PRNG_HoldsHarpoon reseeds the generator, so it is asked only once the shop item is owned. A
    // full stock gives nothing, even on a winning draw.
    if (!CoinShopMenu::IsPurchased(ShopItem::Achieve008_Memento_Rarity1_1) || !PRNG_HoldsHarpoon() ||
        GameController::gameProgress.busterWeaponStocks[static_cast<size_t>(harpoon)] >= Balance::BUSTER_MAX_STOCK_NUM)
        co_return;

    BusterWeaponStock::AddBusterWeaponStock(harpoon, 1);
    AudioManager::PlaySE("jingle_item03");
    if (const auto model = PrefabAtlas::SpawnWithParent({}, BulletsTag::Buster_Harpoon_OnEnemy, Owner().Position(),
                                                        Owner().Rotation()))
        model->Add<FoundHarpoon>();
    const Ref<Object> caption = ShowRewardCaption(textLabelPos, "FIND", "HARPOON OF MULTIVERSE");
    co_await Seconds(harpoonCaptionFT * GameController::FadeTime());
    Destroy(caption);
}

Routine BossDestruct::RescuePrincess()
{
    const Ref<Cut_Rescue> cut = Instantiate(*GameController::cutRescuePrefab).Require<Cut_Rescue>();
    cut->RecieveCage(*cage);
    const RoutineHandle opening = cut->Run(cut->Ienum_VfxOpenCage());
    // Waits for the cut to reach GenerateMemento, not for its end. The other two conditions keep
    // the wait from hanging if the cut is destroyed or its routine finishes first.
    co_await While([=] { return cut && opening.IsRunning() && cut->act != Cut_Rescue::ACT::GenerateMemento; });
    if (cut)
        cut->act = Cut_Rescue::ACT::VoxelPrincessExited;
}

Routine BossDestruct::PresentMemento()
{
    const Memento memento = Inventory::GenerateMementoFrom(*GameController::LatestMementoSeed());
    GameController::ApplyTotalPerksToUniverse();

    const Ref<Object> body = memento.body;
    const Vec3 captionPosition = GoalPics::IsUsingPicSet() ? moe_textLabelPos : textLabelPos;
    body->SetPosition(ShownMementoPosition(*body, captionPosition.y));
    body->SetLocalScale(mementoSmallScale);
    PrefabAtlas::Spawn(VfxTag::vfxLightShock, body->Position());
    const Ref<Object> caption = ShowRewardCaption(captionPosition, "GET", memento.myName);
    AudioManager::PlaySE("jingle_item02");

    const float fadeTime = GameController::FadeTime();
    const Sequence show = Tweens::NewSequence(this)
                              .Then(Tweens::Scale(body, mementoShownScale, fadeTime))
                              .With(Tweens::RotateBy(body, mementoSpin, fadeTime));
    // Read once, before the wait, so the memento flies to where the ship stood then. The show
    // takes 1 + 0.75 + 0.25, or two fade times in all.
    const Vec3 ship = PlayerController::Instance->Owner().Position();
    co_await show.Then(Tweens::Move(body, ship + beneathShip, mementoFlightFT * fadeTime))
        .Then(Tweens::Scale(body, mementoSmallScale, mementoShrinkFT * fadeTime));
    Destroy(caption);
    memento.Dispose();
}

} // namespace outgrow
