/*
 * Writes the title, body and total bonus of the battle result. DrawResult asks GetFeaturedResult
 * for the one achievement to headline and takes the title and colour from it, while ProgressText
 * lists the achievements line by line. Body and total draw on the same bonus figures, so a new
 * kind of bonus has to be added to both.
 */
#include "core/UtilityTool.h"
#include "game/BattleManager.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

std::string Line(std::string_view color, std::string_view name)
{
    return fmt::format("*<color={}> {}</color>", color, name);
}

std::string BonusLine(std::string_view color, std::string_view name, double bonus)
{
    return Line(color, name) + " +" + FormatNumber::NumberNamedText(bonus);
}

} // namespace

void BattleResult::DrawResult()
{
    struct Title {
        WORD_KEY key;
        Color color;
    };
    // By `FEATURED_RESULT`. A battle that gained nothing new was not won, so its title only says that it is over.
    static constexpr std::array titles{
        Title{WORD_KEY::bResult_BattleOver, Color::white},
        Title{WORD_KEY::bResult_YouWin, UtilityTool::bestRecordGreen},
        Title{WORD_KEY::bResult_NewRecord, UtilityTool::bestRecordGreen},
        Title{WORD_KEY::bResult_HighScore, UtilityTool::bestRecordGreen},
        Title{WORD_KEY::_return, UtilityTool::returnRimeGreen},
    };
    const FEATURED_RESULT featured = GetFeaturedResult();
    // The cast value is used as an index without a range check, so titles must keep the order of
    // the enum and have an entry for each value.
    const Title& title = titles[static_cast<size_t>(featured)];
    const std::string sign = featured == FEATURED_RESULT::Score ? " " + UtilityTool::fundString : "";
    titleLabel->SetText(LanguageManager::Get(title.key) + sign);
    titleLabel->SetColor(title.color);

    returnedFighter->SetActive(BattleManager::Instance->HasReturnedAlive());
    bodyLabel->SetText(ProgressText());
    // Sums the figures that ProgressText prints on separate lines: a progress bonus of 500, coins
    // worth 60 and a boss bonus of 200 give 760.
    const double total = countUp.progressBonus + BattleCoinBonus() + BossBonus();
    bonusTotalLabel->SetText(LanguageManager::Get(WORD_KEY::_Bonus) + " " + UtilityTool::fundString +
                             FormatNumber::NumberNamedText(total));
}

// The first match wins: a battle that destroyed a boss and also broke the progress record is
// headlined for the boss. A safe return counts only when nothing above it applies.
BattleResult::FEATURED_RESULT BattleResult::GetFeaturedResult() const
{
    if (destroyedBossNum > 0)
        return FEATURED_RESULT::Boss;
    if (hasBrokenProgressRecord)
        return FEATURED_RESULT::Progress;
    if (BattleManager::Instance->isHighScorePlay)
        return FEATURED_RESULT::Score;
    return BattleManager::Instance->HasReturnedAlive() ? FEATURED_RESULT::Return : FEATURED_RESULT::None;
}

std::string BattleResult::ProgressText() const
{
    std::string text;
    if (BattleManager::Instance->HasReturnedAlive())
        text += Line(UtilityTool::strRimeGreen, LanguageManager::Get(WORD_KEY::_return)) + "\n";
    if (destroyedBossNum > 0) {
        const std::string bosses = fmt::format("{} x{}", LanguageManager::Get(WORD_KEY::_boss), destroyedBossNum);
        text += BonusLine(UtilityTool::strBestRecordGreen, bosses, BossBonus()) + "\n";
    }
    // This line is always present, so the ones before it end with a line break and the coin line
    // after it begins with one, which leaves no blank line when some are missing.
    text += BonusLine(hasBrokenProgressRecord ? UtilityTool::strBestRecordGreen : "cyan",
                      LanguageManager::Get(WORD_KEY::ch_Progress), countUp.progressBonus);
    if (GameController::battleCoinNum > 0) {
        const std::string coins = fmt::format("{}x{} @{}", UtilityTool::battleCoinString, GameController::battleCoinNum,
                                              FormatNumber::NumberNamedText(countUp.battleCoinValue));
        text += "\n" + BonusLine("cyan", coins, BattleCoinBonus());
    }
    return text;
}

} // namespace outgrow
