/*
 * Gathers the fixed numbers of universe building as compile-time constants, so they need no
 * instance and cannot change while the game runs. Prices and funds are doubles, while the
 * multipliers per zone are floats.
 */
#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The numbers from which every universe is built. `GenerateUniverse` derives from this.
struct Balance {
    static constexpr float BPM = 140;
    static constexpr Color BG_COLOR{0.01f, 0.03f, 0.05f};

    // Both this limit and the next fit a 32-bit int, whose highest value is 2,147,483,647. Keep
    // that in mind before raising either.
    static constexpr int MAX_UNIVERSE_ID = 999'999'999;
    static constexpr int MAX_EVENT_UNIV_ID = 1'100'000'000;
    static constexpr int MAX_METASECTOR_INDEX = 34;
    static constexpr int GOAL_METASECTOR_LOWER_LIM_INDEX = 1;
    /// The goal zone of universe 0, in which every player begins.
    static constexpr int firstUniverseGoal = 1;
    /// Goal zones to a step of rarity.
    static constexpr int RARITY_BORDER = 5;
    static constexpr int MAX_MEMENTO_NUM = 16'384;

    static constexpr int DEFAULT_BOSS_INTERVAL = 3;
    static constexpr int BOSS_SECTOR_NUM_OF_TIMES = 3;
    // The square root of 10, so two factors in a row multiply to about 10.
    static constexpr float SIZE_UP_PER_ZONE = 3.1622777f;
    // Three factors in a row make 8 * 8 * 8 = 512, so small changes here add up fast.
    static constexpr float HP_MULTIPLIER_PER_ZONE = 8;
    static constexpr float METASECTOR_TIME_FLOW_ACCELATOR = 1.8f;
    static constexpr float LEAST_BATTLE_DURATION = 30;
    static constexpr float COIN_BOX_RATE = 0.01f;
    static constexpr int DEFAULT_MIN_BOLT = 4;
    static constexpr int DEFAULT_MAX_BOLT = 16;

    static constexpr double START_FUND = 10;
    static constexpr double BASE_PRICE_SIZE = 25;
    static constexpr double BASE_PRICE_SHOT = 50;
    static constexpr double BASE_PRICE_WEAPON_GRADE = 125;
    static constexpr double BASE_PRICE_TIME = 5;
    static constexpr double PRICE_BOOST_SIZE = 1;
    static constexpr double PRICE_BOOST_SHOT = 1;
    static constexpr double PRICE_BOOST_WEAPON = 1;
    static constexpr double PRICE_BOOST_TIME = 1;
    static constexpr int NEEDED_LEVELS_SIZE = 23;
    static constexpr int NEEDED_LEVELS_SHOT = 5;
    static constexpr int NEEDED_LEVELS_WEAPON_GRADE = 2;
    static constexpr int NEEDED_LEVELS_TIME = 19;
    static constexpr int BUSTER_MAX_STOCK_NUM = 99;
};

} // namespace outgrow
