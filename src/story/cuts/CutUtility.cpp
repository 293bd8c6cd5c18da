/*
 * Spawns a crowd of souls one after another, remembers them so that they can be sent to a common
 * target, and keeps the caption it has to remove. SetScatteringSoulsTarget reaches only the souls
 * spawned before it is called.
 */
#include "story/cuts/CutUtility.h"

#include "core/PrefabAtlas.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(CutUtility);

namespace {

struct Crowd {
    int count;
    float pauseUFT;
};
// The pauses of 32 souls add up to 32/128, a quarter of a fade time, and those of the 64 below to
// 64/512, an eighth.
constexpr Crowd captured{32, 1.0f / 128};
constexpr Crowd liberated{64, 1.0f / 512};
constexpr int64_t seedStep = 57;
constexpr float heightSpread = 5;

const Vec3 captionPos{0, 144, -408};

} // namespace

Routine CutUtility::IenumScatterSouls(EchoingSoul::CUT kind, Vec4 area)
{
    const Crowd crowd = kind == EchoingSoul::CUT::Liberation ? liberated : captured;
    const float pause = crowd.pauseUFT * GameController::UnscaledFadeTime();
    scatteringSouls.clear();
    for (int id = 0; id < crowd.count; ++id) {
        // Seeding for each soul makes its place repeatable within a universe: in universe 10, soul
        // 2 seeds from 10 + 2 * 57 = 124.
        Random::Seed(Wrap(GameController::universeNumber_Univ + id * seedStep));
        const float x = Random::Float(area.x, area.y);
        const float y = Random::Float(-heightSpread, heightSpread);
        const float z = Random::Float(std::min(area.z, area.w), std::max(area.z, area.w));
        // Without a parent: a boss's soul would otherwise be destroyed with the one that it had.
        if (const auto soul = PrefabAtlas::SpawnWithParent<EchoingSoul>({}, VfxTag::vfx_Soul, {x, y, z})) {
            soul->cut = kind;
            soul->id = id;
            scatteringSouls.push_back(soul);
        }
        co_await Seconds(pause);
    }
}

void CutUtility::SetScatteringSoulsTarget(Object& target) const
{
    for (const Ref<EchoingSoul>& soul : scatteringSouls) {
        // A soul may be gone or switched off by now, so both are tested.
        if (soul && soul->Owner().IsActive())
            soul->targetT = target;
    }
}

void CutUtility::ShowCaption(std::string_view text)
{
    Label& label = GameController::GenerateBattleCaptionUI(captionPos);
    label.SetText(std::string(text));
    goalCaption = label.Owner();
}

} // namespace outgrow
