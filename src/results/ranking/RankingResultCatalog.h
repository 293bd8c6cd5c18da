#pragma once

#include "results/daily/DailyRecord.h"

namespace outgrow {

/// One day of the ranking calendar, with a button for each run's board that shows how the player did.
class RankingResultCatalog : public Component {
    COMPONENT(RankingResultCatalog, Component, dateLabel, runObjs)

    using RESULT_STATE = DailyResultState;

    struct RunObj {
        DailyRunType runType = DailyRunType::NoneSelected;
        Ref<CanvasGroup> group;
        Ref<Image> frameImg;
        Ref<Label> runTypeLabel, vauleLabel;
        Ref<Object> rewardNotifierImg;

        FIELDS(runType, group, frameImg, runTypeLabel, vauleLabel, rewardNotifierImg)
    };

    /// Shows the day that ends then.
    void PrintOut(DateTime endDateUtc);
    void Press(DailyRunType runType) const;

private:
    void SetStateToUIs(const RunObj& tab) const;

    Ref<Label> dateLabel;
    std::array<RunObj, 2> runObjs;
    DateTime endDateUTC_ForThisRow;
};

} // namespace outgrow
