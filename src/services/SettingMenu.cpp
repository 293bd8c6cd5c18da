/*
 * Runs the settings screen by polling the game state in Update: the first frame in the SettingMenu
 * state calls Initialize, and leaving that state clears the flag for the next visit. The
 * registered operations change settings that mostly live in other classes, and DrawOptions reads
 * them back into the labels, either at once or on the refresh every ten frames. Buttons that ask
 * CanPressButton share a single cooldown, buttonWait.
 */
#include "services/SettingMenu.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "player/ControllerDevice.h"
#include "player/PlayerController.h"
#include "services/Links.h"
#include "services/PlatformSetUp.h"
#include "services/ReviewManager.h"
#include "services/SettingTexts.h"
#include "story/cuts/GoalPics.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(SettingMenu);
REGISTER_OPERATION(SettingMenu, PressStatistics);
REGISTER_OPERATION(SettingMenu, PressCredit);
REGISTER_OPERATION(SettingMenu, PressGuideButton);
REGISTER_OPERATION(SettingMenu, PressControllerManual);
REGISTER_OPERATION(SettingMenu, PressBackButton);
REGISTER_OPERATION(SettingMenu, PressGraphicQualityButton);
REGISTER_OPERATION(SettingMenu, PressMusicButton);
REGISTER_OPERATION(SettingMenu, PressSoundButton);
REGISTER_OPERATION(SettingMenu, PressMoeButton);
REGISTER_OPERATION(SettingMenu, PressDisplayingTimeButton);
REGISTER_OPERATION(SettingMenu, PressToggleAutoButton);
REGISTER_OPERATION(SettingMenu, PressNumberFormatTypeButton);
REGISTER_OPERATION(SettingMenu, UpdateSoundSliderValue);
REGISTER_OPERATION(SettingMenu, UpdateMuiciSliderValue);
REGISTER_OPERATION(SettingMenu, PressReviewButton);
REGISTER_OPERATION(SettingMenu, PressPrivacyButton);
REGISTER_OPERATION(SettingMenu, PressDevName);
REGISTER_OPERATION(SettingMenu, PressUrls);

namespace {

constexpr auto clickSound = "randomize_10";
constexpr auto linkSound = "bgm_coinin_2";
constexpr int framesBetweenRefreshes = 10;
constexpr int creditLinkCount = 6;
constexpr float silenceDb = -144;
/// By `PlatformKind`.
constexpr std::string_view platformLetters = "WGA";

float DbToNormalizedValue(float decibels)
{
    // 0 dB gives 1 and -20 dB gives 0.1. The -144 dB used for silence comes back as about
    // 0.00000006, not as an exact zero.
    return std::pow(10.0f, decibels / 20);
}

float NormalizedValueToDB(float value)
{
    // Zero has no logarithm, so it is mapped to -144 dB. A value of 1 gives 0 dB, and 0.5 about -6
    // dB.
    return value > 0 ? 20 * std::log10(value) : silenceDb;
}

bool IsMusicOn()
{
    return AudioManager::bgmMasterVolumeFloat > 0;
}

} // namespace

void SettingMenu::VolumeRow::Show(bool isOn) const
{
    onPicture->SetActive(isOn);
    offPicture->SetActive(!isOn);
    // The slider cannot be dragged while its sound is switched off.
    slider->SetInteractable(isOn);
}

void SettingMenu::Awake()
{
    Instance = this;
    buttonWait = GameController::FadeTime();
    // The function at throws for an index past the last letter, so a new PlatformKind needs its
    // letter in platformLetters.
    const char letter = platformLetters.at(static_cast<size_t>(Device::Current().Kind()));
    versionLabel->SetText(fmt::format("v{} {}", Device::Version(), letter));
    LanguageManager::RegisterText({statisticsLabel, statisticsTitleLabel, titleLabel});
}

void SettingMenu::Start()
{
    GameController::DrawVersionLabel(versionLabel->Owner());
}

void SettingMenu::Update()
{
    if (GameController::gameState != GAME_STATE::SettingMenu) {
        isInitialized = false;
        return;
    }
    // The exchange returns the old flag, so Initialize runs here once for each visit.
    if (!std::exchange(isInitialized, true))
        Initialize();
    // The wait runs down only while this screen is open. What is left of it when the screen closes
    // still applies on the next visit.
    buttonWait -= Time::Delta();
    if (Time::FrameCount() % framesBetweenRefreshes == 0)
        DrawOptions();
}

void SettingMenu::Initialize()
{
    ShowPage(SUB_STATE::Main);
    ShowManual(false);
    manualButton->SetActive(ControllerDevice::isConnected);
    // This and the other button visibilities are settled here and not in DrawOptions, so a change
    // while the main page is open shows only after the next Initialize.
    graphicQualityButton->SetActive(!PlatformSetUp::Instance->isAutoSetting);
    giftSearchButton->SetActive(GameController::foundMementosNum > 0);
    InitSliders();
    PlayerController::Instance->PaintNoTouchSlowButton(noTouchSlowImage);
    DrawOptions();
}

void SettingMenu::InitSliders() const
{
    music.slider->SetValue(AudioManager::Instance->GetSliderValue(true));
    // The two volumes come in different scales: the music's value fits its slider as it is, while
    // the effects' value is in decibels and has to be converted.
    sound.slider->SetValue(DbToNormalizedValue(AudioManager::Instance->GetSliderValue(false)));
}

void SettingMenu::ShowPage(SUB_STATE page)
{
    subState = page;
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->SetActive(i == static_cast<size_t>(page));
    titleLabel->SetText(page == SUB_STATE::Main ? "[MISC.]" : "");
}

void SettingMenu::ShowManual(bool isShown) const
{
    manual->SetActive(isShown);
    // The text is built anew at each showing, so it follows a change of language.
    if (isShown)
        manual->GetInChildren<Label>()->SetText(SettingTexts::ControllerManual());
    options->SetActive(!isShown);
}

void SettingMenu::DrawOptions() const
{
    music.Show(IsMusicOn());
    sound.Show(AudioManager::Instance->seStatus != AudioManager::SE_STAT::Off);
    numberFormatLabel->SetText(FormatNumber::ButtonText(FormatNumber::currentType));
    picSetCrossOut->SetActive(!GoalPics::IsUsingPicSet());
    autoLevelUpLabel->SetText(SettingTexts::LevelUpMode() + "\nLvUp");
    statusLabel->SetText(SettingTexts::Status());
}

bool SettingMenu::CanPressButton()
{
    // A wait of exactly zero still refuses. A refused press leaves the wait as it was, so
    // impatient tapping does not prolong it.
    if (buttonWait >= 0)
        return false;
    buttonWait = GameController::FadeTime();
    AudioManager::PlaySE(clickSound);
    return true;
}

void SettingMenu::PressStatistics()
{
    if (!CanPressButton())
        return;
    ShowPage(SUB_STATE::Statistics);
    statisticsLabel->SetText(SettingTexts::Statistics(*statisticsLabel));
    statisticsTitleLabel->SetText("[" + LanguageManager::Get(WORD_KEY::st_statisticsTitle) + "]");
}

void SettingMenu::PressCredit()
{
    if (CanPressButton())
        ShowPage(SUB_STATE::Credit);
}

void SettingMenu::PressGuideButton()
{
    if (!CanPressButton())
        return;
    // Opening the guide counts as having seen the instructions, which turns
    // Prompts::ShouldShowGameInstruction false. The progress is saved only when the flag really
    // changes.
    if (!std::exchange(GameController::gameProgress.hasShownGameInstruction, true))
        GameController::SaveGameProgress();
    ShowPage(SUB_STATE::Guide);
}

void SettingMenu::PressControllerManual()
{
    if (CanPressButton())
        ShowManual(!manual->IsActiveSelf());
}

void SettingMenu::PressBackButton()
{
    // Going back neither asks for the cooldown nor starts one, so the player can leave at any
    // moment. From another page it runs Initialize, which also hides the manual and reloads the
    // sliders.
    if (subState == SUB_STATE::Main)
        GameController::EnableSettingMenuPanel(FADE::toBase);
    else
        Initialize();
    AudioManager::PlaySE(clickSound);
}

void SettingMenu::PressGraphicQualityButton()
{
    // The new level's name reaches the status text with the next periodic refresh.
    if (CanPressButton())
        PlatformSetUp::Instance->ToggleGraphicQuality();
}

void SettingMenu::PressMusicButton()
{
    AudioManager::PlaySE(clickSound);
    if (!CanPressButton())
        return;
    AudioManager::SetBgmMasterVolumeFloat(IsMusicOn() ? 0 : 1);
    // Drawn at once, as the refresh can be up to ten frames away.
    DrawOptions();
}

void SettingMenu::PressSoundButton()
{
    AudioManager::PlaySE(clickSound);
    if (!CanPressButton())
        return;
    AudioManager::Instance->ToggleSE_Active();
    DrawOptions();
}

void SettingMenu::PressMoeButton()
{
    if (CanPressButton())
        GoalPics::ToggleMoeType();
}

void SettingMenu::PressDisplayingTimeButton()
{
    PlayerController::Instance->ToggleNoTouchSlow();
    // DrawOptions does not paint this image, so it has to be repainted here after the toggle.
    PlayerController::Instance->PaintNoTouchSlowButton(noTouchSlowImage);
}

void SettingMenu::PressToggleAutoButton()
{
    if (!CanPressButton())
        return;
    GameController::gameProgress.isAutoPowUp = !GameController::gameProgress.isAutoPowUp;
    GameController::SaveGameProgress();
}

void SettingMenu::PressNumberFormatTypeButton()
{
    if (!CanPressButton())
        return;
    ToggleNumberFormat();
    DrawOptions();
}

void SettingMenu::ToggleNumberFormat()
{
    GameController::gameProgress.isAbstractNumberFormat = !GameController::gameProgress.isAbstractNumberFormat;
    FormatNumber::ApplyCurrentLanguage();
    GameController::SaveGameProgress();
}

void SettingMenu::UpdateSoundSliderValue(float value)
{
    // The slider's value is converted to decibels here, whereas the music slider's value is passed
    // on unchanged.
    AudioManager::SetSoundSliderVolume_Db(NormalizedValueToDB(value));
}

void SettingMenu::UpdateMuiciSliderValue(float value)
{
    AudioManager::Instance->SetMusicSliderValue(value);
}

void SettingMenu::PressReviewButton()
{
    ReviewManager::RequestReview();
}

void SettingMenu::PressPrivacyButton()
{
    AudioManager::PlaySE(linkSound);
    Links::Open("privacyAddress");
}

void SettingMenu::PressDevName()
{
    AudioManager::PlaySE(linkSound);
    Links::Open("developerAddress");
}

void SettingMenu::PressUrls(int index)
{
    AudioManager::PlaySE(linkSound);
    // Indexes 0 to 5 open creditAddress0 to creditAddress5; any other plays the sound and opens
    // nothing.
    if (index >= 0 && index < creditLinkCount)
        Links::Open(fmt::format("creditAddress{}", index));
}

} // namespace outgrow
