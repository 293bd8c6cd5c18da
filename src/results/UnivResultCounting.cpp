/*
 * Animates the counting of medals and bonus. StartCounting runs one routine for each challenge row
 * and one for the total, side by side. They meet in `tally`: each row adds its medals as it
 * finishes, and the total routine keeps redrawing until all the rows are in. The animation builds
 * up its own rate, by the same increments as GetChallengeResults, so that the last figure shown
 * agrees with what is paid.
 */
#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "results/UnivResult.h"
#include "results/UnivResultCatalog.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr float stepFT = 0.125f;
constexpr float pauseFT = 0.5f;
/// The count at which a counted sound has its own pitch.
constexpr int firstPitchCount = 12;
constexpr size_t lastPraise = std::size(AudioManager::praiseVoiceNames) - 1;

Wait FadeTimes(float count)
{
    return Seconds(count * GameController::FadeTime());
}

} // namespace

void UnivResult::StartCounting()
{
    tally = {};
    totalRow->SetUp(UtilityTool::hueAchievementYellow, LanguageManager::Get(WORD_KEY::ch_Total), "");
    bonusRow->SetUp(UtilityTool::hueSoulRed, LanguageManager::Get(WORD_KEY::_Bonus), "");
    for (int slot = 0; slot < Challenges::CHALLENGE_NUM; ++slot)
        Run(Vfx_UpdateMedalNum(slot));
    // This handle is kept so that ConfirmResult can stop the writing to soulNumLabel; the row
    // routines don't touch that label.
    totalCounting = Run(Vfx_TotalMedalNum());
}

Routine UnivResult::Vfx_UpdateMedalNum(int slot)
{
    const Ref<UnivResultCatalog> row = challengeRows[slot];
    const Challenge kind = challenges_Univ[slot];
    const Rating rating = ratings[slot];
    const int start = Challenges::DefaultMedalNum(kind);
    const int places = Challenges::FullMedalNum(kind);
    row->SetUp(UtilityTool::hueChallengeSoulBlue, Challenges::Title(kind),
               Challenges::ValueText(kind, Challenges::Value(kind)));
    row->SetStarsVisible(start, places);

    co_await FadeTimes(2 * static_cast<float>(slot) * GameController::FadeTime());
    // Counts up or down from the challenge's default and shows the starting number too: from 0 to
    // 3 takes the steps 0, 1, 2, 3, and from 3 to 1 the steps 3, 2, 1.
    for (int step = 0; step <= std::abs(rating.medals - start); ++step) {
        row->SetStarsVisible(rating.medals > start ? start + step : start - step, places);
        AudioManager::PlaySE_Pitch("coin_3", 0, UtilityTool::GetPitchFromCount(firstPitchCount + step));
        co_await FadeTimes(stepFT);
    }

    row->FillFrame();
    // From here to the end nothing waits, so the total routine sees the raised rate, the medals
    // and the counted row together.
    if (rating.isGreatRecord)
        CelebrateGreatRecord(*row);
    else if (rating.isFull)
        row->PaintFrame(UtilityTool::bestRecordGreen);
    AudioManager::PlaySE("coin_9");
    tally.medals += rating.medals;
    ++tally.countedRows;
}

Routine UnivResult::Vfx_TotalMedalNum()
{
    // The text is set before the test, so the last pass already includes the row that ends the
    // loop.
    do {
        co_await FadeTimes(stepFT);
        SetTotalMedalText();
    } while (tally.countedRows < Challenges::CHALLENGE_NUM);

    co_await FadeTimes(pauseFT);
    totalRow->FillFrame();
    if (isFullMedalCompleted) {
        CelebrateGreatRecord(*totalRow);
        totalRow->titleLabel->SetText(totalRow->titleLabel->Text() + "\n <size=15>Completed</size>");
        // The celebration has just raised the rate once more, so the figures drawn in the loop are
        // out of date.
        SetTotalMedalText();
    } else {
        AudioManager::PlaySE("coin_9");
    }

    co_await FadeTimes(pauseFT);
    bonusRow->FillFrame();
    AudioManager::PlaySE(tally.praiseIndex == lastPraise ? AudioManager::praiseVoiceNames[lastPraise] : "jingle_1up");
}

void UnivResult::CelebrateGreatRecord(const UnivResultCatalog& row)
{
    const Color magenta = Color::FromHsv(UtilityTool::hueGreatResultMagenta, 1, 1);
    row.PaintFrame(magenta);
    bonusRow->PaintFrame(magenta);
    tally.ratePerMedal += bonusRateFor1GreatRecord;
    AudioManager::PlaySE("jingle_item01");
    AudioManager::PlaySE(AudioManager::praiseVoiceNames[tally.praiseIndex]);
    // Each celebration moves on to the next voice and then stays at the last one, which keeps the
    // index within the array.
    tally.praiseIndex = std::min(tally.praiseIndex + 1, lastPraise);
}

void UnivResult::SetTotalMedalText() const
{
    // Nine medals after two celebrations make 9 * 0.07, shown as a rate of 7.0 and a bonus of
    // +63%.
    const float rate = static_cast<float>(tally.medals) * tally.ratePerMedal;
    const int souls = EarnedSouls();
    const int bonus = BonusSouls(rate);
    totalRow->valueLabel->SetText(fmt::format("x{}", tally.medals));
    bonusRow->titleLabel->SetText(fmt::format("{}\n<size=30> {}</size><size=15> BonusRate</size>",
                                              LanguageManager::Get(WORD_KEY::_Bonus),
                                              NumberFormat::Fixed(100 * tally.ratePerMedal, 1)));
    bonusRow->valueLabel->SetText("+" + NumberFormat::Fixed(100 * rate, 0) + "%");
    soulNumLabel->SetText(
        fmt::format(" {}\n<color=#E1D5C4>+{}</color>\n={}", souls, bonus, SaturatedSum(souls, bonus)));
}

} // namespace outgrow
