/*
 * Packs a result into one integer that a board can sort, unpacks it for display, and maps run
 * types to boards and their identifiers. The billions of a score are souls and the rest is an
 * inverted time, so that a shorter time gives a larger number. Packing and unpacking share one
 * multiplier and must change together.
 */
#include "results/ranking/BoardScore.h"

#include "core/UtilityTool.h"
#include "text/FormatNumber.h"

namespace outgrow {
namespace {

constexpr int64_t REPORT_SCORE_MULTIPLIER = 1'000'000'000;
constexpr float countableSoulScoreMax = 1e9f;
constexpr float TOTALBOARD_UNITTIME = 300;
constexpr float DAILYRUN_UNITTIME = 0.05f;
constexpr int unitFontSize = 15;

} // namespace

// The table follows the order of DailyRunType's values; at() throws for a value beyond it.
Board BoardOf(DailyRunType runType)
{
    constexpr std::array boards{Board::TotalSoul, Board::DailyCommon, Board::DailyYourOwn};
    return boards.at(static_cast<size_t>(runType));
}

DailyRunType RunTypeOf(Board board)
{
    using enum DailyRunType;
    constexpr std::array runTypes{NoneSelected, NoneSelected, CommonFighter, YourOwnFighter};
    return runTypes.at(static_cast<size_t>(board));
}

std::string BoardId(Board board, Weekday weekday)
{
    constexpr std::array days{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    // Board::None also lands here, since its run type is NoneSelected.
    if (RunTypeOf(board) == DailyRunType::NoneSelected)
        return AppSettings::Get("totalSoulBoard");
    const auto* run = board == Board::DailyCommon ? "commonBoard" : "yourOwnBoard";
    return AppSettings::Get(fmt::format("{}.{}", run, days.at(static_cast<size_t>(weekday))));
}

float BoardScore::UnitTime(Board board)
{
    return board == Board::TotalSoul ? TOTALBOARD_UNITTIME : DAILYRUN_UNITTIME;
}

int64_t BoardScore::SoulAndTimeToScore(float soulAmount, float time)
{
    // So written that a NaN counts for nothing.
    const bool counts = time > 1 && soulAmount > 0;
    if (!counts)
        return 0;
    const int64_t souls = ToInt64(std::min(countableSoulScoreMax, soulAmount));
    // As time is above 1, the divisor is at least 2 and the time part at most 500,000,000, so it
    // never spills into the souls. 1234 souls in 6200 units give 1,234,000,161,290. The cap on
    // souls keeps the sum near 1e18, within int64_t.
    return souls * REPORT_SCORE_MULTIPLIER + ToInt64(double{REPORT_SCORE_MULTIPLIER} / std::ceil(time));
}

int64_t BoardScore::ScoreToSoul(int64_t score)
{
    return score / REPORT_SCORE_MULTIPLIER;
}

float BoardScore::ScoreToTime(int64_t score)
{
    const auto timePart = static_cast<double>(score % REPORT_SCORE_MULTIPLIER);
    // 161,290 gives back about 6200 units, or 310 seconds at 0.05 each.
    return static_cast<float>(REPORT_SCORE_MULTIPLIER / (timePart == 0 ? 1 : timePart));
}

std::string BoardScore::GetSoulAndTimeString(Board board, int64_t score)
{
    // A score of 0 holds no time, and would otherwise read as thousands of years.
    const std::string time =
        score <= 0 ? "-" : FormatNumber::GetUnitizedTimeText(UnitTime(board) * ScoreToTime(score), unitFontSize);
    return fmt::format("{}<size={}> Souls <color={}>[{}]</color></size>", NumberFormat::Grouped(ScoreToSoul(score)),
                       unitFontSize, UtilityTool::strCalmSkyblue, time);
}

} // namespace outgrow
