/*
 * Swaps the space scenery when the zone changes. PRNG_GenerateAllEnvs fades out and destroys the
 * roots left from other sectors, starts the fade-in, seeds the shared generator and has
 * SpawnBgObjs build a backdrop, a background of stars or both. The zone's first ring slot records
 * the root built last, by which a later call sees that there is nothing to do. The random choices
 * share one generator, so the order of the draws shapes the result.
 */
#include "universe/ZoneScenery.h"

#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "universe/scenery/CutOp.h"
#include "universe/scenery/EnvironmentsManager.h"

namespace outgrow {
namespace {

constexpr float hueShiftPerZone = 0.211f;
constexpr float livingShareOfDailyRuns = 0.25f;
/// Universes whose number is a multiple of this are always lived in.
constexpr int livingUniverseStride = 4;
constexpr int mostKindsInLayer = 2;

SectorRing::Sector& FirstSlotOfZone()
{
    return SectorRing::setUppdSctrs.at(SectorRing::indexForSubsector0);
}

/// Passes `set` the share of `duration` that has gone by, in every frame until it is 1.
Routine Blend(float duration, std::function<void(float)> set)
{
    // A duration of 0 or less skips the loop, so nothing is divided by zero. With a duration of 2,
    // half a second leaves 1.5 and passes 0.25. The last step can take `left` below 0, hence the
    // clamp.
    for (float left = duration; left > 0;) {
        left -= Time::Delta();
        set(Clamp01(1 - left / duration));
        co_await NextFrame();
    }
    set(1);
}

} // namespace

Routine ZoneScenery::PRNG_GenerateAllEnvs()
{
    if (std::exchange(isGoingToRepaintCutBg, false))
        DestroyScenery();
    else if (FirstSlotOfZone().metasectorBgObj && FirstSlotOfZone().number == sectorIndex)
        co_return;

    const int sectorRootCount = bossSectorInterval_Univ + (CurrentZoneIndex() == 0 ? 1 : 0);
    const std::vector<SectorRing::Sector>& ring = SectorRing::setUppdSctrs;
    // The ring may change while the loop waits for a fade, so the loop goes by index and keeps its
    // own handle to the root it will destroy.
    for (size_t i = 0; i < ring.size(); ++i) {
        const Ref<Object> oldRoot = ring[i].metasectorBgObj;
        if (!oldRoot || ring[i].number == sectorIndex)
            continue;
        co_await FadeOutMetaSectorBG(true, ChangingSectorTime() / 2);
        Destroy(oldRoot);
        Instance->Run(LerpBgCameraBgColor(ChangingSectorTime()));
    }
    Instance->Run(FadeOutMetaSectorBG(false, ChangingSectorTime() / 2));

    // Seeded after the last wait, so that no other routine can draw between the seed and the
    // building.
    Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
    SpawnBgObjs(DemoBattle::IsPlaying() ? DemoBattle::bgMsecIndex : CurrentZoneIndex(), sectorRootCount);
}

void ZoneScenery::DestroyScenery()
{
    Destroy(cutBgO_Msec);
    for (const Ref<Object>& root : sectorEnvs)
        Destroy(root);
    Destroy(metaSectorEnvObj);
}

void ZoneScenery::SpawnBgObjs(int zone, int sectorRootCount)
{
    cutBgO_Msec = GenerateCutBg(zone);
    // In a daily run ShouldTurnIntoGhost re-seeds the generator, so the counts that
    // GenerateAllEnvs draws next follow from that seed and not from the one set before the
    // backdrop.
    if (!cutBgO_Msec || ShouldTurnIntoGhost(zone))
        GenerateAllEnvs(sectorRootCount, false);
    else if (cutBgO_Msec->Require<CutOp>().shouldAddStarySky)
        GenerateAllEnvs(sectorRootCount, true);
}

/// One root for the zone, which keeps its size, and one for each sector, which shrinks with the world.
void ZoneScenery::GenerateAllEnvs(int sectorRootCount, bool isOnlyStars)
{
    const int zone = CurrentZoneIndex();
    metaSectorEnvObj = Scene::Create(fmt::format("metasectorEnv{}", zone), &Instance->Owner());
    FirstSlotOfZone().metasectorBgObj = metaSectorEnvObj;
    EnvironmentsManager& sky = metaSectorEnvObj->Add<EnvironmentsManager>();
    sky.isOnlyTwinkleStarAndDusts = isOnlyStars;
    sky.isStarDust = true;
    sky.starClusterTypesNum = Random::Int(1, mostKindsInLayer + 1);
    sky.majorTypesNum = std::max(1, Random::Int(0, mostKindsInLayer + 1));

    sectorEnvs.clear();
    float scale = 1;
    for (int i = 0; i < sectorRootCount; ++i) {
        Object& root = Scene::Create(fmt::format("env_[{}_{}]", zone, i));
        root.SetParent(FirstSlotOfZone().pivot.Get());
        scale *= Scaling::sectorSizeUpByLevel_Univ;
        root.SetLocalScale(scale);
        // Until here root i has the sector factor to the power i + 1. Zone 0 alone has one root
        // more, whose scale starts again from metaSectorSizeUp_Univ and is multiplied by the
        // sector factor once.
        if (i == bossSectorInterval_Univ - 1)
            scale = Scaling::metaSectorSizeUp_Univ;
        EnvironmentsManager& stars = root.Add<EnvironmentsManager>();
        stars.isOnlyTwinkleStarAndDusts = isOnlyStars;
        stars.mySectorNumber = zone + i;
        stars.starTypesNum = Random::Int(1, mostKindsInLayer + 1);
        sectorEnvs.emplace_back(root);
    }
}

bool ZoneScenery::IsAnyCutBgPrefab(int zone)
{
    return cutTable && cutTable->HasCutFor(zone);
}

Ref<Object> ZoneScenery::GenerateCutBg(int zone)
{
    if (!IsAnyCutBgPrefab(zone))
        return {};
    Object& cut = cutTable->PRNG_GenerateCutFor(universeNumber_Univ, zone);
    cut.SetParent(FirstSlotOfZone().pivot.Get());
    FirstSlotOfZone().metasectorBgObj = cut;
    return cut;
}

bool ZoneScenery::ShouldTurnIntoGhost(int zone)
{
    if (!IsAnyCutBgPrefab(zone))
        return true;
    if (DailyPlay::IsCompetition()) {
        Random::Seed(UtilityTool::GetInitStateSeed());
        return Random::Value() > livingShareOfDailyRuns;
    }
    // Universe 7 is deserted once the zone reached is past its goal: 5 with a goal of 4, but not
    // 4. Universe 8 never is, as 8 % 4 is 0.
    return universeNumber_Univ % livingUniverseStride != 0 &&
           gameProgress.reachedMetasectorIndex > goalMetasectorIndex_Univ;
}

Routine ZoneScenery::LerpBgCameraBgColor(float duration)
{
    // Nothing is awaited here, so both colours are fixed when this is called and not when the
    // routine first runs. The lambda copies them because it outlives the call.
    const Color start = bgCamera->backgroundColor;
    const auto zoneNumber = static_cast<float>(Wrap(int64_t{universeNumber_Univ} + CurrentZoneIndex()));
    const Color target = UtilityTool::ShiftColorHue(bgCamBGColor, Repeat(zoneNumber * hueShiftPerZone, 1)).WithAlpha(0);
    return Blend(duration, [=](float share) { bgCamera->backgroundColor = Tweens::Blend(start, target, share); });
}

Routine ZoneScenery::FadeOutMetaSectorBG(bool isFadingOut, float duration)
{
    return Blend(duration, [=](float share) {
        bgRawImage->underlayColor = Lerp(Color::white, Color::black, isFadingOut ? share : 1 - share);
    });
}

} // namespace outgrow
