/*
 * Fills one spawn point of a backdrop. The object's fields, the player's purchases and the zone's
 * ghost state decide a spawn case, and the case decides whether a prefab, a shop prop, an actor or
 * nothing is made. The result is then placed, layered and painted, and the object's record is
 * updated along the way. Points that must not follow the sector's scale end up under one separate
 * holder at the ring's pivot.
 */
#include "universe/scenery/CutOp.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/GameController.h"
#include "universe/CharacterAnimator.h"
#include "universe/Ruler.h"

namespace outgrow {
namespace {

using enum CharactersTag;
/// In pairs of one job.
constexpr std::array randomCharacters{chr_AgentMan,     chr_AgentWoman,    chr_chef_man,    chr_chef_woman,
                                      chr_ninja_woman,  chr_njnja_man,     chr_office_man,  chr_office_woman,
                                      chr_police_man,   chr_police_woman,  chr_soldier_man, chr_soldier_woman,
                                      chr_wrestler_man, chr_wrestler_woman};

bool IsGhostZone()
{
    return GameController::ShouldTurnIntoGhost(GameController::CurrentZoneIndex());
}

bool IsOwned(ShopItem item)
{
    return item != ShopItem::None && CoinShopMenu::Instance->IsPurchased(item);
}

/// Where a point of a backdrop would be if that were at scale 1.
Vec3 GetDefaultScreenPos(Vec3 position, float scale)
{
    // The pivot is the fixed point of the scaling, so only the offset from it is divided: a point
    // 6 away at scale 2 belongs 3 away. The scale must not be zero.
    return SectorRing::pivotPosition + (position - SectorRing::pivotPosition) / scale;
}

void Place(BgObject& object)
{
    const Object& point = *object.spawnParent;
    if (object.isOneShot) {
        object.spawned->SetPosition(point.LocalPosition());
        object.spawned->SetLocalScale(point.LocalScale());
        object.spawned->SetRotation(point.Rotation());
    } else {
        UtilityTool::ResetTransformLocal(*object.spawned);
        object.initSpawnWorldPos = point.Position();
    }
    const Layer layer = Layer::Named(NameOf(object.layerEnum));
    if (object.spawned->layer != layer)
        UtilityTool::SetLayerRecursively(*object.spawned, layer);
}

void Paint(BgObject& object, bool isGhosted)
{
    object.rndrs = object.spawned->GetAllInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : object.rndrs) {
        if (isGhosted)
            UtilityTool::SetGlowRendererSaturationZero(*renderer);
        Material& material = renderer->OwnMaterial();
        // Written after the ghost treatment, so where both touch a colour the modified one stays.
        if (object.isModifiedColor)
            material.color = material.glowColor = material.glowTexColor = material.tintColor = object.mainColor;
    }
}

} // namespace

// The order of the tests decides. A rider whose vehicle is not owned is left out first, and
// anything with an animation is a character even in a ghost zone. An owned shop vehicle without a
// rider gives PurchasedVehicle, or GhostedVehicle in a ghost zone.
CutOp::SPAWN_CASE CutOp::KnowSpawnCaseFrom(const BgObject& object)
{
    const bool isRider = object.myVehicle != ShopItem::None;
    if (isRider && !IsOwned(object.myVehicle))
        return SPAWN_CASE::EmptyPlace;
    if (object.anim != ChrAnimsTag::None)
        return SPAWN_CASE::Character;
    const bool isGhost = IsGhostZone();
    if (!object.isCoinShopVehicle)
        return isGhost ? SPAWN_CASE::EmptyPlace : SPAWN_CASE::NoProblem;
    // None counts as not owned, so a shop vehicle with no friendWeapon set leaves its place empty
    // too.
    if (!IsOwned(object.friendWeapon))
        return SPAWN_CASE::EmptyPlace;
    if (!isGhost)
        return SPAWN_CASE::PurchasedVehicle;
    return isRider ? SPAWN_CASE::GhostedWeapon : SPAWN_CASE::GhostedVehicle;
}

void CutOp::SpawnBgObject(BgObject& object)
{
    Object& point = *object.spawnParent;
    const Vec3 pointScale = point.LocalScale();
    // A point already under the holder was converted by an earlier call. Dividing again at scale 2
    // would halve its distance from the pivot once more.
    if (object.isIndependentFromSectorScaler && point.Parent() != objsToBeKilledOnEnd.Get())
        point.SetPosition(GetDefaultScreenPos(point.Position(), Owner().WorldScale().x));

    const SPAWN_CASE spawnCase = KnowSpawnCaseFrom(object);
    if (spawnCase == SPAWN_CASE::PurchasedVehicle || spawnCase == SPAWN_CASE::GhostedVehicle)
        Ruler::AddFriendWeaponUIToMilestoneUI(object.friendWeapon);
    if (object.IsOuterSpaceHero() && spawnCase == SPAWN_CASE::Character)
        Ruler::AddFriendWeaponUIToMilestoneUI(ShopItem::FW_ZoneId10_HeroRobot);

    // The place also stays empty when the pool refuses.
    object.spawned = Create(object, spawnCase);
    // Keeps `spawned` non-null, because Place and Paint dereference it without a test.
    if (!object.spawned)
        object.spawned = Scene::Create("emptyPlace", &point);
    Place(object);
    const bool isGhosted = spawnCase == SPAWN_CASE::GhostedVehicle || spawnCase == SPAWN_CASE::GhostedWeapon;
    if (object.isModifiedColor || object.isFading || isGhosted)
        Paint(object, isGhosted);

    if (object.isIndependentFromSectorScaler) {
        point.SetParent(&UnscaledHolder());
        point.SetLocalScale(pointScale);
    }
}

Ref<Object> CutOp::Create(BgObject& object, SPAWN_CASE spawnCase)
{
    switch (spawnCase) {
    case SPAWN_CASE::EmptyPlace: return {};
    case SPAWN_CASE::NoProblem: return Instantiate(*object.bgPrefab, object.spawnParent.Get());
    case SPAWN_CASE::Character: return GenerateCharacter(object);
    default:
        const Ref<Object> prop = CoinShopMenu::SpawnPropItem(object.spawnParent, object.friendWeapon, true);
        if (prop && spawnCase == SPAWN_CASE::GhostedVehicle)
            PrefabAtlas::SpawnWithParent(prop, VfxTag::vfx_ghostObj, prop->Position());
        return prop;
    }
}

// Overwrites `anim` and `chara` in the record, so an object that is spawned again keeps the
// friend's animation and the person drawn the first time.
Ref<Object> CutOp::GenerateCharacter(BgObject& object)
{
    const bool isGhost = IsGhostZone();
    if (IsOwned(object.friendWeapon)) {
        object.anim = object.friendWeaponAnim;
        Ruler::AddFriendWeaponUIToMilestoneUI(object.friendWeapon);
    } else if (isGhost && !object.IsOuterSpaceHero()) {
        return Scene::Create(fmt::format("omitted_{}", NameOf(object.chara)), object.spawnParent.Get());
    }

    const auto actor = PrefabAtlas::SpawnWithParent<CharacterAnimator>(object.spawnParent, object.anim);
    if (!actor)
        return {};
    // Drawn only once there is an actor, so a refused spawn does not use up a place in the list.
    if (object.chara == CharactersTag::None)
        object.chara = NextRandomCharacter();
    actor->isGhost = isGhost && !object.IsOuterSpaceHero();
    actor->ShowUpActor(object.chara, false, object.IsOuterSpaceHero());
    return actor->Owner();
}

/// A zone's people walk the list from the same pair.
CharactersTag CutOp::NextRandomCharacter()
{
    // While the seed stays the same, each call draws the same firstPair, and randomCharacterNum
    // alone moves the walk on. With firstPair 6 the first two people are entries 12 and 13; then
    // 14 % 14 wraps to entry 0.
    Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
    const int firstPair = Random::Int(0, randomCharacters.size() / 2);
    return randomCharacters[(2 * firstPair + randomCharacterNum++) % randomCharacters.size()];
}

Object& CutOp::UnscaledHolder()
{
    // Made without a parent, so no sector scale reaches what hangs below it, and only when the
    // first independent object needs it.
    if (!objsToBeKilledOnEnd) {
        objsToBeKilledOnEnd = Scene::Create("toBeKilled");
        objsToBeKilledOnEnd->SetPosition(SectorRing::pivotPosition);
    }
    return *objsToBeKilledOnEnd;
}

} // namespace outgrow
