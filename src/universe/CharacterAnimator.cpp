/*
 * Dresses a bare, reusable skeleton as a character and lends it the motion of another. ShowUpActor
 * spawns a costume, colours it, hangs its parts on the skeleton and fills the hands; a ghost gets
 * a second costume on top. CopyMotionFrom takes the swing of each body part from a spawned model.
 * OnDisable strips the worn parts and clears the ghost flag, so isGhost has to be set again before
 * ShowUpActor at each use.
 */
#include "universe/CharacterAnimator.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "core/components/CharacterDescription.h"
#include "economy/shop/ShopCatalogue.h"
#include "enemies/movement/GhostMover.h"
#include "game/GameController.h"
#include "player/FriendWeapons.h"

namespace outgrow {

REGISTER_COMPONENT(CharacterAnimator);

namespace {

/// The hands are the skeleton's own.
constexpr std::array dressedParts{&CharacterDescription::chestT, &CharacterDescription::headT,
                                  &CharacterDescription::legsT, &CharacterDescription::rightArmT,
                                  &CharacterDescription::leftArmT};

/// One universe in this many leaves its people their own colours.
constexpr int untintedInterval = 10;
/// The zones' tints span a turn of the hue divided by this.
constexpr float tintDivisor = 5;

float PRNG_ZoneTint()
{
    Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
    // With a random value from 0 to 1, the shift stays within a tenth of a turn either way. A
    // value of 0.2 gives 0.06; 0.7 gives -0.04, which wraps to 0.96.
    const float turns = (0.5f - Random::Value()) / tintDivisor;
    return turns < 0 ? turns + 1 : turns;
}

} // namespace

void CharacterAnimator::Awake()
{
    // This override replaces the base version, so the base set-up has to be called by hand.
    PartsMover::Awake();
    motionActor = Owner().Require<CharacterDescription>();
    myGhostMover = Owner().Require<GhostMover>();
    myGhostMover->SetEnabled(false);
}

/// It is back in the pool, and its next use must find it bare.
void CharacterAnimator::OnDisable()
{
    for (const Ref<Object>& part : std::exchange(wornParts, {}))
        Destroy(part);
    myGhostMover->SetEnabled(false);
    isGhost = false;
}

void CharacterAnimator::ShowUpActor(CharactersTag costumeTag, bool isPrincess, bool isHero)
{
    const auto costume = PrefabAtlas::Spawn<CharacterDescription>(costumeTag);
    if (!costume)
        return;
    // Colours come first, because PutOnCostume moves the parts away and destroys the costume that
    // SelectColor searches.
    SelectColor(costume->Owner(), isPrincess);
    PutOnCostume(*costume);
    if (isGhost)
        MakeUpAsGhost();
    CreateProps(!isHero);
    if (isHero)
        myGhostMover->SetEnabled(true);
}

void CharacterAnimator::SelectColor(const Object& costume, bool keepsColors)
{
    // Filled even when the colours are kept, since Shine works on this list.
    costumeRenderers = costume.GetAllInChildren<Renderer>();
    if (keepsColors)
        return;
    if (isGhost) {
        // A ghost loses its colour in every universe. Others are tinted by universe number: 21 is
        // tinted, 20 is not.
        costume.ForEachInChildren<Renderer>(UtilityTool::SetGlowRendererSaturationZero);
    } else if (GameController::universeNumber_Univ % untintedInterval != 0) {
        const float tint = PRNG_ZoneTint();
        for (const Ref<Renderer>& renderer : costumeRenderers)
            UtilityTool::ShiftGlowRendererHue(*renderer, tint);
    }
}

void CharacterAnimator::PutOnCostume(CharacterDescription& costume)
{
    for (const auto part : dressedParts) {
        (costume.*part)->SetParent((*motionActor.*part).Get(), Keep::LocalPose);
        // Listed so that OnDisable can destroy the parts, which no longer belong to the costume.
        wornParts.push_back(costume.*part);
    }
    Destroy(costume.Owner());
}

void CharacterAnimator::MakeUpAsGhost()
{
    // Searches the whole actor, so Shine now covers what it wears at this point. The ghost costume
    // is put on later and keeps its own colours.
    SelectColor(Owner(), false);
    const auto ghost = PrefabAtlas::Spawn<CharacterDescription>(CharactersTag::chr_Ghost);
    if (!ghost)
        return;
    myGhostMover->SetEnabled(true);
    // The movement settings must be copied before PutOnCostume destroys the ghost's object.
    ghost->Owner().Require<GhostMover>().CopyParamTo(*myGhostMover);
    PutOnCostume(*ghost);
}

void CharacterAnimator::CreateProps(bool allowsDefault) const
{
    for (const Accessory& accessory : props) {
        const bool isRight = accessory.type == ACCESSORY_TYPE::RightHand;
        const Ref<Object> hand = isRight ? motionActor->rightHandT : motionActor->leftHandT;
        if (const Ref<Object> prop = ShopCatalogue::SpawnPropItem(hand, accessory.itemType, allowsDefault))
            UtilityTool::ResetTransformLocal(*prop);
    }
    // Runs after the props are made, so that guns then hanging under the hands get their owner
    // too.
    Owner().ForEachInChildren<FriendWeapons>([this](FriendWeapons& gun) { gun.owner = motionActor; });
}

void CharacterAnimator::CopyMotionFrom(ChrAnimsTag animation)
{
    const auto source = PrefabAtlas::Spawn<CharacterAnimator>(animation);
    if (!source)
        return;
    for (PartOfBody& part : parts) {
        const auto model = std::ranges::find(source->parts, part.chrBodyPart, &PartOfBody::chrBodyPart);
        // A body part that the model lacks keeps the motion it had.
        if (model == source->parts.end())
            continue;
        part.amplitudeAngle = model->amplitudeAngle;
        part.cycleDurationFT = model->cycleDurationFT;
        part.partName = model->partName;
        part.initLocalRotation = model->initLocalRotation;
        part.partGmObj->SetLocalRotation(model->initLocalRotation);
        part.partGmObj->SetLocalPosition(model->partGmObj->LocalPosition());
    }
    source->Owner().SetActive(false);
}

void CharacterAnimator::Shine(float glowPower, float seconds)
{
    for (const Ref<Renderer>& renderer : costumeRenderers) {
        // The list can outlast the worn parts, so renderers that are gone are skipped.
        if (renderer)
            Tweens::Field(renderer, renderer->OwnMaterial().glowPower, glowPower, seconds);
    }
}

} // namespace outgrow
