#include "UniverseDigest.h"

#include "battle/waves/MapTable.h"
#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "enemies/bosses/GenericBoss.h"
#include "game/GameController.h"
#include "player/PlayerWeapon.h"
#include "results/Challenge.h"
#include "results/DailyPlay.h"
#include "universe/UniverseShape.h"

namespace outgrow::digest {
namespace {

template <class Values>
std::string List(const Values& values)
{
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : " ") + fmt::format("{}", value);
    return text;
}

} // namespace

void AddChoices(int universe, int blueprintCount, std::vector<Entry>& entries)
{
    const UniverseShape shape = Enter(universe);
    GameController::ApplyTotalPerksToUniverse();
    if (universe != 0) {
        const std::vector<int> table = MapTable::PRNG_DrawTable(blueprintCount).blPrnId;
        entries.push_back({"maps", Sequence(std::vector<double>(table.begin(), table.end()))});
    }

    PlayerWeapon::PRNG_SetSubWeapon_Univ(universe);
    std::vector<std::string_view> weapons;
    for (const SubweaponType weapon : PlayerWeapon::mySubWeaponTypes_Univ)
        weapons.push_back(NameOf(weapon));
    entries.push_back({"weapons", List(weapons)});

    std::vector<std::string> perks;
    for (const PerkData& perk : PerkModel::PRNG_GetPerksInSeed(universe, shape.goalZone))
        perks.push_back(fmt::format("{}x{}", NameOf(perk.type), perk.value));
    entries.push_back({"perks", List(perks)});

    std::vector<std::string_view> bosses;
    std::vector<int> carryOvers;
    for (int zone = 0; zone <= shape.goalZone; ++zone) {
        GameController::sectorIndex = (zone + 1) * shape.bossSectorInterval;
        Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
        bosses.push_back(NameOf(GenericBoss::GetRandomBossName(GenericBoss::GetBossSituation(zone))));
        carryOvers.push_back(UtilityTool::PRNG_GetCarryOverPowTypeInInt(zone, universe, GameController::Rarity_Univ()));
    }
    entries.push_back({"bosses", List(bosses)});
    entries.push_back({"carryOvers", List(carryOvers)});

    for (const bool isDailyRun : {false, true}) {
        std::vector<std::string_view> challenges;
        for (const Challenge challenge : Challenges::PRNG_Draw(universe, GameController::Rarity_Univ(), isDailyRun))
            challenges.push_back(NameOf(challenge));
        entries.push_back({isDailyRun ? "challenges.daily" : "challenges", List(challenges)});
    }
    // What everyone starts the common daily run with.
    if (UtilityTool::IsCompetionDailyRunSeed(universe)) {
        entries.push_back({"daily.perks", List(DailyPlay::PRNG_GetPerks(universe).iValue)});
        entries.push_back({"daily.carryOvers", List(DailyPlay::PRNG_GetCarryOvers(universe).pows)});
    }
}

} // namespace outgrow::digest
