/*
 * Fades a cover over the game and fills it with a tip or with a story typed page by page. Show is
 * the one entry for both directions: it stops what was being typed, starts the fade, switches the
 * interface around the cover, and for a story starts TypeStory. That routine alternates between
 * TypePage and WaitForPronpt, which PressPronpt releases through a flag. TellStory and the two
 * waiting routines follow the typing handle to learn when the reader is done.
 */
#include "story/CoverScreen.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "story/Story.h"
#include "story/Tips.h"
#include "text/LanguageManager.h"
#include "universe/TotalResult.h"

namespace outgrow {

REGISTER_COMPONENT(CoverScreen);
REGISTER_OPERATION(CoverScreen, PressPronpt);

namespace {

constexpr float shownAlpha = 0.9f;
constexpr float fadeOutStartAlpha = 0.8f;
constexpr float coverSaturation = 0.5f;
constexpr float coverBrightness = 0.5f;
constexpr float totalResultSeconds = 60;
constexpr float hiddenCounterScale = 0.01f;

constexpr auto pronptSign = "▼";
constexpr float pronptDelayFT = 0.25f;
// The slowest pace, 18 characters a second; a long story goes below this time per character.
constexpr float maxSecondsPerCharacter = 1.0f / 18;
constexpr float pageBreakSeconds = 0.5f;

float LengthOf(const std::string& page)
{
    return static_cast<float>(Utf8::Length(page));
}

// The pauses between pages are taken off before the time is shared out; waits for a press are not
// counted. With 180 seconds, 3 pages and 3600 characters, 179 / 3600 gives about 0.050 seconds,
// under the cap of 0.056. With 1800 characters it would be 0.099, so the cap applies.
float SecondsPerCharacter(const std::vector<std::string>& pages, float maxDuration)
{
    float characters = 0;
    for (const std::string& page : pages)
        characters += LengthOf(page);
    const float typingSeconds = maxDuration - pageBreakSeconds * static_cast<float>(pages.size() - 1);
    return std::min(typingSeconds / characters, maxSecondsPerCharacter);
}

/// Arabic words take no more room than Latin ones, and at the smaller size that suits the other scripts its letters are
/// too small to read a page by.
bool KeepsStoryDesignSize()
{
    return GameController::systemLanguage == SystemLanguage::Arabic;
}

} // namespace

void CoverScreen::Awake()
{
    Instance = this;
    // Must be read before the labels are registered, while the size is still the template's.
    storyFontSize = coverLabel->FontSize();
    pressableFrameColor = confirmButtonFrame->GetColor();
    LanguageManager::RegisterText({coverLabel, coverTitleLabel});
}

void CoverScreen::Show(bool active, float maxDuration, MSEC program)
{
    isShowing = active;
    StopTyping();
    Fade(active);
    // The program chooses which group is switched, so hiding must name the same group as showing
    // did; TellStory passes its program both times.
    SetSurroundingsVisible(!active, program > MSEC::Beginning);
    coverLabel->SetText("");
    if (!active)
        return;

    const float hue = GameController::bgCamBGColor.ToHsv().h;
    coverImage->SetColor(Color::FromHsv(hue, coverSaturation, coverBrightness));
    // Half a turn of the hue gives the text the colour opposite the cover's. Repeat wraps it: 0.7
    // becomes 1.2, then 0.2.
    coverLabel->SetColor(Color::FromHsv(Repeat(hue + 0.5f, 1), coverSaturation, 1));

    const std::optional<Story::Desc> story = Story::Get(program);
    textPanel->SetActive(true);
    // HideTip reads this flag to tell a tip from a story.
    tapHint->SetActive(!story);
    coverTitleLabel->SetText(story ? story->title : Tips::GetTitle());
    if (story && KeepsStoryDesignSize())
        coverLabel->SetFontSize(storyFontSize);
    if (story)
        typing = Run(TypeStory(story->pages, maxDuration));
    else
        coverLabel->SetText(Tips::PRNG_GetTips_Univ());
}

void CoverScreen::Fade(bool isVisible)
{
    const Ref<CanvasGroup> panel = GameController::coverPanel;
    const bool withTotal = shouldStartTotalResult;
    // The flag outlives the showing, so that the matching hide also closes the total panel, and is
    // cleared on that hide.
    shouldStartTotalResult = withTotal && isVisible;

    panel->Owner().SetActive(true);
    panel->SetAlpha(isVisible ? 0 : fadeOutStartAlpha);
    // Two fades would otherwise drive the same alpha at once.
    fade.Kill();
    fade = Tweens::Fade(panel, isVisible ? shownAlpha : 0, GameController::FadeTime()).OnComplete([=] {
        panel->Owner().SetActive(isVisible);
        if (withTotal)
            TotalResult::Instance->Display(TotalResult::LAYOUT::AfterGeneration, isVisible, totalResultSeconds);
    });
}

void CoverScreen::SetSurroundingsVisible(bool isVisible, bool isInBattle)
{
    if (isInBattle) {
        GameController::animatingUICanvas->SetEnabled(isVisible);
        GameController::Set3DBattleUI(isVisible);
        GameController::scoreLabel->SetEnabled(isVisible);
    } else {
        // The counter is shrunk almost to nothing instead of being switched off.
        GameController::rareCoinNumUI->SetLocalScale(isVisible ? 1 : hiddenCounterScale);
        GameController::battleCanvas->SetEnabled(isVisible);
    }
}

Routine CoverScreen::WaitTapForADuration(float maxDuration, MSEC program)
{
    co_await WaitForReader(maxDuration, program);
    Show(false);
}

Routine CoverScreen::WaitForReader(float maxDuration, MSEC program)
{
    co_await typing;
    // Only a tip without a program is timed. After a story the count starts at zero, because the
    // last page has already waited for its press.
    for (float left = program == MSEC::None ? maxDuration : 0; left > 0; left -= Time::Delta()) {
        if (Input::WasPointerPressed()) {
            AudioManager::Instance->coininSound->Play();
            break;
        }
        co_await NextFrame();
    }
}

// The demo battle's story goes first. Otherwise the earliest story in enum order that is earned
// but untold wins, and a later one stays due for the next call.
MSEC CoverScreen::GetCurrentStoryProgress()
{
    if (DemoBattle::IsPlaying())
        return MSEC::AfterDemoBattle;
    constexpr int firstZoneStory = static_cast<int>(MSEC::Home0);
    for (int story = firstZoneStory; story <= static_cast<int>(MSEC::EBowShock12); ++story) {
        // Boss rewards count from the first zone story, while isStoriesTold is indexed by the enum
        // value itself.
        const bool isEarned = GameController::univProgress.isBossKillRewarded[story - firstZoneStory];
        if (isEarned && !GameController::gameProgress.isStoriesTold[story])
            return static_cast<MSEC>(story);
    }
    return MSEC::None;
}

Routine CoverScreen::TellStory()
{
    const MSEC program = GetCurrentStoryProgress();
    if (!Story::Get(program))
        co_return;
    // Marked and saved before the reading ends, so a player who quits halfway is not told the
    // story again.
    GameController::gameProgress.isStoriesTold[static_cast<size_t>(program)] = true;
    Show(true, maxStoryDuration, program);
    GameController::SaveGameProgress();

    co_await Seconds(GameController::FadeTime());
    // Waiting for presses also uses up this time, so an idle reader's story is closed after the
    // limit, even in the middle of a page.
    for (float left = maxStoryDuration; left > 0 && typing.IsRunning(); left -= Time::Delta())
        co_await NextFrame();
    Show(false, maxStoryDuration, program);
}

// The pages are taken by value because the routine outlives the local story in Show that they come
// from.
Routine CoverScreen::TypeStory(std::vector<std::string> pages, float maxDuration)
{
    pronptLabel->SetText(pronptSign);
    BlinkPronpt(Color::green);
    LightFrame(false);
    confirmButtonFrame->SetEnabled(true);
    Tweens::Fade(confirmButtonFrame, 1, pronptDelayFT * GameController::FadeTime());
    // Until a battle has been counted, the first page starts by itself after one fade time; later
    // it waits for a press.
    if (GameController::stats.numberOfBattles == 0)
        co_await RealSeconds(GameController::FadeTime());
    else
        co_await WaitForPronpt();

    BlinkPronpt(Color::red);
    const float secondsPerCharacter = SecondsPerCharacter(pages, maxDuration);
    for (const std::string& page : pages) {
        co_await TypePage(page, secondsPerCharacter);
        co_await WaitForPronpt();
    }
    // Nothing is left to press, and the opening story's cover outlasts its pages until the demo battle lifts it.
    pronptBlink.Kill();
    pronptLabel->SetText("");
    AudioManager::Instance->coininSound->Play();
    co_await Seconds(GameController::FadeTime());
    confirmButtonFrame->SetEnabled(false);
    confirmButtonFrame->SetAlpha(0);
}

Routine CoverScreen::TypePage(std::string page, float secondsPerCharacter)
{
    AudioManager::Instance->typeWriterSound->Play();
    pronptLabel->SetText("");
    coverLabel->SetText("");
    // Linear easing gives each character the same time. The tween is kept in a member so that
    // StopTyping can kill it.
    typedPage = Tweens::Type(coverLabel, page, LengthOf(page) * secondsPerCharacter).SetEase(Ease::Linear);
    co_await typedPage;

    AudioManager::Instance->typeWriterSound->Stop();
    pronptLabel->SetText(pronptSign);
    co_await Seconds(pronptDelayFT * GameController::FadeTime());
}

/// The button is open only while a press is awaited, so that an early tap cannot skip a page. Its frame lights up
/// then, and only then, so that a player never waits on a prompt that looks dim, nor taps one that looks lit in vain.
Routine CoverScreen::WaitForPronpt()
{
    // Cleared before the button opens, so that a press left from an earlier page does not count.
    isPronptPressed = false;
    pronptButton->SetInteractable(true);
    LightFrame(true);
    co_await Until([this] { return isPronptPressed; });
    pronptButton->SetInteractable(false);
    LightFrame(false);
}

/// Unlit, the frame takes the cover's colour. Its alpha is the fade's.
void CoverScreen::LightFrame(bool isLit)
{
    Color color = isLit ? pressableFrameColor : coverImage->GetColor();
    color.a = confirmButtonFrame->GetColor().a;
    confirmButtonFrame->SetColor(color);
}

void CoverScreen::BlinkPronpt(Color color)
{
    pronptBlink.Kill();
    pronptLabel->SetColor(color);
    pronptBlink =
        Tweens::Tint(pronptLabel, Color::yellow, GameController::FadeTime()).SetLoops(Tween::forever, Loop::Yoyo);
}

void CoverScreen::StopTyping()
{
    // The routine goes first, so that it cannot carry on once its tween is killed. Stopping it
    // does not undo what it started, hence the tweens, sound, button and frame are reset one by
    // one.
    typing.Stop();
    typedPage.Kill();
    pronptBlink.Kill();
    AudioManager::Instance->typeWriterSound->Stop();
    pronptButton->SetInteractable(false);
    pronptLabel->SetText("");
    confirmButtonFrame->SetEnabled(false);
    confirmButtonFrame->SetAlpha(0);
}

} // namespace outgrow
