/*
 * Computes sines and powers with the exact functions, then lets two tables of exceptions overrule
 * them. The sine table stores only a direction and moves the exact result by one step, while the
 * power table stores the whole value. Both are searched by bisection and so must be sorted.
 */
#include "universe/KeptRoundings.h"

#include "engine/math/Exact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace outgrow::KeptRoundings {
namespace {

// Each step is twice the seed's distance from the one before, plus 1 where the kept sine is one step up.
#include "universe/KeptSines.inc"
// By base, then exponent.
#include "universe/KeptPowers.inc"

} // namespace

std::span<const KeptSine> KeptSines()
{
    static const std::vector<KeptSine> sines = [] {
        std::vector<KeptSine> list;
        int64_t seed = 0;
        for (const int32_t step : keptSineSteps) {
            // A step of 7 moves the seed on by 3 and marks it as up; a step of 6 also moves it by
            // 3 but marks it as down.
            seed += step / 2;
            list.push_back({static_cast<int>(seed), step % 2 == 1});
        }
        return list;
    }();
    return sines;
}

std::span<const KeptPower> KeptPowers()
{
    return keptPowers;
}

double SinOfSeed(int seed)
{
    const double sine = engine::ExactSin(static_cast<double>(seed));
    const std::span<const KeptSine> kept = KeptSines();
    const auto found = std::ranges::lower_bound(kept, seed, {}, &KeptSine::seed);
    if (found == kept.end() || found->seed != seed)
        return sine;
    return std::nextafter(sine, found->isUp ? HUGE_VAL : -HUGE_VAL);
}

double Pow(double base, double exponent)
{
    const auto key = [](const KeptPower& power) { return std::tuple(power.base, power.exponent); };
    const auto found = std::ranges::lower_bound(keptPowers, std::tuple(base, exponent), {}, key);
    // lower_bound may stop at a neighbour, so base and exponent must both match exactly.
    if (found != keptPowers.end() && key(*found) == std::tuple(base, exponent))
        return found->value;
    return engine::ExactPow(base, exponent);
}

} // namespace outgrow::KeptRoundings
