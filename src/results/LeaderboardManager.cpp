/*
 * Handles two separate exchanges with the score boards. For reporting, a score is queued and saved
 * first, then sent, and it stays queued until a reply confirms it, with retries from the main
 * menu. For loading, Request sets RetrievingData, the reply turns that into success or failure,
 * and EndRequest has to return it to None before another page can be asked for. Replies may come
 * late, so their callbacks check that the component still exists and, for pages, that the request
 * is still the latest.
 */
#include "results/LeaderboardManager.h"

#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "engine/device/services/Services.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"

#include <ranges>

namespace outgrow {
namespace {

constexpr float successMessageFT = 2;
constexpr float dotIntervalFT = 0.25f;
constexpr int dotCycle = 10;

ScoreBoards& Boards()
{
    return Services::Current().GetScoreBoards();
}

float Souls(RareCoin::STAT stat)
{
    return static_cast<float>(RareCoin::Num(RareCoin::CURRENCY::Soul, stat));
}

/// The total board counts the whole game, and a daily board this universe alone.
int64_t ScoreOfThisRun(Board board)
{
    const bool isTotal = board == Board::TotalSoul;
    // Taking the absolute value makes spent souls raise the total whichever sign they are stored
    // with.
    const float souls = Souls(RareCoin::STAT::Achieved) + (isTotal ? std::abs(Souls(RareCoin::STAT::UsedTotal)) : 0);
    const TimeSpan time = isTotal ? GameController::statTotalBattleTime : GameController::totalbattleTime_Univ;
    return BoardScore::SoulAndTimeToScore(souls, static_cast<float>(time.TotalSeconds()) / BoardScore::UnitTime(board));
}

TimeScope TimeScopeOf(Board board, DateTime endDate)
{
    if (board == Board::TotalSoul)
        return TimeScope::AllTime;
    // The board id is built from the weekday alone, so the time scope has to tell today's scores
    // from those of an earlier day in the week.
    return endDate == UtilityTool::GetDailyRunEndDateTime() ? TimeScope::Today : TimeScope::Week;
}

} // namespace

REGISTER_COMPONENT(LeaderboardManager);

void LeaderboardManager::Start()
{
    unreported = Preferences::GetRecord<ReportQueue>(UNREPORTED_KEY).value_or(ReportQueue{});
    unreported.Repair();
    // Stored again at once, so that the saved queue matches the repaired one.
    SaveUnreportedScores();
    Initialize(false);
}

void LeaderboardManager::Update()
{
    if (GameController::gameState != GAME_STATE::MainMenu)
        return;
    // Grows only in the main menu and is reset only by an attempt. After a long quiet spell a
    // failed score is therefore retried on the next update, and later attempts are more than 30
    // seconds apart.
    retryWait += Time::Delta();
    // Asking for the network is not cheap, so that is left to the attempt itself.
    if (retryWait > retryIntervalSec && unreported.IsAnyUnreported()) {
        retryWait = 0;
        TryReportingLatestUnreportedScore();
    }
}

bool LeaderboardManager::IsAuthed()
{
    return Services::Current().GetAccount().IsSignedIn() && Device::Current().IsInternetReachable();
}

void LeaderboardManager::Initialize(bool isFromButton)
{
    // Only one sign-in runs at a time; a call made meanwhile returns without effect.
    if (std::exchange(isInAuthProcess, true))
        return;
    Services::Current().GetAccount().SignIn([self = Ref(this), isFromButton](bool isSuccess) {
        if (!self)
            return;
        self->isInAuthProcess = false;
        if (!isSuccess && isFromButton)
            Caption::Instance->ErrorMessage(ERROR_MES::NoAuthGameService);
    });
}

void LeaderboardManager::FinalizeRunResult(DailyRunType confirmedRunType)
{
    const Board board = BoardOf(confirmedRunType);
    // A run without souls sends nothing, yet it is still flagged below as having tried its entry.
    if (Souls(RareCoin::STAT::Achieved) > 0)
        ReportScore(board, ScoreOfThisRun(board));
    DailyPlay::Flag_TryingLeaderBoardEntry(confirmedRunType);
}

void LeaderboardManager::ReportScore(Board board, int64_t score)
{
    const DateTime today = UtilityTool::GetDailyRunEndDateTime();
    unreported.DropStale(today);
    unreported.SetScore({true, board, score, UtilityTool::UtcDateToString(today)});
    // Saved before sending, so the score outlives a quit or a failed connection.
    SaveUnreportedScores();
    TryReportingLatestUnreportedScore();
}

void LeaderboardManager::TryReportingLatestUnreportedScore()
{
    if (unreported.isSending || !IsAuthed())
        return;
    unreported.DropStale(UtilityTool::GetDailyRunEndDateTime());
    const size_t index = unreported.LatestScoreIndex();
    // A copy, because the slot may be overwritten before the reply comes; the reply is compared
    // with what was really sent.
    const ReportingScore sent = unreported.reportingScores[index];
    // The latest slot may hold nothing that waits to be sent.
    if (sent.isTrying) {
        // Set before the call, so that a reply given immediately can clear it again.
        unreported.isSending = true;
        // The weekday comes from the score's own day, not from the current time.
        Boards().Report(BoardId(sent.board, sent.EventEndDateTime().DayOfWeek()), sent.score,
                        [self = Ref(this), index, sent](bool isSuccess) {
                            if (self)
                                self->OnScoreReported(index, sent, isSuccess);
                        });
    }
    // Also keeps the removal of stale scores when nothing was sent.
    SaveUnreportedScores();
}

void LeaderboardManager::OnScoreReported(size_t index, const ReportingScore& sent, bool isSuccess)
{
    if (isSuccess) {
        Caption::Instance->Display(LanguageManager::Get(WORD_KEY::drNotify_SuccessLeaderboard),
                                   successMessageFT * GameController::FadeTime());
        Caption::Instance->SetOkButton(false);
        // Meanwhile a newer score may have taken the slot, or a new day begun.
        if (ReportingScore& slot = unreported.reportingScores[index]; slot == sent)
            slot.isTrying = false;
        // The flag call takes no date, so a reply that arrives after the day has turned must not
        // mark the new day.
        if (sent.EventEndDateTime() == UtilityTool::GetDailyRunEndDateTime())
            DailyPlay::Flag_LeaderBoardEntry(RunTypeOf(sent.board));
    }
    // Cleared on failure too. The slot then keeps isTrying, and Update will try it again.
    unreported.isSending = false;
    SaveUnreportedScores();
}

bool LeaderboardManager::Request(Board board, DateTime endDateUTC, bool isGlobal)
{
    if (!IsAuthed()) {
        Caption::Instance->ErrorMessage(Device::Current().IsInternetReachable() ? ERROR_MES::NoAuthGameService
                                                                                : ERROR_MES::NoInternetConnection);
        return false;
    }
    // A finished load also blocks the next one until EndRequest is called.
    if (state != STATE::None)
        return false;

    state = STATE::RetrievingData;
    // Replaces the whole page, so no scores, names or player entry of the previous board remain.
    page = {.board = board, .endDate = endDateUTC};
    const ScoreQuery query{.boardId = BoardId(board, endDateUTC.DayOfWeek()),
                           .firstRank = scoresListStartIndex,
                           .count = scoresListLength,
                           .userScope = isGlobal ? UserScope::Global : UserScope::FriendsOnly,
                           .timeScope = TimeScopeOf(board, endDateUTC)};
    // Both checks are needed. After EndRequest the state rejects a late reply, but a newer request
    // sets RetrievingData again, and then only the number tells the two apart.
    Boards().LoadScores(query, [self = Ref(this), number = ++requestNumber](const ScorePage& scores) {
        if (self && self->requestNumber == number && self->state == STATE::RetrievingData)
            self->OnScoresListLoaded(scores);
    });
    // A routine still waiting from an earlier request would see RetrievingData again and keep
    // running beside the new one.
    requestingMessage.Stop();
    requestingMessage = Run(ShowRequestingMessage());
    return true;
}

Routine LeaderboardManager::ShowRequestingMessage()
{
    std::string message;
    // Shows 0 to 9 dots and starts over, until the state leaves RetrievingData for whatever
    // reason, EndRequest included.
    for (int dots = 0; state == STATE::RetrievingData; dots = (dots + 1) % dotCycle) {
        message = "REQUESTING LEADERBOARD\n" + std::string(dots, '.');
        Caption::Instance->Display(message);
        Caption::Instance->SetOkButton(false);
        co_await Seconds(dotIntervalFT * GameController::FadeTime());
    }
    // Any other message says why the load came to nothing, and stays to be read.
    if (Caption::Instance->Message() == message)
        Caption::Instance->Erase();
}

void LeaderboardManager::OnScoresListLoaded(const ScorePage& scores)
{
    if (scores.entries.empty()) {
        page.board = Board::None;
        state = STATE::RequestFailed;
        if (IsAuthed())
            Caption::Instance->Display("NOT READY");
        return;
    }
    // An entry ranked below 1 is ignored, which leaves the player without a score on this page.
    if (scores.playerEntry && scores.playerEntry->rank >= 1)
        page.loadedPlayerScore = scores.playerEntry;
    // The limit applies before repeated users are skipped: 20 entries with one repeat give a list
    // of 19. The ranking screen computes rewards from that length.
    for (const ScoreEntry& entry : scores.entries | std::views::take(scoresListLength)) {
        if (std::ranges::count(page.cachedScoresList, entry.userId, &ScoreEntry::userId) == 0)
            page.cachedScoresList.push_back(entry);
    }
    LoadUserNames();
    state = STATE::SuccessfullyRetrieved;
}

void LeaderboardManager::LoadUserNames()
{
    std::vector<std::string> userIds;
    userIds.reserve(page.cachedScoresList.size());
    for (const ScoreEntry& entry : page.cachedScoresList)
        userIds.push_back(entry.userId);
    // Only the number is checked here, not the state, because the ranking screen calls EndRequest
    // as soon as it shows the page, usually before the names arrive.
    Boards().LoadProfiles(userIds, [self = Ref(this), number = requestNumber](const auto& profiles) {
        if (!self || self->requestNumber != number)
            return;
        for (const PlayerProfile& profile : profiles)
            self->page.userNames.emplace(profile.id, Utf8::WithoutControls(profile.name));
    });
}

} // namespace outgrow
