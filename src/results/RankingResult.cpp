/*
 * Moves between a calendar, a loading phase and a board, with SetState adjusting the visible parts
 * at each step. Buttons start the moves, while Update polls LeaderboardManager for the requested
 * page and closes the screen when the day turns. What the board shows and pays is read from the
 * manager's page, which stays in place after EndRequest until the next request replaces it. A
 * claim pays the coins and is recorded through DailyPlay, on which later checks and texts rely.
 */
#include "results/RankingResult.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "engine/device/services/Services.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "results/LeaderboardManager.h"
#include "results/UnivResult.h"
#include "results/ranking/RankingList.h"
#include "results/ranking/RankingResultCatalog.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr int minReward = 10;
constexpr int maxReward = 100;
constexpr int framesBetweenNameChecks = 17;
constexpr float coinStartDepth = 5;

// Refers to the manager's own page, whose contents change with the next accepted request, so
// references into it should not be kept across one.
const LeaderboardManager::Page& Page()
{
    return LeaderboardManager::Instance->LoadedPage();
}

bool CanReceiveReward()
{
    // The day's record alone is not enough: without the player's entry on the page there is no
    // rank to pay for.
    return DailyPlay::CanReceiveRewards(RunTypeOf(Page().board), Page().endDate) && Page().loadedPlayerScore;
}

int RewardOf(const ScoreEntry& own)
{
    return RankingResult::CalcReward(own.rank, static_cast<int>(Page().cachedScoresList.size()));
}

std::string BoardTitle()
{
    if (Page().board == Board::TotalSoul)
        return "[" + LanguageManager::Get(WORD_KEY::ldbdMn_totalSoul) + "]";
    // In local time, like the calendar row that has led here.
    const Weekday weekday = UtilityTool::UtcDateToLocalDate(Page().endDate).DayOfWeek();
    const WORD_KEY name = Page().board == Board::DailyCommon ? WORD_KEY::dr_CommonRun : WORD_KEY::dr_YourOwnRun;
    return fmt::format("[{}] {}", UtilityTool::ShortenedWeekDayString(weekday), LanguageManager::Get(name));
}

int HeadlineFontSize()
{
    return LanguageManager::CurrentIsLatin() ? 35 : 25;
}

std::string OwnTitle()
{
    const std::string& name = GameController::myNameString;
    // The title is rich text, so the player's name goes through Literal to keep its characters
    // from acting as tags.
    const std::string owner =
        name.empty() ? LanguageManager::Get(WORD_KEY::ldbdMn_your) : RichText::Literal(name) + "'s";
    return fmt::format("<size={}><color={}>{}</color> {}</size>", HeadlineFontSize(), UtilityTool::strNameCyanBlue,
                       owner, LanguageManager::Get(WORD_KEY::ch_Result));
}

std::string DailyResultText(const std::string& rank, const std::string& score, const std::string& reward)
{
    return fmt::format("<color=white><size=20>{}</size><size=25> {}</size></color>     "
                       "<color=red><size=25>{}</size></color>\n<size={}>{}</size>",
                       LanguageManager::Get(WORD_KEY::ldbdMn_rank), rank, score, HeadlineFontSize(), reward);
}

std::string OwnResultText()
{
    const std::optional<ScoreEntry>& own = Page().loadedPlayerScore;
    if (!own)
        return DailyResultText("-", "-<size=20> Souls</size>", "[NO ENTRY]");

    const std::string score = BoardScore::GetSoulAndTimeString(Page().board, own->value);
    // The total board returns here, before the reward is worked out, so it shows none.
    if (Page().board == Board::TotalSoul)
        return fmt::format("<size={}><color=white>{} {}</color>\n<color=red>{}</color></size>", HeadlineFontSize(),
                           LanguageManager::Get(WORD_KEY::ldbdMn_rank), own->rank, score);

    // The page may have filled up since the reward was taken.
    const RunRecord::Day result = DailyPlay::ResultOf(RunTypeOf(Page().board), Page().endDate);
    // For example, rank 2 among 10 entries pays 30, but among 20 it would give 50; after a claim
    // of 30 the board still says 30.
    const int reward = result.state == DailyResultState::Rewarded ? result.rewarded : RewardOf(*own);
    return DailyResultText(
        std::to_string(own->rank), score,
        fmt::format("{} {}x{}", LanguageManager::Get(WORD_KEY::_reward), UtilityTool::rareCoinString, reward));
}

} // namespace

REGISTER_COMPONENT(RankingResult);
REGISTER_OPERATION(RankingResult, ShowCalenderSelector);
REGISTER_OPERATION(RankingResult, PressTotal);
REGISTER_OPERATION(RankingResult, PressConfirmRanking);
REGISTER_OPERATION(RankingResult, Cancel);

void RankingResult::Update()
{
    if (state == STATE::None)
        return;
    // Checked before anything else, since the calendar rows and the day passed by PressTotal
    // belong to the day of opening.
    if (UtilityTool::GetDailyRunEndDateTime() != handlingDay) {
        Caption::Instance->Display("[NEW DAY]");
        Close();
    } else if (state == STATE::RetrievingRanking) {
        AwaitPage();
    } else if (Time::FrameCount() % framesBetweenNameChecks == 0) {
        // Names arrive after the scores, so the lines are filled in at intervals instead of once.
        for (const Ref<RankingList>& line : usersRankingList)
            line->Complete(Page().userNames);
    }
}

void RankingResult::ShowCalenderSelector()
{
    // Comes first because IsAuthed is false offline as well, and a sign-in would then be started
    // for nothing.
    if (!Device::Current().IsInternetReachable())
        return Caption::Instance->ErrorMessage(ERROR_MES::NoInternetConnection);
    if (!LeaderboardManager::IsAuthed()) {
        // The screen does not open when this sign-in succeeds; the player has to press again.
        LeaderboardManager::Instance->Initialize(true);
        return Caption::Instance->ErrorMessage(ERROR_MES::NoAuthGameService);
    }

    UnivResult::Instance->mode = UnivResult::MODE::Ranking;
    // Must be set before ShowCalendar leaves STATE::None, or the next Update would take the old
    // value for a passed day and close the screen.
    handlingDay = UtilityTool::GetDailyRunEndDateTime();
    const bool isAndroid = Device::Current().Kind() == PlatformKind::Android;
    friendsLabel->SetText(LanguageManager::Get(isAndroid ? WORD_KEY::ldbdMn_social : WORD_KEY::ldbdMn_friend));
    localNote->SetActive(Services::Current().GetScoreBoards().IsLocal());
    UtilityTool::SetCanvasGroup(panel, true, true, GameController::FadeTime());
    ShowCalendar();
}

void RankingResult::SetState(STATE next)
{
    state = next;
    // Each change of state discards the lines, so a new list may be built only after SetState. The
    // member is emptied first, so it never holds lines that are being destroyed.
    for (const Ref<RankingList>& line : std::exchange(usersRankingList, {}))
        Destroy(line->Owner());
    calendar->Owner().SetActive(state != STATE::ShowingRanking);
    // While a page loads, the calendar stays visible but takes no input.
    calendar->SetInteractable(state != STATE::RetrievingRanking);
    board->SetActive(state == STATE::ShowingRanking);
    titleLabel->SetText(
        state == STATE::ShowingRanking ? BoardTitle() : "[" + LanguageManager::Get(WORD_KEY::ldbdMn_leaderboard) + "]");
}

void RankingResult::ShowCalendar()
{
    SetState(STATE::ShowingCalendar);
    // Zero days back is today, which puts it in the first row. Calling this again after a claim
    // prints the rows anew.
    for (int daysBack = 0; daysBack < daysPerWeek; ++daysBack)
        printedTableRows[daysBack]->PrintOut(UtilityTool::GetDailyRunEndDateTime(daysBack));
}

void RankingResult::Close()
{
    SetState(STATE::None);
    // Frees the manager for later requests, makes it drop a page still on its way and ends its
    // loading message.
    LeaderboardManager::Instance->EndRequest();
    UtilityTool::SetCanvasGroup(panel, false, true, GameController::FadeTime());
    UnivResult::Instance->mode = UnivResult::MODE::DefaultUniverseResult;
}

void RankingResult::Cancel()
{
    // A press during loading does nothing and makes no sound; the wait ends through AwaitPage or a
    // new day.
    if (state == STATE::ShowingCalendar)
        Close();
    else if (state == STATE::ShowingRanking)
        ShowCalendar();
    else
        return;
    AudioManager::PlaySE("se_te");
}

void RankingResult::GenerateRankingBoard(DailyRunType runType, DateTime endDateUtc, bool isGlobal)
{
    // If the request is refused, the screen stays in its present state, though the sound plays
    // either way.
    if (LeaderboardManager::Instance->Request(BoardOf(runType), endDateUtc, isGlobal))
        SetState(STATE::RetrievingRanking);
    AudioManager::PlaySE("randomize_10");
}

void RankingResult::AwaitPage()
{
    const LeaderboardManager::STATE load = LeaderboardManager::Instance->LoadState();
    if (load == LeaderboardManager::STATE::RetrievingData)
        return;
    // The state was copied above because this resets it to None. The page itself is untouched, and
    // another request becomes possible, after a failure too.
    LeaderboardManager::Instance->EndRequest();
    if (load != LeaderboardManager::STATE::SuccessfullyRetrieved)
        return ShowCalendar();

    SetState(STATE::ShowingRanking);
    ShowLoadedRankingList();
    ShowLoadedPlayerScore();
    AudioManager::PlaySE("bgm_coinin_2");
}

void RankingResult::ShowLoadedRankingList()
{
    const std::optional<ScoreEntry>& own = Page().loadedPlayerScore;
    for (const ScoreEntry& entry : Page().cachedScoresList) {
        RankingList& line = Instantiate(*linePrefab, &lineList->Content().Owner()).Require<RankingList>();
        // The player's own line is recognised by user id, and without an entry of their own no
        // line is marked.
        line.SetScore(Page().board, entry, own && own->userId == entry.userId);
        usersRankingList.emplace_back(line);
    }
    lineList->ScrollToTop();
}

void RankingResult::ShowLoadedPlayerScore()
{
    rewardTitleLabel->SetText(OwnTitle());
    rewardNumLabel->SetText(OwnResultText());
    // The same check decides the label here and the action in PressConfirmRanking, so the button
    // does what it says.
    confirmLabel->SetText(LanguageManager::Get(CanReceiveReward() ? WORD_KEY::_claim : WORD_KEY::_exit));
}

int RankingResult::CalcReward(int rank, int entryCount)
{
    // Integer division throughout. With 20 entries rank 1 gets 100 and rank 3 gets 33; with 10
    // entries rank 4 gets 50 / 4 = 12. A rank below 1 counts as 1, which avoids dividing by zero.
    const int share = entryCount * maxReward / LeaderboardManager::scoresListLength / std::max(rank, 1);
    // Rounds up to the next multiple of 10: 33 becomes 42 / 10 * 10 = 40, 12 becomes 20, and 100
    // stays 100.
    const int roundedUp = (share + minReward - 1) / minReward * minReward;
    // Matters when the share is 0, as with rank 30 on a page of 5 entries, which still pays 10.
    return std::max(minReward, roundedUp);
}

void RankingResult::PressConfirmRanking()
{
    if (state != STATE::ShowingRanking)
        return;
    // Evaluated once, before the claim changes the record it depends on.
    const bool isClaim = CanReceiveReward();
    AudioManager::PlaySE(isClaim ? "bgm_gameclear_1" : "randomize_10");
    if (isClaim)
        ReceiveReward();
    ShowCalendar();
}

void RankingResult::ReceiveReward()
{
    // Requires a loaded player entry, as dereferencing an empty optional is undefined;
    // CanReceiveReward has checked this in the caller.
    const ScoreEntry& own = *Page().loadedPlayerScore;
    // Worked out once, so that the coins added, the amount recorded and the coins thrown agree.
    const int reward = RewardOf(own);
    RareCoin::Add(reward, RareCoin::STAT::Achieved);
    // Marks the day as rewarded, which rules out a second claim and lets OwnResultText show this
    // amount from now on.
    DailyPlay::SetResult(RunTypeOf(Page().board), Page().endDate,
                         {DailyResultState::Rewarded, own.value, own.rank, reward});

    Vec3 start = rewardNumLabel->GetRect().WorldCenter();
    // Only the height is replaced; the coins still start from the label's centre in the other two
    // axes.
    start.y = coinStartDepth;
    GameController::Vfx_ThrowRareCoinsToVault(reward, start);
}

} // namespace outgrow
