#pragma once

#include "results/daily/DailyRecord.h"

namespace outgrow {

class RankingList;
class RankingResultCatalog;

/// The weekly ranking screen: a calendar of the last seven days, the boards behind it, and the rare coins that each
/// entered run pays once its day is over.
class RankingResult : public Behaviour {
    COMPONENT(RankingResult, Behaviour, state, panel, titleLabel, localNote, calendar, printedTableRows, friendsLabel,
              board, lineList, linePrefab, rewardTitleLabel, rewardNumLabel, confirmLabel)

    NAMED_MEMBER_ENUM(STATE, None, ShowingCalendar, RetrievingRanking, ShowingRanking);

    static inline Ref<RankingResult> Instance;

    /// For reading.
    STATE state = STATE::None;

    void Awake() override { Instance = this; }
    void Update() override;

    /// Opens the screen, or says why it cannot.
    void ShowCalenderSelector();
    /// Loads and shows the board of a run. That of ordinary play is the total of souls.
    void GenerateRankingBoard(DailyRunType runType, DateTime endDateUtc, bool isGlobal);
    void PressTotal(bool isGlobal) { GenerateRankingBoard(DailyRunType::NoneSelected, handlingDay, isGlobal); }
    void PressConfirmRanking();
    /// From a board to the calendar, and from there to the menu.
    void Cancel();

    /// Rare coins, for a rank on a page with that many entries.
    static int CalcReward(int rank, int entryCount);

private:
    void SetState(STATE next);
    void ShowCalendar();
    void Close();
    void AwaitPage();
    void ShowLoadedRankingList();
    void ShowLoadedPlayerScore();
    void ReceiveReward();

    Ref<CanvasGroup> panel;
    Ref<Label> titleLabel;
    /// Tells the player that the boards are this machine's own.
    Ref<Object> localNote;

    Ref<CanvasGroup> calendar;
    /// Today first.
    std::array<Ref<RankingResultCatalog>, daysPerWeek> printedTableRows;
    Ref<Label> friendsLabel;

    Ref<Object> board;
    Ref<ScrollList> lineList;
    Ref<Object> linePrefab;
    Ref<Label> rewardTitleLabel, rewardNumLabel, confirmLabel;
    std::vector<Ref<RankingList>> usersRankingList;

    /// The end of the day in which the screen was opened.
    DateTime handlingDay;
};

} // namespace outgrow
