#pragma once

#include "results/Challenge.h"

namespace outgrow {

class UnivResultCatalog;

/// The screen that rates a universe as the player leaves it, or a daily run as it ends: medals for its three
/// challenges, and a bonus of souls for the medals. Whoever opens it reads `state` to learn how the player left it.
class UnivResult : public Behaviour {
    COMPONENT(UnivResult, Behaviour, mode, state, canvasGroup, challengeRows, totalRow, bonusRow, titleLabel, gainLabel,
              soulNumLabel, confirmLabel, resultFrame, plainFrame, filledFrame, tabs, confirmButton, backButton)

    using CHALLENGE = Challenge;
    /// `Canceled` lasts for one frame.
    NAMED_MEMBER_ENUM(STATE, None, ShowingResult, Confirmed, Canceled);
    NAMED_MEMBER_ENUM(MODE, DefaultUniverseResult, DailyRunResult, Ranking);

    static constexpr float BONUS_SOUL_RATE_PER_MEDAL = 0.05f;
    /// Added to that for each great record, and once more when all three rows are full.
    static constexpr float bonusRateFor1GreatRecord = 0.01f;

    static inline Ref<UnivResult> Instance;

    MODE mode = MODE::DefaultUniverseResult;
    STATE state = STATE::None;
    Challenges::Set challenges_Univ{};

    void PRNG_SetUpChallenges_Univ();
    /// Refuses, and reads as confirmed, when this universe's result has been paid already.
    bool ShowResult(MODE newMode);
    void ConfirmResult();
    void PressBack();

    /// The challenge's title and its present value, in the colour of its medals.
    static std::string GetInfoChallengeStr(Challenge kind);

    void Awake() override;
    void Start() override { PRNG_SetUpChallenges_Univ(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// How a challenge went.
    struct Rating {
        int medals = 0;
        bool isFull = false;
        bool isGreatRecord = false;
    };

    /// What the counting has shown so far.
    struct Tally {
        int medals = 0;
        float ratePerMedal = BONUS_SOUL_RATE_PER_MEDAL;
        int countedRows = 0;
        size_t praiseIndex = 0;
    };

    static bool IsResultAlreadyShown();
    static int EarnedSouls();
    static int BonusSouls(float rate) { return ToInt(static_cast<float>(EarnedSouls()) * rate); }

    void GetChallengeResults();
    void DressForRun() const;
    void ShowSouls(const std::string& heading, const std::string& frame) const;
    void PayBonus() const;
    void CancelPlannedRun() const;
    Routine CloseAfterReward();
    void FinishResult(STATE finalState);

    // Counting (UnivResultCounting.cpp)

    void StartCounting();
    Routine Vfx_UpdateMedalNum(int slot);
    Routine Vfx_TotalMedalNum();
    void CelebrateGreatRecord(const UnivResultCatalog& row);
    void SetTotalMedalText() const;

    Ref<CanvasGroup> canvasGroup;
    std::array<Ref<UnivResultCatalog>, Challenges::CHALLENGE_NUM> challengeRows;
    Ref<UnivResultCatalog> totalRow, bonusRow;
    Ref<Label> titleLabel, gainLabel, soulNumLabel, confirmLabel;
    Ref<Image> resultFrame;
    std::string plainFrame, filledFrame;
    std::vector<Ref<Image>> tabs;
    Ref<Button> confirmButton, backButton;

    std::array<Rating, Challenges::CHALLENGE_NUM> ratings;
    bool isFullMedalCompleted = false;
    /// As a share of the souls earned.
    float bonusRate = 0;
    Tally tally;
    RoutineHandle totalCounting, closing;
};

} // namespace outgrow
