#pragma once

#include "universe/Balance.h"

namespace outgrow {

NAMED_ENUM(POW_TYPE, Size, BPower, WeaponG, TimeExtend);

/// Which value of a power-up a text shows: at its level, at the next, or the gain between them.
enum class POW_DESC { Default, Next, Diff };

constexpr std::array allPowTypes{POW_TYPE::Size, POW_TYPE::BPower, POW_TYPE::WeaponG, POW_TYPE::TimeExtend};

/// One `T` for each power-up.
template <class T>
struct PerPowerUp : std::array<T, allPowTypes.size()> {
    using std::array<T, allPowTypes.size()>::operator[];
    constexpr T& operator[](POW_TYPE type) { return this->at(static_cast<size_t>(type)); }
    constexpr const T& operator[](POW_TYPE type) const { return this->at(static_cast<size_t>(type)); }
};

/// One of the four things that the fund buys: its price curve in this universe, and the level bought so far.
struct PowerUP {
    double basePrice = 0;
    /// The price grows by this factor with each level.
    double baseExpo = 0;
    double priceBoost = 0;
    int level = 0;
    /// The levels that make up one zone's worth of growth.
    int neededLv = 0;

    FIELDS(basePrice, baseExpo, priceBoost, level, neededLv)

    double GetPrice() const { return GetPriceAtLevel(level); }
    double GetPriceAtLevel(int lv) const;
    bool CanBuy() const;
};

/// The power-ups before a universe has given them curves of its own, known elsewhere as `GenerateUniverse::MY_POW`.
constexpr PerPowerUp<PowerUP> defaultPowerUps{{{
    {Balance::BASE_PRICE_SIZE, 1.10529518127441, Balance::PRICE_BOOST_SIZE, 0, Balance::NEEDED_LEVELS_SIZE},
    {Balance::BASE_PRICE_SHOT, 1.58489322662354, Balance::PRICE_BOOST_SHOT, 0, Balance::NEEDED_LEVELS_SHOT},
    {Balance::BASE_PRICE_WEAPON_GRADE, 8, Balance::PRICE_BOOST_WEAPON, 0, Balance::NEEDED_LEVELS_WEAPON_GRADE},
    {Balance::BASE_PRICE_TIME, 1.12883794307709, Balance::PRICE_BOOST_TIME, 0, Balance::NEEDED_LEVELS_TIME},
}}};

} // namespace outgrow
