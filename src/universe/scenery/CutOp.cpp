/*
 * Runs one backdrop from its birth to its handover. `Start` places it, spawns the scenery and
 * starts routines that watch the zone's progress and the boss. In each frame `Update` corrects the
 * scale, then `LateUpdate` scrolls and drifts what is spawned. On destruction, pieces meant for
 * the next backdrop go into the shared `CutTable::luggageTrInLocker`, and the `Start` of the next
 * one adopts them.
 */
#include "universe/scenery/CutOp.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/ProgressIndicator.h"
#include "universe/Ruler.h"
#include "universe/scenery/CutTransition.h"

namespace outgrow {
namespace {

constexpr StageBoundary stage = BattleState::stageBoundary;
constexpr float SCALE_MAG_LOWER_LIM = 0.1f;
constexpr float battleScrollSpeed = 0.4f;
/// Between battles the scenery winds back quickly.
constexpr float menuScrollSpeed = 4;
/// How far a drifting object goes beyond the stage, in its own lengths.
constexpr float wrapMargin = 3;
constexpr float darkeningOverZone = 0.5f;
constexpr float lowestBrightness = 0.75f;

float ZoneProgress()
{
    return ProgressIndicator::metaSectorProgressValue_MSec;
}

bool IsInBattle()
{
    return GameController::gameState == GAME_STATE::Battle;
}

// The target is worked out afresh from the starting place, so no error adds up. On a stage 20
// high, progress 0.5 and ratio 1 aim 10 below the start. A negative ratio scrolls upwards, hence
// `std::abs` for the speed.
void Scroll(const BgObject& object)
{
    Vec3 position = object.spawnParent->Position();
    const float target =
        object.initSpawnWorldPos.z - ZoneProgress() * object.scrollScreenRatio * (stage.top - stage.bottom);
    const float speed = (IsInBattle() ? battleScrollSpeed : menuScrollSpeed) * std::abs(object.scrollScreenRatio);
    position.z = MoveTowards(position.z, target, speed * Time::Delta());
    object.spawnParent->SetPosition(position);
}

void Drift(const BgObject& object)
{
    Vec3 position = object.spawned->Position();
    position.x += object.horizontalVelocity * Time::Delta() * object.spawned->WorldScale().x;
    // With the stage's right side at 5 and a length of 2, the edge is 11. An object drifting right
    // reappears at -11 and moves inwards from there.
    const float edge = stage.right + wrapMargin * object.horizontalLength;
    if (std::abs(position.x) >= edge)
        position.x = edge * Sign(-object.horizontalVelocity);
    object.spawned->SetPosition(position);
}

template <class Visit>
void ForEachFadingRenderer(const std::vector<BgObject>& objects, Visit visit)
{
    for (const BgObject& object : objects) {
        if (!object.isFading)
            continue;
        for (const Ref<Renderer>& renderer : object.rndrs) {
            // The scenery can be destroyed while its renderers are still listed.
            if (renderer)
                visit(*renderer);
        }
    }
}

void DarkenPicWithGameProgress(Renderer& renderer)
{
    // Progress 0.3 gives 0.85, and from 0.5 on the brightness stays at 0.75. The alpha is put back
    // so that translucent pieces remain so.
    const float brightness = std::max(1 - darkeningOverZone * ZoneProgress(), lowestBrightness);
    Material& material = renderer.OwnMaterial();
    for (Color* color : {&material.color, &material.glowColor})
        *color = UtilityTool::SetHSVColor_SaturationBrightness(*color, -1, brightness).WithAlpha(color->a);
}

} // namespace

REGISTER_COMPONENT(CutOp);

void CutOp::Start()
{
    bornMetasector = GameController::CurrentZoneIndex();
    // Must come first, as it would undo the scale and position set below.
    UtilityTool::ResetTransformLocal(Owner());
    Owner().SetLocalScale(initScale);
    Owner().SetPosition(SectorRing::pivotPosition);
    Ruler::Instance->InitializeFriendWeaponUI();
    SpawnBgs();
    ReceiveLuggage();
}

void CutOp::SpawnBgs()
{
    for (size_t i = 0; i < bgObjects.size(); ++i) {
        if (bgObjects[i].invokingProgressPoint != 0)
            Run(ManageInvokingBgObject(i));
        else
            SpawnBgObject(bgObjects[i]);
    }
    Run(ManageFadingObjects());
    if (transitionBgObj.bgPrefab)
        Run(ManageTransitionObj());
}

Routine CutOp::ManageInvokingBgObject(size_t index)
{
    // The routine keeps this reference across frames, so `bgObjects` must not be resized while it
    // runs.
    for (BgObject& object = bgObjects[index];; co_await NextFrame()) {
        const bool isDue = ZoneProgress() > object.invokingProgressPoint;
        if (object.isOneShot) {
            // Storing `isDue` in each frame makes the spawn happen only on the change from not due
            // to due. When the progress falls back, the object is armed for the next battle.
            if (!std::exchange(object.isAlreadyShotInThisBattle, isDue) && isDue)
                SpawnBgObject(object);
        } else if (!isDue) {
            // Winding back past the point removes the piece, and it is spawned anew when the point
            // is passed again.
            Destroy(object.spawned);
        } else if (!object.spawned) {
            SpawnBgObject(object);
        }
    }
}

Routine CutOp::ManageFadingObjects()
{
    for (bool isDimmed = false;; co_await NextFrame()) {
        // Paused while the boss dies, because it writes the same colour as the fade to black and
        // would override it.
        if (!GameController::isBossInDestruction)
            ForEachFadingRenderer(bgObjects, DarkenPicWithGameProgress);
        const bool shouldDim = IsInBattle() && GameController::isBossInDestruction;
        // Fades only when the state flips; otherwise a new tween would start in each frame.
        if (std::exchange(isDimmed, shouldDim) != shouldDim)
            FadeToTargetColor(shouldDim ? Color::black : Color::white);
    }
}

void CutOp::FadeToTargetColor(Color color)
{
    ForEachFadingRenderer(bgObjects, [color](Renderer& renderer) {
        Color& shown = renderer.OwnMaterial().color;
        Tweens::Field(renderer, shown, color.WithAlpha(shown.a), GameController::FadeTime());
    });
}

Routine CutOp::ManageTransitionObj()
{
    // Happens once in the backdrop's life. The piece is kept outside `bgObjects`, so it is neither
    // scrolled nor handed on.
    co_await Until([] { return GameController::isBossInDestruction; });
    cutTransitionObj = Scene::Create("cutTransitionObj");
    cutTransitionObj->Add<CutTransition>();
    SpawnBgObject(transitionBgObj);
    transitionBgObj.spawned->SetParent(cutTransitionObj.Get());
}

void CutOp::Update()
{
    if (objsToBeKilledOnEnd && GameController::isBossInDestruction && objsToBeKilledOnEnd->Parent() != &Owner())
        objsToBeKilledOnEnd->SetParent(&Owner());
    UpdateLocalScale();
}

void CutOp::UpdateLocalScale()
{
    // A battle that starts in an earlier zone would blow this one up as it goes.
    if (bornMetasector > GameController::CurrentZoneIndex() && !cutTransitionObj) {
        // Dividing by the root's scale holds the world size still while the root changes: a
        // `scaleMag` of 0.5 under a root of 0.25 gives a local scale of 2.
        Owner().SetLocalScale(scaleMag / Owner().Root().WorldScale().x);
        return;
    }
    if (!isScaleSetUpFinished)
        Owner().SetLocalScale(initScale);
    const float worldScale = Owner().WorldScale().x;
    // A world scale of 0.05 doubles the local scale to reach 0.1. Zero is left out, as it would be
    // divided by.
    if (worldScale > 0 && worldScale < SCALE_MAG_LOWER_LIM)
        Owner().SetLocalScale(Owner().LocalScale() * (SCALE_MAG_LOWER_LIM / worldScale));
    scaleMag = Owner().WorldScale().x;
}

void CutOp::LateUpdate()
{
    // One-shots are left to themselves and children follow their carrier. `Scroll` moves the
    // parent and `Drift` the spawned object, so the two do not disturb each other.
    for (const BgObject& object : bgObjects) {
        if (object.isOneShot || object.isChildBgObj || !object.spawned)
            continue;
        Scroll(object);
        if (object.horizontalVelocity != 0)
            Drift(object);
    }
}

void CutOp::OnDestroy()
{
    for (const BgObject& object : bgObjects) {
        if (object.isDeliveredToNextMsec && object.spawnParent) {
            // Detached first, so that it does not go down with this backdrop.
            object.spawnParent->SetParent(nullptr);
            CutTable::luggageTrInLocker.push_back(object.spawnParent);
        }
    }
    Destroy(objsToBeKilledOnEnd);
}

void CutOp::ReceiveLuggage()
{
    // The exchange empties the locker, so each piece is adopted once. Pieces destroyed in the
    // meantime are skipped.
    for (const Ref<Object>& luggage : std::exchange(CutTable::luggageTrInLocker, {})) {
        if (luggage)
            luggage->SetParent(&Owner());
    }
}

} // namespace outgrow
