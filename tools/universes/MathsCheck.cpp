#include "MathsCheck.h"

#include "battle/Scaling.h"
#include "core/UtilityTool.h"
#include "enemies/EnemyModifier.h"
#include "engine/math/Exact.h"
#include "universe/KeptRoundings.h"
#include "universe/UniverseShape.h"

#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace outgrow::digest {
namespace {

using KeptRoundings::KeptPower;
using KeptRoundings::KeptSine;

constexpr int fewestLevels = 5, mostLevels = 24;
/// The interval of the longest goal.
constexpr int longestInterval = 12;
constexpr int mostSectorUnits = (Balance::MAX_METASECTOR_INDEX + 2) * (longestInterval + 2);
constexpr double beyondEveryCeiling = 1e307;
constexpr int workers = 4;

std::mutex sharedGenerator;

/// What one kind of input shows: how many there are, how many of the game's values differ from those of this
/// machine's maths library, how many of ours differ before the kept values, and how many are unproven roundings.
struct Tally {
    std::string name;
    int64_t inputs = 0, changed = 0, ours = 0, unproven = 0;
    std::vector<std::string> examples;

    void Print() const
    {
        fmt::print("{}: {} inputs; {} round otherwise than this machine's library, and {} of those values are kept; "
                   "{} not proven correctly rounded; {} values change\n",
                   name, inputs, ours, ours - changed, unproven, changed);
        for (const std::string& example : examples)
            fmt::print("    changes: {}\n", example);
    }
};

/// Every double-precision power that a price, a hit-point, score, damage or duration multiplier asks for.
std::set<std::pair<double, double>> DoublePowerInputs()
{
    const auto growth = [](float total, int steps) {
        return static_cast<double>(engine::ExactPow(total, 1 / static_cast<float>(steps)));
    };
    std::vector<double> bases{defaultPowerUps[POW_TYPE::Size].baseExpo, defaultPowerUps[POW_TYPE::BPower].baseExpo,
                              defaultPowerUps[POW_TYPE::TimeExtend].baseExpo, Balance::HP_MULTIPLIER_PER_ZONE};
    for (int steps = fewestLevels; steps <= mostLevels; ++steps)
        for (const float total :
             {Balance::HP_MULTIPLIER_PER_ZONE, Balance::SIZE_UP_PER_ZONE, Balance::METASECTOR_TIME_FLOW_ACCELATOR})
            bases.push_back(growth(total, steps));
    std::set<std::pair<double, double>> inputs;
    for (const double base : bases)
        for (int level = 0; std::pow(base, level) < beyondEveryCeiling; ++level)
            inputs.insert({base, level});
    for (int steps = Balance::DEFAULT_BOSS_INTERVAL + 2; steps <= longestInterval + 2; ++steps) {
        const double perSector = growth(Balance::HP_MULTIPLIER_PER_ZONE, steps);
        const double sectorSize = growth(Balance::SIZE_UP_PER_ZONE, steps);
        for (int units = -mostSectorUnits; units <= mostSectorUnits; ++units) {
            inputs.insert({perSector, units});
            inputs.insert({sectorSize, units});
            for (int difficulty = 1; difficulty < Scaling::MS_DifficultyLength; ++difficulty)
                for (int place = 1; place <= steps; ++place)
                    inputs.insert({perSector, units - static_cast<double>(Scaling::ScoreAdjuster(
                                                          static_cast<ZoneDifficulty>(difficulty))) *
                                                          place});
        }
    }
    for (int zone = 0; zone <= Balance::MAX_METASECTOR_INDEX; ++zone)
        inputs.insert({Balance::METASECTOR_TIME_FLOW_ACCELATOR, zone});
    for (int zone = EnemyModifier::firstLastBossZone; zone <= Balance::MAX_METASECTOR_INDEX; ++zone)
        inputs.insert({EnemyModifier::lastBossHpPerZone, zone});
    return inputs;
}

Tally DoublePowers(std::vector<KeptPower>* kept)
{
    Tally tally{"double-precision powers (prices at every level, hit points, the last boss's, score, damage and size "
                "multipliers, the ship's scale)"};
    for (const auto [base, exponent] : DoublePowerInputs()) {
        const double library = std::pow(base, exponent);
        const engine::Rounding ours = engine::PowRounding(base, exponent);
        const double game = KeptRoundings::Pow(base, exponent);
        ++tally.inputs;
        tally.unproven += !ours.isCertain;
        if (ours.value != library) {
            ++tally.ours;
            if (kept)
                kept->push_back({base, exponent, library});
        }
        if (game != library) {
            ++tally.changed;
            if (tally.examples.size() < 5)
                tally.examples.push_back(fmt::format("{}^{}: {} against {}", base, exponent, game, library));
        }
    }
    return tally;
}

Tally FloatPowers()
{
    Tally tally{"single-precision powers (growth per level and per sector, price growth, hit points per zone, sector "
                "scales)"};
    const auto check = [&tally](float base, float exponent) {
        const engine::Rounding ours = engine::PowRounding(base, exponent);
        const float library = std::pow(base, exponent);
        ++tally.inputs;
        tally.unproven += !ours.isCertain;
        if (static_cast<float>(ours.value) != library) {
            ++tally.ours;
            ++tally.changed;
            tally.examples.push_back(fmt::format("{}^{}: {} against {}", base, exponent, ours.value, library));
        }
    };
    for (const float base :
         {Balance::HP_MULTIPLIER_PER_ZONE, Balance::SIZE_UP_PER_ZONE, Balance::METASECTOR_TIME_FLOW_ACCELATOR})
        for (int steps = 1; steps <= mostLevels + Balance::BOSS_SECTOR_NUM_OF_TIMES; ++steps)
            check(base, 1 / static_cast<float>(steps));
    for (int zone = 0; zone <= Balance::MAX_METASECTOR_INDEX; ++zone)
        check(1.55f, static_cast<float>(zone));
    // A sector's scale, and a boss sector's.
    for (int steps = Balance::DEFAULT_BOSS_INTERVAL + 2; steps <= longestInterval + 2; ++steps)
        for (const int sectors : {1, Balance::BOSS_SECTOR_NUM_OF_TIMES})
            check(engine::ExactPow(Balance::SIZE_UP_PER_ZONE, 1 / static_cast<float>(steps)),
                  static_cast<float>(sectors));
    return tally;
}

/// The scale adjuster of every universe, the one value that takes a sine.
Tally Adjusters(std::vector<KeptSine>* kept)
{
    std::array<Tally, workers> tallies;
    std::array<std::vector<KeptSine>, workers> keptByWorker;
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back([worker, &tallies, &keptByWorker] {
            Tally& tally = tallies[worker];
            for (int universe = 1 + worker; universe <= Balance::MAX_EVENT_UNIV_ID; universe += workers) {
                const engine::Rounding ours = engine::SinRounding(universe);
                const double library = std::sin(static_cast<double>(universe));
                ++tally.inputs;
                tally.unproven += !ours.isCertain;
                if (ours.value == library)
                    continue;
                // Rare enough for the shared generator to be taken in turns.
                const int goal = [universe] {
                    const std::scoped_lock lock(sharedGenerator);
                    return UtilityTool::GetGoalMsecIdFrom(universe);
                }();
                const double before = UniverseShape::SectorScaleAdjusterOf(universe, goal, library);
                if (UniverseShape::SectorScaleAdjusterOf(universe, goal, ours.value) != before) {
                    ++tally.ours;
                    const bool isUp = library > ours.value;
                    if (std::nextafter(ours.value, isUp ? HUGE_VAL : -HUGE_VAL) != library)
                        throw std::runtime_error(fmt::format("the sine of {} is more than a step away", universe));
                    keptByWorker[worker].push_back({universe, isUp});
                }
                const double game = UniverseShape::Calc_SectorScaleMagAdjuster_Univ(universe, goal);
                if (game != before) {
                    ++tally.changed;
                    if (tally.examples.size() < 5)
                        tally.examples.push_back(fmt::format("universe {}: {} against {}", universe, game, before));
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    Tally total{"sines of every universe number, and the scale adjusters that they give"};
    for (int worker = 0; worker < workers; ++worker) {
        const Tally& part = tallies[worker];
        total.inputs += part.inputs;
        total.changed += part.changed;
        total.ours += part.ours;
        total.unproven += part.unproven;
        total.examples.insert(total.examples.end(), part.examples.begin(), part.examples.end());
        if (kept)
            kept->insert(kept->end(), keptByWorker[worker].begin(), keptByWorker[worker].end());
    }
    total.name += fmt::format(" (only the {} values of ours that change an adjuster are counted as rounding otherwise)",
                              total.ours);
    return total;
}

constexpr std::string_view writtenBy = "// Written by `universes maths write` (tools/universes).\n";

void WriteSines(const std::string& folder, std::vector<KeptSine> kept)
{
    std::ranges::sort(kept, {}, &KeptSine::seed);
    std::ofstream file(folder + "/KeptSines.inc");
    file << writtenBy << fmt::format("constexpr std::array<int32_t, {}> keptSineSteps{{\n", kept.size());
    int previous = 0;
    for (size_t index = 0; index < kept.size(); ++index) {
        file << (index % 12 == 0 ? "    " : " ") << 2 * (kept[index].seed - previous) + kept[index].isUp << ',';
        if (index % 12 == 11 || index + 1 == kept.size())
            file << '\n';
        previous = kept[index].seed;
    }
    file << "};\n";
}

void WritePowers(const std::string& folder, std::vector<KeptPower> kept)
{
    std::ranges::sort(kept, {}, [](const KeptPower& power) { return std::pair(power.base, power.exponent); });
    std::ofstream file(folder + "/KeptPowers.inc");
    file << writtenBy << fmt::format("constexpr std::array<KeptPower, {}> keptPowers{{{{\n", kept.size());
    for (const KeptPower& power : kept)
        file << fmt::format("    {{{:a}, {:a}, {:a}}},\n", power.base, power.exponent, power.value);
    file << "}};\n";
}

} // namespace

int CheckMaths(const std::string& writeTo)
{
    std::vector<KeptSine> keptSines;
    std::vector<KeptPower> keptPowers;
    const bool isWriting = !writeTo.empty();
    const std::array tallies{FloatPowers(), DoublePowers(isWriting ? &keptPowers : nullptr),
                             Adjusters(isWriting ? &keptSines : nullptr)};
    bool isClean = true;
    for (const Tally& tally : tallies) {
        tally.Print();
        isClean = isClean && tally.unproven == 0 && (isWriting || tally.changed == 0);
    }
    if (isWriting) {
        WriteSines(writeTo, keptSines);
        WritePowers(writeTo, keptPowers);
        fmt::print("{} sines and {} powers kept, in {}\n", keptSines.size(), keptPowers.size(), writeTo);
    }
    return isClean ? 0 : 1;
}

} // namespace outgrow::digest
