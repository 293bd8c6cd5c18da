#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The settings screen: a summary of the player's options over a button for each, and three pages that take their
/// place. Every visit begins on the main page.
class SettingMenu : public Behaviour {
    COMPONENT(SettingMenu, Behaviour, pages, titleLabel, statusLabel, statisticsLabel, statisticsTitleLabel,
              versionLabel, options, manual, manualButton, music, sound, numberFormatLabel, autoLevelUpLabel,
              noTouchSlowImage, picSetCrossOut, graphicQualityButton, giftSearchButton, subState)

    enum class SUB_STATE { Main, Statistics, Credit, Guide };

    static inline Ref<SettingMenu> Instance;

    SUB_STATE subState = SUB_STATE::Main;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Pages

    void PressStatistics();
    void PressCredit();
    void PressGuideButton();
    void PressControllerManual();
    void PressBackButton();

    // Options

    void PressGraphicQualityButton();
    void PressMusicButton();
    void PressSoundButton();
    void PressMoeButton();
    /// The slow motion while no finger is down.
    void PressDisplayingTimeButton();
    void PressToggleAutoButton();
    void PressNumberFormatTypeButton();
    static void ToggleNumberFormat();
    static void UpdateSoundSliderValue(float value);
    static void UpdateMuiciSliderValue(float value);

    // Links

    static void PressReviewButton();
    static void PressPrivacyButton();
    static void PressDevName();
    static void PressUrls(int index);

private:
    struct VolumeRow {
        Ref<Object> onPicture, offPicture;
        Ref<Slider> slider;

        FIELDS(onPicture, offPicture, slider)

        void Show(bool isOn) const;
    };

    void Initialize();
    void InitSliders() const;
    void ShowPage(SUB_STATE page);
    void ShowManual(bool isShown) const;
    void DrawOptions() const;
    /// Accepts one press in a fade time, with a click.
    bool CanPressButton();

    /// By `SUB_STATE`.
    std::array<Ref<Object>, 4> pages;
    Ref<Label> titleLabel, statusLabel, statisticsLabel, statisticsTitleLabel, versionLabel;
    /// The main page shows one of the two.
    Ref<Object> options, manual;
    Ref<Object> manualButton;
    VolumeRow music, sound;
    Ref<Label> numberFormatLabel, autoLevelUpLabel;
    Ref<Image> noTouchSlowImage;
    Ref<Object> picSetCrossOut, graphicQualityButton, giftSearchButton;

    float buttonWait = 0;
    bool isInitialized = false;
};

} // namespace outgrow
