/*
 * Carries a dropped item from arming to pickup or loss. Initialize settles the kind, sets its
 * course and dresses it; from then on Update measures the gap to the ship and collects, ends or
 * moves the item. Collect applies the effect and then calls End, which disables the object, and
 * OnDisable undoes the door count and the sign board. A door also runs the coroutine UnlockDoor,
 * which shares isTouchingTarget, lifeTime and unlockWait with Update.
 */
#include "battle/Items.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "battle/PowIcon.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "core/components/SimpleRotater.h"
#include "enemies/EnemyModifier.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "story/CoverScreen.h"
#include "universe/CleanSectorAfterBattle.h"

namespace outgrow {

REGISTER_COMPONENT(Items);

namespace {

constexpr float initLifeTime = 16;
constexpr float blinkingLifeTime = 4;
constexpr float iconLifeFT = 2;
constexpr float bodyShade = 0.75f;
constexpr float getDistance = 1;
/// The smallest scale in the world.
constexpr float sizeMagLowLim = 0.25f;
constexpr float lostBelowStage = 2;

const Vec3 downward{0, 0, -2};
constexpr float accel = 2;
/// The share of the way to the ship that a homing item covers in a second.
constexpr float homingRate = 1;
constexpr float demoHomingRate = 5;
constexpr float carryOverGrowthPerFrame = 1.01f;
constexpr float carryOverScale = 2;

const Vec3 doorDrift{0, 0, 0.25f};
constexpr float doorLifeTime = initLifeTime / 2;
constexpr float unlockDuration = 1;
constexpr float awakeDoorScale = 0.1f;

} // namespace

bool Items::IsSpawnerEnoughSize(float scale)
{
    return Random::Float(0.4f, 1) * sizeMagLowLim < scale;
}

bool Items::IsBossEnoughSize(float scale)
{
    return scale > 0.5f * EnemyModifier::bossBodyScaleMag;
}

Ref<PowIcon> Items::GeneratePowUpIconOnTarget(ItemType kind, Object& parent, bool isLoop)
{
    const auto icon = PrefabAtlas::SpawnWithParent<PowIcon>(parent, CoinsTag::powIcon);
    if (!icon)
        return {};
    icon->Owner().SetLocalPosition(PlayerController::iconPos);
    icon->Owner().SetLocalRotation({});
    icon->Initialize(kind, true, iconLifeFT * GameController::FadeTime(), isLoop);
    return icon;
}

void Items::Awake()
{
    meshRndrrs = Owner().GetAllInChildren<Renderer>();
}

// The item stays hidden until Initialize dresses it, because a reused one still has its former
// kind and colour.
void Items::OnEnable()
{
    lifeTime = initLifeTime;
    Owner().SetLocalRotation({});
    SetVisible(false);
}

// An item may also go with its sector, so what it must undo is undone here and not in `End`.
void Items::OnDisable()
{
    // Clearing the flag in the same step lowers the door count once per armed door. The flag is
    // tested first because itemType keeps its value from an earlier use.
    if (std::exchange(isInitialized, false) && IsDoor())
        CloseDoor();
    if (const auto icon = std::exchange(mySignBoardPowIcon, {}))
        icon->Dispose();
}

void Items::SetVisible(bool isVisible)
{
    for (const Ref<Renderer>& renderer : meshRndrrs)
        renderer->SetEnabled(isVisible);
}

void Items::Initialize(ItemType kind, double score)
{
    // This must be asked before openedDoorNum is raised below, so that a door cannot mistake
    // itself for an earlier one.
    const bool isSecondDoor = kind == ItemType::Door && BattleManager::Instance->IsExitDoorOpen();
    itemType = isSecondDoor || kind == ItemType::None ? SelectRandomItem() : kind;
    giveScore = score;
    isInitialized = true;
    isTouchingTarget = false;
    velocity = IsDoor() ? doorDrift : downward;
    Dress();

    if (IsFundItem())
        ++GameController::univProgress.spawnedFundItemNum_Univ;
    // This follows Dress, which sets the scale and makes the sign board that SetInBed then
    // changes. The door starts asleep, and UpdateDoor wakes it once nothing holds it back.
    if (IsDoor()) {
        lifeTime = doorLifeTime;
        ++BattleManager::Instance->openedDoorNum;
        Run(UnlockDoor());
        SetInBed(true);
    }
}

void Items::Dress()
{
    Object& item = Owner();
    SetVisible(true);
    // The two gifts are their own pictures, and keep their size whatever their sector's. The kinds after them wear
    // a frame instead of a sign, and announce themselves only when they are taken.
    const bool isGift = itemType == ItemType::GiftAd || itemType == ItemType::CoinShopRenewal;
    if (itemType < ItemType::GiftAd)
        mySignBoardPowIcon = GeneratePowUpIconOnTarget(itemType, item, true);
    // Dividing by the world scale cancels the parent's. Under a parent of scale 0.5, a gift of
    // local scale 1 gets local scale 2 and so appears at 1. Other kinds take local scale 1 and
    // follow their parent.
    item.SetLocalScale(isGift ? item.LocalScale() / item.WorldScale().x : Vec3(1));
    meshRndrrs.front()->OwnMaterial().color = UtilityTool::GetItemColor(itemType) * bodyShade;

    if (IsCarryOverItem(itemType)) {
        if (const auto frame =
                PrefabAtlas::SpawnWithParent<CleanSectorAfterBattle>(item, CoinsTag::itemCarryOverFrame)) {
            UtilityTool::ResetTransformLocal(frame->Owner());
            frame->toBeKilled = {frame->Owner()};
        }
    }
    if (rotater)
        rotater->SetEnabled(IsFundItem());
    if (!IsFundItem())
        item.SetLocalRotation({});
}

void Items::Update()
{
    // OnDisable clears the flag, so a template with a preset kind arms itself again after each
    // reuse.
    if (!isInitialized && presetType != ItemType::None)
        Initialize(presetType, 0);
    if (!isInitialized)
        return;

    if (GameController::gameState == GAME_STATE::MainMenu || BattleManager::HasKilledLastBoss()) {
        // The player had no chance to miss it.
        if (IsFundItem())
            --GameController::univProgress.spawnedFundItemNum_Univ;
        return End();
    }
    if (GameController::isBossInDestruction && Owner().Parent())
        Owner().SetParent(nullptr);
    if (IsDoor()) {
        UpdateDoor();
        // A sleeping door stops here: its life does not run down, and it neither moves nor can be
        // collected.
        if (isSleeping)
            return;
    }

    // Height is dropped, so contact is judged in the plane of the stage.
    const Vec3 toTargetVector = (GameController::player->Position() - Owner().Position()) * Vec3(1, 0, 1);
    isTouchingTarget = glm::length(toTargetVector) < getDistance;
    // Life stands still during contact, so a door cannot expire while the ship is unlocking it.
    if (!isTouchingTarget)
        lifeTime -= Time::Delta();
    if (isTouchingTarget && (!IsDoor() || hasUnlockedDoor))
        return Collect();
    if (IsLost())
        return End();

    if (!isTouchingTarget)
        Move(toTargetVector);
    if (lifeTime < blinkingLifeTime && mySignBoardPowIcon)
        mySignBoardPowIcon->Blink();
}

bool Items::IsLost() const
{
    const bool hasFallenOff = Owner().Position().z < GameController::stageBoundary.bottom - lostBelowStage;
    // Kinds above GiftAd survive a fall below the stage and are lost through time alone.
    return (hasFallenOff && itemType <= ItemType::GiftAd) || (lifeTime < 0 && !isTouchingTarget);
}

void Items::Move(Vec3 toTargetVector)
{
    Object& item = Owner();
    // Enlarges a tiny item to the smallest world scale: at world scale 0.1 the local scale is
    // multiplied by 2.5.
    if (const float scale = item.WorldScale().x; scale > 0 && scale < sizeMagLowLim)
        item.SetLocalScale(item.LocalScale() * (sizeMagLowLim / scale));
    item.Move(velocity * Time::Delta());
    if (IsDoor())
        return;

    const float distance = glm::length(toTargetVector);
    // Move runs only without contact, so the distance is at least 1 and the division below is
    // sound. With a drawn ship scale of 4 and a distance of 2, pull is 2 and the velocity gains 4
    // units per second each second.
    if (distance < Clamp<float>(GameController::realPlayerScaleMag, 1, 10)) {
        const float pull = Clamp(GameController::playerScaleMagOnDraw.Get() / distance, 0.5f, 5);
        velocity += Normalized(toTargetVector) * (accel * pull * Time::Delta());
    }
    if (IsBoosterItem(itemType) || IsCarryOverItem(itemType)) {
        const float rate = DemoBattle::IsPlaying() ? demoHomingRate : homingRate;
        item.Move((GameController::player->Position() - item.Position()) * (rate * Time::Delta()));
    }
    // Growth is counted in frames, not seconds: from scale 1 it takes about 70 frames to reach the
    // limit of 2.
    if (IsCarryOverItem(itemType))
        item.SetLocalScale(std::min(item.LocalScale().x * carryOverGrowthPerFrame, carryOverScale));
}

// The effect comes before End, because End disables the item and with it closes a door.
void Items::Collect()
{
    GameController::CreditPickUp(giveScore);
    if (IsFundItem())
        ++GameController::univProgress.collectedFundItemNum_Univ;
    UseItem();
    End();
}

void Items::End()
{
    Owner().SetActive(false);
    // It has a frame that no other kind should inherit.
    if (IsCarryOverItem(itemType))
        Destroy(Owner());
}

Routine Items::UnlockDoor()
{
    hasUnlockedDoor = false;
    unlockWait = 0;
    while (lifeTime > 0) {
        // Breaking contact sets the wait back to zero, so separate touches do not add up.
        unlockWait = isTouchingTarget ? unlockWait + Time::Delta() : 0;
        if (unlockWait > unlockDuration) {
            hasUnlockedDoor = true;
            AudioManager::PlaySE("se_kachi_1");
            co_return;
        }
        co_await NextFrame();
    }
}

void Items::UpdateDoor()
{
    const bool shouldSleep =
        GameController::isBossInDestruction || CoverScreen::Instance->IsShowing() || DemoBattle::IsPlaying();
    // SetInBed writes the scale, so calling it on every frame would undo the enlargement that Move
    // gives to an awake door.
    if (shouldSleep != isSleeping)
        SetInBed(shouldSleep);

    Image& gauge = *BattleManager::Instance->openingDoorUiImage;
    gauge.SetEnabled(isTouchingTarget);
    if (isTouchingTarget) {
        gauge.Owner().SetPosition(Owner().Position());
        gauge.SetFill(unlockWait / unlockDuration);
    }
}

void Items::SetInBed(bool shouldSleep)
{
    isSleeping = shouldSleep;
    if (mySignBoardPowIcon)
        mySignBoardPowIcon->SetVisible(!shouldSleep);
    Owner().SetLocalScale(shouldSleep ? 1 : awakeDoorScale);
}

// The gauge is hidden here because a closed door no longer runs UpdateDoor, which would otherwise
// do it.
void Items::CloseDoor()
{
    BattleManager& battle = *BattleManager::Instance;
    battle.openedDoorNum = std::max(battle.openedDoorNum - 1, 0);
    battle.RestartBuildingDoorAfterClosing();
    battle.openingDoorUiImage->SetEnabled(false);
}

} // namespace outgrow
