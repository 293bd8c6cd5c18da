#pragma once

#include "results/daily/DailyRecord.h"

namespace outgrow {

/// The daily tab of the portal screen: a button for each run, and the time left in the day. It also locks the other
/// tabs while a run is being played.
class DailyRunPanel : public Behaviour {
    COMPONENT(DailyRunPanel, Behaviour, dailyRunUis, dailyTabCnvsGrp, randamTabCnvsGrp, giftTabCnvsGrp,
              leftTimeUntilExpireLabel)

    struct DailyRunUi {
        DailyRunType type = DailyRunType::NoneSelected;
        Ref<Button> button;
        Ref<Object> infoButton, lock;
        /// The run's name, or what unlocks it.
        Ref<Label> titleLabel;
        /// The status line.
        Ref<Label> dateLabel;

        FIELDS(type, button, infoButton, lock, titleLabel, dateLabel)
    };

    void Awake() override { Instance = this; }
    void Update() override;

    static bool IsDailyTabInteractable() { return !Instance || Instance->dailyTabCnvsGrp->IsInteractable(); }
    static std::string DailyRunName(DailyRunType runType, bool isActive = true);
    static void DailyRunInfo(DailyRunType runType);

private:
    void UpdateTabs() const;
    static void UpdateButton(const DailyRunUi& ui);
    std::string TimeLeftText() const;

    static inline Ref<DailyRunPanel> Instance;

    std::array<DailyRunUi, 2> dailyRunUis;
    Ref<CanvasGroup> dailyTabCnvsGrp, randamTabCnvsGrp, giftTabCnvsGrp;
    Ref<Label> leftTimeUntilExpireLabel;
};

} // namespace outgrow
