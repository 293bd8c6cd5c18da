/*
 * Ranks the player's battle time in a received universe and writes the ranking as rich text. The
 * sender holds the first place and the others follow from the second, until a cleared run of the
 * player's pushes in between. A negative time stands for no record, and in the list of others it
 * marks the end. Text puts whichever of player and sender leads on top.
 */
#include "results/ClearTimeRanking.h"

#include "core/UtilityTool.h"
#include "economy/MementoModel.h"
#include "game/GameController.h"
#include "text/FormatNumber.h"

namespace outgrow {
namespace {

// Width to which an empty string is padded in front of a time, on the line below the name.
constexpr int timeIndent = 22;
/// A time this many times the sender's is wholly red.
constexpr float hopelessRatio = 4;
/// The sender has the first.
constexpr int firstOtherRank = 2;

Color GetMyBattleTimeColor(float challengersTime, float championTime)
{
    if (championTime < 0)
        return ColorName::Skyblue;
    // Equal times are set apart because 0 / 0 would not give a ratio.
    const float ratio = challengersTime == championTime ? 1 : challengersTime / championTime;
    if (ratio <= 1)
        return Lerp(Color::green, Color::yellow, ratio);
    // Logarithmic, so each doubling weighs the same: twice the champion's time is halfway to red,
    // four times is red.
    return Lerp(Color::yellow, Color::red, std::log(ratio) / std::log(hopelessRatio));
}

// A time of 0 or less reads as a first flight. The text ends its own line, so records can simply
// be joined.
std::string TimeText(float seconds, Color color, int fontSize)
{
    return fmt::format("<color=#{}>[{}]</color>\n", color.ToHex(),
                       seconds > 0 ? FormatNumber::GetUnitizedTimeText(seconds, fontSize) : "FIRST FLIGHT");
}

} // namespace

ClearTimeRanking ClearTimeRanking::OfCurrentUniverse()
{
    return {GameController::receivedExternalSeed,
            static_cast<float>(GameController::totalbattleTime_Univ.TotalSeconds()),
            GameController::IsUniverseCleared()};
}

// Tells where myTime would stand, cleared or not; callers check isCleared themselves. The others
// must be sorted from fastest to slowest. With a sender at 50, others at 60 and 80 and a player at
// 70, the first beaten is at index 1, which makes rank 3.
int ClearTimeRanking::MyRank() const
{
    if (gift.senderClearTime < 0 || myTime < gift.senderClearTime)
        return 1;
    const auto& others = gift.othersCleartime;
    // A negative entry counts as beaten, so a player slower than the real times lands right behind
    // them.
    const auto firstBeaten = std::ranges::find_if(others, [this](float time) { return time < 0 || time > myTime; });
    return firstOtherRank + static_cast<int>(firstBeaten - others.begin());
}

std::string ClearTimeRanking::Text(int fontSize) const
{
    const std::string mine = MyRecord(fontSize);
    const std::string senders = gift.IsBlank() ? "" : SenderRecord(fontSize);
    return (IsSenderRecordBeaten() ? mine + senders : senders + mine) + "\n" + OtherRecords(fontSize);
}

std::string ClearTimeRanking::MyRecord(int fontSize) const
{
    const std::string& name = GameController::myNameString;
    // A negative time becomes 0, which TimeText writes as a first flight.
    const float time = std::max(myTime, 0.0f);
    // Sky blue marks the leader, here and in SenderRecord.
    const Color color = IsSenderRecordBeaten() ? ColorName::Skyblue : GetMyBattleTimeColor(time, gift.senderClearTime);
    // Without a clear there is no rank in front, and the line speaks of a try.
    return fmt::format("{}{} {} : \n{:{}}{}", isCleared ? fmt::format("#{} ", MyRank()) : "",
                       MementoModel::NameText(name.empty() ? "your" : RichText::Literal(name) + "'s"),
                       isCleared ? "record" : "try", "", timeIndent, TimeText(time, color, fontSize));
}

std::string ClearTimeRanking::SenderRecord(int fontSize) const
{
    const bool isBeaten = IsSenderRecordBeaten();
    // Second at worst, as the player alone can get ahead of the sender.
    return fmt::format("#{} {} record : \n{:{}}{}", isBeaten ? 2 : 1,
                       MementoModel::NameText(MementoModel::GetHolderNameFrom(gift, fontSize) + "'s"), "", timeIndent,
                       TimeText(gift.senderClearTime, isBeaten ? Color::green : ColorName::Skyblue, fontSize));
}

std::string ClearTimeRanking::OtherRecords(int fontSize) const
{
    std::string text;
    int rank = firstOtherRank;
    for (const float time : gift.othersCleartime) {
        if (time < 0)
            break;
        // Ranks from the player's own onwards move down by one. In the example at MyRank the 60
        // stays second and the 80 becomes fourth, leaving third to the player.
        text += fmt::format("#{} {} : {}", isCleared && rank >= MyRank() ? rank + 1 : rank,
                            MementoModel::NameText("-----------"),
                            TimeText(time, GetMyBattleTimeColor(time, gift.senderClearTime), fontSize));
        ++rank;
    }
    return text;
}

} // namespace outgrow
