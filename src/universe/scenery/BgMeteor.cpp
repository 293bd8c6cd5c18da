/*
 * Moves the meteor by a velocity that gravity pulls down along z, until it has sunk past the
 * impact line. It then bursts once, with sound and echoes, and its owner is destroyed.
 */
#include "universe/scenery/BgMeteor.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "game/controller/ControllerState.h"

namespace outgrow {
namespace {

constexpr float impactZ = BattleState::stageBoundary.bottom - 1;
constexpr float blastSize = 3;
constexpr auto impactSound = "explosion_20";
constexpr float impactSoundLength = 0.544f;
constexpr int echoCount = 3;
constexpr int semitonesBelowFirstEcho = 12;

} // namespace

REGISTER_COMPONENT(BgMeteor);

void BgMeteor::Update()
{
    if (Owner().Position().z >= impactZ) {
        Owner().Move(myVelocity * Time::Delta());
        // Screen height is z here. The velocity changes after the move, so the first step goes
        // straight along the nose.
        myVelocity.z -= gravity * Time::Delta();
    } else if (!std::exchange(isExploding, true)) {
        Explode();
    }
}

void BgMeteor::Explode()
{
    if (const auto blast = PrefabAtlas::Spawn<ParticleSystem>(VfxTag::vfxBigFastCross, Owner().Position())) {
        blast->Owner().SetLocalScale(Owner().WorldScale());
        // From the template's size, since a pooled effect keeps the last one.
        blast->size = PrefabAtlas::Get(VfxTag::vfxBigFastCross)->Template()->Require<ParticleSystem>().size *
                      blastSize * Owner().WorldScale().x;
    }
    for (int echo = 1; echo <= echoCount; ++echo) {
        AudioManager::PlaySE(impactSound);
        // The three rounds pass the whole, a half and a third of the fade time, with counts 13, 14
        // and 15.
        AudioManager::PlaySE_Pitch(impactSound, FlowState::FadeTime() / static_cast<float>(echo),
                                   UtilityTool::GetPitchFromCount(semitonesBelowFirstEcho + echo));
    }
    // `Update` still runs during this delay, which is why `isExploding` is needed.
    Destroy(Owner(), impactSoundLength);
}

} // namespace outgrow
