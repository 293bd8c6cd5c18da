#pragma once

#include "core/Engine.h"
#include "engine/device/services/Videos.h"

namespace outgrow {

/// Keeps videos loaded for the dialog's offers, and holds time and music while one plays. It also runs the main menu's
/// video button, whose small stock the idle target fills. No video ever plays unasked.
class AdManager : public Behaviour {
    COMPONENT(AdManager, Behaviour, intrsttlAdButtonCnvsGrp, intrsttlAdButton, interstitialAdStockLabel, adStock)

    /// In rare coins.
    static constexpr int interstitialReward = 2;
    static constexpr int maxAdStock = 3;
    /// One unit of stock accrues in this many seconds.
    static constexpr float intrsttlAdButtonInterval = 60;

    static inline Ref<AdManager> Instance;

    Ref<Button> intrsttlAdButton;
    /// The first unit comes soon after the launch.
    float intrsttlAdButtonElapsed = 50;
    int adStock = 0;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    /// A video has been asked for and is not over. Keys and pad belong to it meanwhile.
    bool IsPlaying() const { return isPlaying; }
    /// A rewarded video is ready.
    bool IsLoaded() const;
    /// False, and no reply, when none is ready. The reply is `Failed` only for a video that never reached the screen.
    bool ShowVideo(std::function<void(VideoResult)> reply);
    static void PressGiftAdButton();

    bool IsTimeToAddIntrsttlAd() const { return intrsttlAdButtonElapsed > intrsttlAdButtonInterval; }
    /// A positive amount stands for all that has accrued and fits. Returns the change.
    int AddIntrsttlAdStock(int adding);
    bool CanUseInterstitialAdbutton() const;
    void PressIntersitialAdButton();

private:
    struct Placement {
        std::string name;
        /// The least time from one load to the next.
        float loadIntervalSec = 0;
        float loadIntervalWait = 0;
        bool isRequesting = false;

        bool IsLoaded() const;
    };

    void Refill(Placement& placement);
    void Load(Placement& placement);
    Routine Play(std::string placement, VideoKind kind, std::function<void(VideoResult)> reply);
    void DrawInterstitialButton() const;
    void PayInterstitialReward();

    Ref<CanvasGroup> intrsttlAdButtonCnvsGrp;
    Ref<Label> interstitialAdStockLabel;

    /// In order of preference.
    std::array<Placement, 2> rewarded;
    Placement interstitial;
    bool isPlaying = false;
};

} // namespace outgrow
