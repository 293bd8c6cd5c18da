#include "UniverseDigest.h"

#include "battle/Scaling.h"
#include "enemies/EnemyModifier.h"
#include "game/GameController.h"
#include "universe/UniverseShape.h"

#include <bit>

namespace outgrow::digest {
namespace {

/// A long run of values is kept as the hashes of its blocks, so that a change can be told to within a block.
constexpr size_t blockLength = 1024;
/// Far beyond the level at which the slowest curve reaches its ceiling.
constexpr int levelsToTry = 20'000;
constexpr std::array powerUpNames{"Size", "BPower", "WeaponG", "TimeExtend"};

template <class T>
std::string Text(T value)
{
    return fmt::format("{}", value);
}

/// FNV-1a over the bits of each value.
uint32_t Hash(std::span<const double> values)
{
    uint32_t hash = 2166136261u;
    for (const double value : values) {
        const auto bits = std::bit_cast<uint64_t>(value);
        for (int byte = 0; byte < 8; ++byte)
            hash = (hash ^ static_cast<uint8_t>(bits >> (8 * byte))) * 16777619u;
    }
    return hash;
}

} // namespace

std::string Sequence(std::span<const double> values)
{
    std::string text = fmt::format("{}:", values.size());
    for (size_t start = 0; start < values.size(); start += blockLength)
        text += fmt::format(" {:08x}", Hash(values.subspan(start, std::min(blockLength, values.size() - start))));
    return text;
}

namespace {

template <class Values>
std::string List(const Values& values)
{
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : " ") + Text(value);
    return text;
}

} // namespace

UniverseShape Enter(int universe)
{
    const UniverseShape shape = UniverseShape::PRNG_For(universe, 0);
    GameController::universeNumber_Univ = universe;
    GameController::goalMetasectorIndex_Univ = shape.goalZone;
    GameController::bossSectorInterval_Univ = shape.bossSectorInterval;
    GameController::myPow_Unv = shape.powerUps;
    GameController::metaSectorSizeUp_Univ = Balance::SIZE_UP_PER_ZONE;
    GameController::sectorIndex = 0;
    GameController::SetStaticFields();
    GameController::ResetDifficulty_Univ();
    return shape;
}

namespace {

int LastSector(const UniverseShape& shape)
{
    return (shape.goalZone + 1) * shape.bossSectorInterval;
}

void AddPowerUps(const UniverseShape& shape, std::vector<Entry>& entries)
{
    for (const POW_TYPE type : allPowTypes) {
        const PowerUP& powerUp = shape.powerUps[type];
        const std::string name = powerUpNames.at(static_cast<size_t>(type));
        entries.push_back({name + ".basePrice", Text(powerUp.basePrice)});
        entries.push_back({name + ".baseExpo", Text(powerUp.baseExpo)});
        entries.push_back({name + ".priceBoost", Text(powerUp.priceBoost)});
        entries.push_back({name + ".neededLv", Text(powerUp.neededLv)});
        std::vector<double> prices;
        for (int level = 0; level < levelsToTry; ++level) {
            prices.push_back(powerUp.GetPriceAtLevel(level));
            if (prices.back() >= std::ceil(GameController::PRICE_UPPER_LIMIT))
                break;
        }
        entries.push_back({name + ".prices", Sequence(prices)});
    }
}

void AddGrowth(const UniverseShape& shape, std::vector<Entry>& entries)
{
    entries.push_back({"growth.enemyHP", Text(GameController::enemyHPMultiplierPerSector_Univ)});
    entries.push_back({"growth.sectorSize", Text(GameController::sectorSizeUpByLevel_Univ)});
    entries.push_back({"growth.playerSize", Text(GameController::playerSizeUpByLevel_Univ)});
    entries.push_back({"growth.shotDamage", Text(GameController::playerShotDamageUpByLevel_Univ)});
    entries.push_back({"growth.timeExtend", Text(GameController::timeExtendByLevel_Univ)});

    std::vector<int> difficulties;
    for (int zone = 0; zone <= shape.goalZone; ++zone) {
        GameController::sectorIndex = GameController::GetSubSec0SectorIndexFromMetaSecIndex(zone);
        difficulties.push_back(static_cast<int>(GameController::PRNG_GetCurrentMetasectorDifficulty()));
    }
    entries.push_back({"difficulties", List(difficulties)});

    std::vector<double> hitPoints, scores;
    for (int sector = 0; sector <= LastSector(shape); ++sector) {
        GameController::sectorIndex = sector;
        hitPoints.push_back(GameController::GetHpMultiplier());
        scores.push_back(GameController::GetScoreMultiplier());
    }
    entries.push_back({"sectors.enemyHP", Sequence(hitPoints)});
    entries.push_back({"sectors.score", Sequence(scores)});
    entries.push_back({"lastBossHP", Text(EnemyModifier::LastBossHpMultiplier(shape.goalZone))});

    std::vector<double> damage;
    for (int level = 0; level < levelsToTry; ++level) {
        damage.push_back(GameController::DoubleClampedPow(GameController::playerShotDamageUpByLevel_Univ, level));
        if (damage.back() >= GameController::SECTOR_POW_UPPER_LIMITPow)
            break;
    }
    entries.push_back({"levels.shotDamage", Sequence(damage)});
}

} // namespace

void AddNumbers(int universe, int, std::vector<Entry>& entries)
{
    const UniverseShape shape = Enter(universe);
    entries.push_back({"goal", Text(shape.goalZone)});
    entries.push_back({"interval", Text(shape.bossSectorInterval)});
    AddPowerUps(shape, entries);
    const Color colour = shape.backgroundColor;
    entries.push_back({"background", List(std::array{colour.r, colour.g, colour.b})});
    entries.push_back({"adjuster", Text(shape.sectorScaleAdjuster)});
    AddGrowth(shape, entries);
}

} // namespace outgrow::digest
