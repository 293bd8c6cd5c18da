/*
 * Builds the rich text of the memento screen: the history of one record, and the totals of all
 * perks. Both are put together from small line builders, and a line without content is left out.
 * The totals start with the souls, then walk through the perk order group by group, with a blank
 * line before each group that has text.
 */
#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

/// How `perkTextingOrder` falls into groups, every second of which is coloured.
constexpr std::array perkGroupSizes{1, 4, 4, 2, 3, 4, 1};
constexpr int barIndent = 21;

std::string HistoryLine(WORD_KEY title, std::string_view value)
{
    return fmt::format("\n{} : {}", LanguageManager::Get(title), value);
}

/// The better of the two, where there are two.
float ClearTime(const MementoSeed& record)
{
    // A time that isn't positive doesn't count as an own one, and a negative sender's time gives
    // way to it. Own 50 against 62 gives 50, own -1 against 62 gives 62, and own 50 against -1
    // gives 50.
    const float own = record.myClearTime;
    const float senders = record.senderClearTime;
    return own > 0 && (senders < 0 || own < senders) ? own : senders;
}

std::string SoulLines()
{
    // The soul effect is a multiplier, so 1.3 is shown as the 0.3 it adds. The empty argument,
    // padded to `barIndent`, indents the second line.
    return fmt::format("<color=red>* {} +{}</color>\n{:{}}<size=15>[{} x{}]</size>\n",
                       LanguageManager::Get(WORD_KEY::inv_DescShotDamage),
                       NumberFormat::Percent(GameController::univProgress.totalSoulEffect_Univ - 1), "", barIndent,
                       LanguageManager::Get(WORD_KEY::_excitedSoul), RareCoin::DisplayingExcitedSoulNumString());
}

std::string PerkLines(PerkType type)
{
    const int points = GameController::totalPerks[type];
    // In this type of run two perks keep their amount hidden, though their bar is still drawn from
    // the points.
    const bool isUnknown = DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter &&
                           (type == PerkType::PortalPower || type == PerkType::CarryOverPower);
    const std::string text = isUnknown ? "UNKNOWN" : PerkModel::GetPerkText(type, points, false);
    // A perk without text loses its bar as well, which is how a whole group can come out empty.
    if (text.empty())
        return "";
    return fmt::format("* {}\n{:{}}<size=16>{}</size>\n", text, "", barIndent,
                       PerkModel::GetXpBarGraphString(std::max(points, 1)));
}

} // namespace

std::string Inventory::GetHistoryText(const MementoSeed& record, int fontSize)
{
    // The record stores its date in UTC, so the day shown can differ from the stored one.
    const DateTime found = UtilityTool::UtcDateToLocalDate(UtilityTool::DateStringToUtcDate(record.utcDateString));
    std::string text = LanguageManager::Get(WORD_KEY::_Universe) + " " + NumberFormat::Dashed(record.seed);
    text += HistoryLine(WORD_KEY::inv_Found, fmt::format("{}/{}/{}", found.Year(), found.Month(), found.Day()));
    if (HasSenderLine(record))
        text += HistoryLine(WORD_KEY::inv_sender, NameText(RichText::Literal(record.senderName)));
    text += HistoryLine(WORD_KEY::inv_Holder, NameText(GetHolderNameFrom(record, fontSize)));
    text += HistoryLine(WORD_KEY::_battleTime, FormatNumber::GetUnitizedTimeText(ClearTime(record), fontSize));
    if (record.mySoul > 0)
        text += HistoryLine(WORD_KEY::_soul, std::to_string(record.mySoul));
    return text;
}

std::string Inventory::GetTotalPerksText()
{
    std::string text = SoulLines();
    auto type = perkTextingOrder.begin();
    bool isColored = false;
    // One iterator runs on through all the groups, so the sizes, 19 in sum, must not exceed the
    // length of `perkTextingOrder`.
    for (const int size : perkGroupSizes) {
        std::string group;
        for (int i = 0; i < size; ++i)
            group += PerkLines(*type++);
        if (!group.empty())
            text +=
                "\n" + (isColored ? UtilityTool::GetColorConvertedString(group, UtilityTool::strCalmSkyblue) : group);
        // Switches for empty groups too, so a group keeps its colour whichever perks the player
        // has.
        isColored = !isColored;
    }
    return text;
}

} // namespace outgrow
