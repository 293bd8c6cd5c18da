/*
 * Chooses the blueprints for a universe's sectors and loads them by name. Generate takes a fixed
 * table for the first universe and its demo, and otherwise draws one, legion by legion, from
 * seeds. A table holds indices into the list in the YAML file, so the order of that list matters
 * as much as its length.
 */
#include "battle/waves/MapTable.h"

#include "battle/DemoBattle.h"
#include "battle/waves/WaveController.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "universe/scenery/EnvironmentsManager.h"

#include <numeric>

namespace outgrow {
namespace {

const Legion UNIV0_MAP_TABLE{
    {15, 19, 0, 0, 21, 29, 0, 22, 21, 29, 29, 2, 22, 23, 25, 15, 0, 17, 16, 24, 15, 0, 1, 2, 1, 3, 0, 4, 5, 5, 6, 0}};
const Legion DEMOBATTLE_MAP_TABLE{{15, 31, 30, 16, 6, 7, 0, 22}};

/// A legion is a run of zones that share a handful of blueprints, and so a character.
constexpr int zonesPerLegion = 3;
constexpr int leastBluePrintsTypeNum = 2;

struct BlueprintLists {
    std::vector<std::string> mapBluePrints, bossMapBluePrints;

    FIELDS(mapBluePrints, bossMapBluePrints)
};

const BlueprintLists& Lists()
{
    // Read once, at the first call; later calls share the same lists.
    static const auto lists = ReadAs<BlueprintLists>(Resources::Yaml("Sectors"));
    return lists;
}

const Object& LoadBlueprint(std::string_view name)
{
    return *Ref<Object>(LoadTemplate(fmt::format("Prefabs/Sectors/{}", name)));
}

std::vector<int> DrawLegion(int seed, int length, int blueprintCount)
{
    std::vector<int> chosen(blueprintCount);
    std::iota(chosen.begin(), chosen.end(), 0);
    UtilityTool::PRNG_IntArrayShuffle(chosen, seed);
    // An interval of 5 gives 7 kinds. An interval of 1 would give 1, which is raised to 2, and no
    // legion gets more kinds than there are blueprints.
    const int kinds = Clamp(3 * GameController::bossSectorInterval_Univ / 2, leastBluePrintsTypeNum, blueprintCount);

    std::vector<int> entries;
    for (int entry = 0; entry < length; ++entry) {
        // Seeding for each entry makes a draw depend on the seed and the position alone. The sum
        // is taken in 64 bits, so it cannot overflow before it is wrapped.
        Random::Seed(Wrap(int64_t{seed} + entry));
        // The first entries take each chosen kind once, so that a long enough legion shows them
        // all; the rest are drawn among the same kinds.
        entries.push_back(chosen[entry < kinds ? entry : Random::Int(0, kinds)]);
    }
    // Without this second shuffle, the legion would open with its different kinds and keep the
    // repeats for later.
    UtilityTool::PRNG_IntArrayShuffle(entries, seed);
    return entries;
}

} // namespace

REGISTER_COMPONENT(MapTable);

MapTable::Legion MapTable::PRNG_DrawTable(int blueprintCount)
{
    const int interval = GameController::bossSectorInterval_Univ;
    // A goal zone of 10 gives 10 / 3 + 1 = 4 legions, enough for zones 0 to 11.
    const int legions = GameController::goalMetasectorIndex_Univ / zonesPerLegion + 1;
    std::vector<int> table;
    for (int legion = 0; legion < legions; ++legion) {
        // The first legion is one entry longer: with an interval of 4 it has 17 entries, and the
        // others 16.
        const int startSector = legion == 0 ? 1 : 0;
        const std::vector<int> entries = DrawLegion(Wrap(int64_t{UtilityTool::GetInitStateSeed()} + legion),
                                                    interval * interval + startSector, blueprintCount);
        table.insert(table.end(), entries.begin(), entries.end());
    }
    return {table};
}

void MapTable::Generate()
{
    const bool isFirstUniverse = GameController::universeNumber_Univ == 0;
    if (isFirstUniverse && DemoBattle::IsPlaying()) {
        GameController::mapIndexTable = DEMOBATTLE_MAP_TABLE;
        return;
    }
    GameController::mapIndexTable = isFirstUniverse ? UNIV0_MAP_TABLE : PRNG_DrawTable(BlueprintCount());
    GameController::SaveMapTableWhenGenUniv();
}

bool MapTable::IsUsable(const Legion& table)
{
    const auto isKnown = [](int id) { return id >= 0 && id < BlueprintCount(); };
    return !table.blPrnId.empty() && std::ranges::all_of(table.blPrnId, isKnown);
}

int MapTable::BlueprintCount()
{
    return static_cast<int>(Lists().mapBluePrints.size());
}

int MapTable::BossBlueprintCount()
{
    return static_cast<int>(Lists().bossMapBluePrints.size());
}

const Object& MapTable::Blueprint(int id)
{
    // The bounds check throws for an unknown id; IsUsable tells beforehand whether a table has
    // one.
    return LoadBlueprint(Lists().mapBluePrints.at(id));
}

const Object& MapTable::BossBlueprint(int id)
{
    return LoadBlueprint(Lists().bossMapBluePrints.at(id));
}

Routine MapTable::Preload()
{
    co_await AfterFirstPicture();
    // The results are dropped, as only the loading counts. The frames waited for in between split
    // the work into blueprints, spawners and scenery.
    for (int id = 0; id < BlueprintCount(); ++id)
        Blueprint(id);
    for (int id = 0; id < BossBlueprintCount(); ++id)
        BossBlueprint(id);
    co_await NextFrame();
    for (const SPAWNER_NAMES name : EnumValues<SPAWNER_NAMES>())
        WaveController::LoadSpawner(name);
    co_await NextFrame();
    EnvironmentsManager::Preload();
}

} // namespace outgrow
