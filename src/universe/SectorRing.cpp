#include "universe/SectorRing.h"

#include "battle/waves/Gap.h"
#include "battle/waves/MapTable.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "universe/SectorScaler.h"

namespace outgrow {
namespace {

constexpr int64_t subSectorSeedStride = 119;
/// For this many seconds of a battle the clock runs although no enemy has come.
constexpr float enemylessGrace = 10;

} // namespace

void SectorRing::Sector::DestroySelf()
{
    Destroy(map);
    Destroy(metasectorBgObj);
    Destroy(pivot);
    *this = {};
}

void SectorRing::InitializeSetUppdSctrs()
{
    setUppdSctrs.assign(bossSectorInterval_Univ + 1, {});
    indexForSubsector0 = 0;
}

bool SectorRing::IsBossMap()
{
    return sectorIndex >= bossSectorInterval_Univ && sectorIndex % bossSectorInterval_Univ == 0;
}

void SectorRing::PRNG_GenerateSectors()
{
    const int zone = CurrentZoneIndex();
    const bool isFirstOfZone = SubSectorIndex() == 0;
    activatedSpawnerNumInThisSector = 0;
    noEnemyAppearingLimitDate = enemylessGrace;
    // The walls still hold the values of the zone that they last saw, which a battle's first sector need not be in.
    Gap::RefreshGapValue(zone);
    timeFlowMultiplyer =
        Scaling::FloatClampedPow(Balance::METASECTOR_TIME_FLOW_ACCELATOR, zone) * Gap::timeFlowMultiplier;
    isBossInDestruction = false;
    isBossMap = IsBossMap();

    Random::Seed(Wrap(UtilityTool::GetInitStateSeed_UnivMsec() + SubSectorIndex() * subSectorSeedStride));
    const Object& blueprint = ChooseBlueprint();
    const int slotIndex = sectorIndex % static_cast<int>(setUppdSctrs.size());
    if (isFirstOfZone)
        indexForSubsector0 = slotIndex;
    Sector& slot = setUppdSctrs[slotIndex];
    if (!slot.pivot || slot.number != sectorIndex)
        RenewPivot(slot);
    BuildMap(slot, blueprint);

    if (isFirstOfZone || stats.battles_Univ == 0)
        Instance->Run(ZoneScenery::PRNG_GenerateAllEnvs());
    Labels::UpdateSectorLabel(zone, true);
    Random::Seed(Time::FrameCount());
    MusicChoice::SelectAndPlayBGM(isBossMap);
}

const Object& SectorRing::ChooseBlueprint()
{
    if (isBossMap)
        return MapTable::BossBlueprint(Random::Int(0, MapTable::BossBlueprintCount()));
    const std::vector<int>& ids = mapIndexTable.blPrnId;
    return MapTable::Blueprint(ids[sectorIndex % ids.size()]);
}

/// A pivot starts as much too large as its sector is a step up, and its scaler eases it down.
void SectorRing::RenewPivot(Sector& slot)
{
    slot.DestroySelf();
    slot.number = sectorIndex;
    slot.pivot = Scene::Create(fmt::format("SetUppedSector[{}]", sectorIndex));
    slot.pivot->SetPosition(pivotPosition);
    const int steps = isBossMap ? bossSectorNumOfTimesEqToNormSector : 1;
    slot.pivot->SetLocalScale(ExactPow(Scaling::sectorSizeUpByLevel_Univ, static_cast<float>(steps)));
    slot.pivot->Add<SectorScaler>();
}

void SectorRing::BuildMap(Sector& slot, const Object& blueprint)
{
    Object& map = Instantiate(blueprint, Vec3{}, Quat{});
    map.name = fmt::format("{} As[{}]{}", blueprint.name, sectorIndex, isBossMap ? "BossMap" : "Map");
    if (isBossMap)
        map.tag = "ForBoss";
    map.SetParent(slot.pivot.Get());
    UtilityTool::ResetTransformLocal(map);
    slot.map = map;
}

void SectorRing::AbortAllSectors()
{
    for (const Sector& slot : setUppdSctrs)
        Destroy(slot.map);
}

} // namespace outgrow
