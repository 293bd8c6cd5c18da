#pragma once

#include "engine/device/services/ScoreBoards.h"
#include "results/ranking/ReportQueue.h"

namespace outgrow {

/// The client of the score boards. It signs the player in, keeps each score until its board has accepted it or its day
/// is over, and loads pages for the ranking screen.
class LeaderboardManager : public Behaviour {
    COMPONENT(LeaderboardManager, Behaviour, state, unreported)

    using BOARD = Board;
    NAMED_MEMBER_ENUM(STATE, None, RetrievingData, SuccessfullyRetrieved, RequestFailed);

    /// The top of one board.
    struct Page {
        Board board = Board::None;
        DateTime endDate;
        std::vector<ScoreEntry> cachedScoresList;
        std::optional<ScoreEntry> loadedPlayerScore;
        /// By user. They arrive after the scores.
        std::map<std::string, std::string> userNames;
    };

    static constexpr auto UNREPORTED_KEY = "unreportedScores_key";
    static constexpr int scoresListStartIndex = 1;
    static constexpr int scoresListLength = 20;
    static constexpr float retryIntervalSec = 30;

    static inline Ref<LeaderboardManager> Instance;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    /// Signed in, and online.
    static bool IsAuthed();
    /// Starts a sign-in. Its failure is shown only if the player asked for it.
    void Initialize(bool isFromButton);

    /// Reports the score of the universe whose result has just been confirmed.
    void FinalizeRunResult(DailyRunType confirmedRunType);
    void ReportScore(Board board, int64_t score);
    const ReportQueue& Unreported() const { return unreported; }

    /// Starts loading a page of the board of the day that ends then. False if it cannot.
    bool Request(Board board, DateTime endDateUTC, bool isGlobal);
    STATE LoadState() const { return state; }
    const Page& LoadedPage() const { return page; }
    /// Makes way for the next request. Scores that are still on their way are discarded.
    void EndRequest() { state = STATE::None; }

private:
    void TryReportingLatestUnreportedScore();
    void OnScoreReported(size_t index, const ReportingScore& sent, bool isSuccess);
    void SaveUnreportedScores() const { Preferences::SetRecord(UNREPORTED_KEY, unreported); }

    void OnScoresListLoaded(const ScorePage& scores);
    void LoadUserNames();
    Routine ShowRequestingMessage();

    bool isInAuthProcess = false;
    ReportQueue unreported;
    float retryWait = 0;

    STATE state = STATE::None;
    Page page;
    /// Tells the replies to the latest request from those to earlier ones.
    int requestNumber = 0;
    RoutineHandle requestingMessage;
};

} // namespace outgrow
