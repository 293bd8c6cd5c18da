#pragma once

#include "results/daily/DailyRecord.h"

namespace outgrow {

/// A daily run has one board for each weekday, which comes round again a week later.
NAMED_ENUM(Board, None, TotalSoul, DailyCommon, DailyYourOwn);

/// Ordinary play counts towards the total of souls.
Board BoardOf(DailyRunType runType);
DailyRunType RunTypeOf(Board board);
/// The platform's identifier.
std::string BoardId(Board board, Weekday weekday);

/// Souls and time in one number that a board can sort: more souls always win, and of equal souls the shorter time.
namespace BoardScore {

/// The seconds in one unit of a board's time.
float UnitTime(Board board);

/// `time` is in the board's units. A score without souls, or of one unit or less, is 0.
int64_t SoulAndTimeToScore(float soulAmount, float time);
int64_t ScoreToSoul(int64_t score);
float ScoreToTime(int64_t score);
/// "1,234 Souls [05m10s]"
std::string GetSoulAndTimeString(Board board, int64_t score);

} // namespace BoardScore
} // namespace outgrow
