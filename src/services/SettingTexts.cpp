/*
 * Builds the settings screen's texts from the game's live records, in the current language. Entry
 * formats one line of name and value, HereAndEver sets two such lines under a heading, and the
 * section functions join these into blocks. Statistics strings the sections together in
 * alternating colours, while Status lists the options and fits the font size to the script.
 * Nothing is cached, so a caller has to ask again to see new values.
 */
#include "services/SettingTexts.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "player/ControllerDevice.h"
#include "services/PlatformSetUp.h"
#include "story/cuts/GoalPics.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

#include <ranges>

namespace outgrow::SettingTexts {
namespace {

using enum WORD_KEY;
using Game = GameController;

constexpr int russianFontSize = 14;
constexpr int nonLatinFontSize = 18;

std::string Word(WORD_KEY key)
{
    return LanguageManager::Get(key);
}

std::string Entry(const std::string& name, const auto& value, int indent = 0)
{
    // The empty string is padded to a width of indent, which makes the leading spaces: the name
    // TIMER with the value 7 and an indent of 2 becomes two spaces and then "TIMER : 7". The line
    // brings its own newline, so entries can simply be added together.
    return fmt::format("{:{}}{} : {}\n", "", indent, name, value);
}

std::string FitFontSize(const std::string& text)
{
    // Languages in Latin script keep the label's own size; Russian is set to 14 and the others to
    // 18.
    if (LanguageManager::CurrentIsLatin())
        return text;
    return UtilityTool::SetStrFontSize(text, Game::systemLanguage == SystemLanguage::Russian ? russianFontSize
                                                                                             : nonLatinFontSize);
}

std::string Switch(WORD_KEY name, bool isOn)
{
    return Entry(Word(name), isOn ? "ON" : "OFF");
}

/// A heading over a figure for this universe and one for all play.
std::string HereAndEver(const std::string& heading, const auto& here, const auto& ever, WORD_KEY everName = ch_Total)
{
    // The closing newline leaves a blank line before the next block.
    return heading + "\n" + Entry(Word(st_inThisUniv), here, 2) + Entry(Word(everName), ever, 2) + "\n";
}

std::string Battles()
{
    const TimeSpan here = Game::totalbattleTime_Univ;
    const TimeSpan ever = Game::statTotalBattleTime;
    // There is no day part here, so the total hours are needed: 26 hours and 5 minutes read 26h 5m
    // 0s, where the overall text below gives 1d 2h 5m 0s. The newline and spaces at the start put
    // the figure on a line of its own under its name.
    const std::string hereText =
        fmt::format("\n          {}h {}m {}s", ToInt(here.TotalHours()), here.Minutes(), here.Seconds());
    const std::string everText =
        fmt::format("\n          {}d {}h {}m {}s", ever.Days(), ever.Hours(), ever.Minutes(), ever.Seconds());
    return HereAndEver(Word(_Battle), Game::stats.battles_Univ, Game::stats.numberOfBattles) +
           HereAndEver(Word(_battleTime), hereText, everText);
}

std::string Combat()
{
    const Stats& stats = Game::stats;
    // A maximum is not a sum, so its second line is named by _overall instead of the default
    // ch_Total.
    return HereAndEver("MAX DPS", FormatNumber::NumberNamedText(Game::univProgress.maxDps_Univ),
                       FormatNumber::NumberNamedText(stats.maxDPS), _overall) +
           HereAndEver(Word(st_destroyedEnemy), stats.enemiesDestroyed_Univ, stats.enemiesYouDestroyed) +
           Entry(Word(st_destroyedBoss), stats.bossesDestroyed) + "\n" + Entry(Word(st_tapFire), stats.tapFireCount) +
           "\n" + Entry(Word(_return), stats.returnHomeCount) + "\n";
}

std::string BonusFundName()
{
    return UtilityTool::GetColorConvertedString(Word(inv_DescBonusFund), "#FF9900");
}

std::string Funds(const Label& label)
{
    const Stats& stats = Game::stats;
    std::string text = HereAndEver(Word(ch_Earned) + " " + UtilityTool::fundString,
                                   FormatNumber::NumberNamedText(stats.fundEarned_Univ, label),
                                   FormatNumber::NumberNamedText(stats.fundYouEarned, label));
    text += Word(_coinBox) + "\n";
    text += Entry(Word(inv_Found), stats.coinBoxAppeared, 2);
    text += Entry(Word(_destroyed), stats.coinBoxDestroyedNum, 2) + "\n";
    text += BonusFundName() + "\n";
    text += Entry(Word(st_dropped), stats.giftAdItemNum, 2);
    text += Entry("TIMER", stats.giftAdByTimer, 2);
    text += Entry(Word(_open), stats.bonusFundOpened, 2) + "\n";
    return text;
}

std::string RareCoins()
{
    using enum RareCoin::STAT;
    // Widened to 64 bits, so that neither the sum of the two drop counts nor the absolute value of
    // a spent count can overflow.
    const auto count = [](RareCoin::STAT stat) { return int64_t{RareCoin::Num(stat)}; };
    std::string text = Word(_coin) + "\n";
    text += Entry(Word(inv_Found) + " " + UtilityTool::rareCoinString, count(TotalIncome), 2);
    // The entries indented by 4 break down the total above them, and doubled drops are counted
    // together with plain ones.
    text += Entry(Word(st_dropped), count(Dropped) + count(DoubledDrop), 4);
    text += Entry(Word(cc_tabNameAchieve), count(Achieved), 4);
    text += Entry("FREE", count(FreeAdCoin), 4);
    // Spending is held as a negative count, so -120 is shown as 120.
    text += Entry(Word(st_spent) + " " + UtilityTool::rareCoinString, std::abs(count(UsedTotal)), 2);
    // The line is left out for a player who has never spent coins this way.
    if (count(UsedToBuyRefunfableAd) != 0)
        text += Entry("For " + BonusFundName(), std::abs(count(UsedToBuyRefunfableAd)), 4);
    return text + "\n";
}

std::string Travels()
{
    std::string text = Entry(Word(_Memento), Game::foundMementosNum);
    text += Entry(Word(st_visitedUniv), Game::stats.portalsEntered);
    text += Word(main_Giftbox) + "\n";
    text += Entry(Word(inv_Share), Game::stats.shareCount, 2);
    text += Entry(Word(_open), Game::stats.openedGiftBoxes, 2);
    return text + "\n";
}

std::string DailyRuns()
{
    const Stats& stats = Game::stats;
    // This block ends without a newline because Statistics puts it last; a section added after it
    // would run on in the same line.
    return fmt::format("{}\n  {}\n    TRY : {}\n    CLEAR: {}\n  {}\n    TRY : {}\n    CLEAR : {}", Word(dr_DailyRun),
                       UtilityTool::GetColorConvertedString("ALPHA", UtilityTool::strCommonBlue),
                       stats.dailyUnivSame_tried, stats.dailyUnivSame_Cleared,
                       UtilityTool::GetColorConvertedString("BETA", UtilityTool::strLaunchRed),
                       stats.dailyUnivOpenweight_tried, stats.dailyUnivOpenweight_cleared);
}

} // namespace

std::string Status()
{
    const GameProgress& progress = Game::gameProgress;
    std::string text = Entry(Word(st_Language), Word(_LangName));
    text += Entry(Word(st_nNotation), Word(progress.isAbstractNumberFormat ? st_nNotation_simple : st_nNotation_real));
    text += "\n" + Entry(Word(st_GRAPHIC), PlatformSetUp::GQ_Name(PlatformSetUp::curretGQ));
    text += Switch(st_moe, GoalPics::IsUsingPicSet());
    text += "\n" + Entry("LEVEL UP", LevelUpMode());
    text += "\n" + Switch(st_Sound, AudioManager::Instance->seStatus != AudioManager::SE_STAT::Off);
    text += Switch(st_Music, AudioManager::bgmMasterVolumeFloat > 0);
    text += "\n" + Switch(st_NoTouchSlow, progress.isNoTouchSlow);
    // The controller gets a line only while one is connected; there is no entry for its absence.
    if (ControllerDevice::isConnected)
        text += "\n" + Entry(Word(st_Controller), Word(st_Connected));
    // Removes the newline of whichever entry came last. The language entry is always there, so the
    // text cannot be empty.
    text.pop_back();
    return FitFontSize(text);
}

std::string ControllerManual()
{
    // The buttons keep their fixed names; the skills are called what the rest of the game calls them. Every line
    // opens with its button, so every line reads from the left, in Arabic too, where a skill's name alone would turn
    // its line and put its button on the other side.
    std::string manual = fmt::format(
        "----BATTLE----\nMENU : PAUSE\nA  : SHOT\nX  : {}\nY  : {}\nB  : {}\nL1 : {}\nR1 : {}\nL2 : BUSTER\n"
        "R2 : BOMB\n\n----MAIN MENU----\nMENU : START\nA  : POWER Lv\nX  : TIME Lv\nY  : WEAPON Lv\n"
        "B  : SIZE Lv\nR1 : BONUS♦\n\n\n----DIALOG----\nL1 : CANCEL\nR1 : YES\n",
        Word(skillName_Hellfire), Word(skillName_GiantGrowth), Word(skillName_Clone), Word(skillName_Critical),
        Word(skillName_GoldFinger));
    // The invisible left-to-right mark. As the first strongly directional character of a line, it
    // settles that line's direction.
    constexpr std::string_view leftToRight = "\u200E";
    std::string marked;
    for (const auto line : std::views::split(std::string_view(manual), '\n')) {
        // Blank lines need no direction and pass through unmarked.
        if (!line.empty())
            marked += leftToRight;
        marked.append(line.begin(), line.end());
        marked += '\n';
    }
    // The loop ends every piece with a newline, and split yields an empty piece after the manual's
    // final one. A text of "a", newline, "b", newline would thus gain a third newline, which is
    // taken off again here.
    marked.pop_back();
    return marked;
}

std::string LevelUpMode()
{
    return Word(Game::gameProgress.isAutoPowUp ? st_Automatic : st_Manual);
}

std::string Statistics(const Label& label)
{
    using UtilityTool::GetColorConvertedString;
    // Each colour is applied to a finished block, so Funds and RareCoins, joined first, read as
    // one section. The label is needed only by Funds, for its amounts.
    return GetColorConvertedString(Battles(), "white") + GetColorConvertedString(Combat(), "cyan") +
           GetColorConvertedString(Funds(label) + RareCoins(), "white") + GetColorConvertedString(Travels(), "cyan") +
           GetColorConvertedString(DailyRuns(), "white");
}

} // namespace outgrow::SettingTexts
