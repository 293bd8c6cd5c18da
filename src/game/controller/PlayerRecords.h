#pragma once

#include "economy/Perks.h"
#include "game/records/GameProgress.h"
#include "game/records/LockList.h"
#include "game/records/MementoList.h"
#include "game/records/Stats.h"

namespace outgrow {

/// What the player keeps from one universe to the next. Whoever changes a record saves it.
struct PlayerRecords {
    using GameProgress = outgrow::GameProgress;
    using Stats = outgrow::Stats;
    using LockList = outgrow::LockList;
    using SaveData = MementoList;

    /// In characters.
    static constexpr int nameMaxLength = 11;
    static constexpr auto queryStr = "?giftCode=";
    static constexpr auto snsHash = "#oWXo";
    /// The game's site, on which gift links are built.
    static std::string CustomSchemeUrl() { return AppSettings::Get("siteAddress"); }

    static inline GameProgress gameProgress;
    static inline Stats stats;
    static inline LockList lockStatusLists;
    static inline TotalPerks totalPerks;
    static inline SaveData dataForSave;
    static inline int foundMementosNum = 0;
    static inline TimeSpan statTotalBattleTime;
    static inline DateTime statLatestBattleDateUTC;

    /// Change it through `SetMyNameString`.
    static inline std::string myNameString;
    /// Cleans the name, and saves it.
    static void SetMyNameString(std::string_view name);
    /// A name as it may be kept: valid, without control characters, and cut to length. A newline would break the
    /// labels that show it, and a NUL would end their text.
    static std::string CleanName(std::string_view name)
    {
        return std::string(Utf8::Left(Utf8::WithoutControls(Utf8::Repair(name)), nameMaxLength));
    }
};

} // namespace outgrow
