/*
 * Fills one line of a board in two steps: SetScore writes rank and score, keeps the user's id and
 * hides the line, then Complete looks that id up and shows it with the name.
 */
#include "results/ranking/RankingList.h"

#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(RankingList);

void RankingList::SetScore(Board board, const ScoreEntry& entry, bool isOwn)
{
    userId = entry.userId;
    rankLabel->SetText(fmt::format("<size=15>{} </size>{}", LanguageManager::Get(WORD_KEY::ldbdMn_rank), entry.rank));
    scoreLabel->SetText(BoardScore::GetSoulAndTimeString(board, entry.value));
    ownMark->SetActive(isOwn);
    Owner().SetActive(false);
}

void RankingList::Complete(const std::map<std::string, std::string>& userNames)
{
    // Without a match the line stays as it was, so a later call can still complete it.
    if (const auto user = userNames.find(userId); user != userNames.end()) {
        userNameLabel->SetText("<i>" + RichText::Literal(user->second) + "</i>");
        Owner().SetActive(true);
    }
}

} // namespace outgrow
