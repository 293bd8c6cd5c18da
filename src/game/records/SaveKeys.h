/*
 * Names the entries of the saved state: UnivProgress::Save, for one, passes UNIV_PROGRESS_KEY to
 * Preferences::SetRecord together with the whole record.
 */
#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The keys under which the controller stores its state. Existing saves depend on every letter.
struct SaveKeys {
    static constexpr auto UNIVERSE_NUMBER_KEY = "universeNumber";
    static constexpr auto USER_NAME_KEY = "userName";
    // The question mark is part of the stored text, here and in the other strings that have one. A
    // constant can be renamed freely, but a changed string no longer finds the value saved under
    // the old one.
    static constexpr auto HIGH_SCORE_KEY = "checksum?";
    static constexpr auto FUND_KEY = "hash?";
    // Four separate keys, in which the brackets and digits are plain characters: POWER_KEY[2] is
    // the text "POWER[2]". The array takes its length from this list.
    static constexpr std::array POWER_KEY{"POWER[0]", "POWER[1]", "POWER[2]", "POWER[3]"};
    static constexpr auto GOAL_KEY = "goalNumber";
    static constexpr auto BOSS_INTERVAL_KEY = "bossSectorInterval";
    static constexpr auto HIGHEST_SECTOR_KEY = "whereinUniv?";
    static constexpr auto STATS_KEY = "allStats";
    static constexpr auto LATEST_BATTLE_DATE_KEY = "latestBattleDate";
    static constexpr auto TOTAL_PLAY_TIME_KEY = "totalPlaytime";
    static constexpr auto UNIV_BATTLE_TIME_KEY = "totalBattleTime_Univ";
    static constexpr auto ZONE_BATTLE_TIME_KEY = "BattleTime_Msec";
    static constexpr auto FOUND_MEMENTOS_KEY = "foundMementosNumber";
    static constexpr auto SAVED_SEEDS_KEY = "savedSeeds";
    static constexpr auto TOTAL_PERKS_KEY = "totalPerkskey";
    static constexpr auto LOCK_STATUS_LIST_KEY = "lockStatusList";
    static constexpr auto GAME_PROGRESS_KEY = "gameProgress?";
    static constexpr auto UNIV_PROGRESS_KEY = "univProgress";
    static constexpr auto MAP_TABLE_KEY = "mapTableKey";
    static constexpr auto RECEIVED_EXTERNAL_SEED_KEY = "receivedExternalSeed";
    static constexpr auto RESET_ALL_DATA_KEY = "isGoingToResetAllData";
};

} // namespace outgrow
