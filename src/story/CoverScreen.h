#pragma once

#include "core/Engine.h"
#include "story/MSEC.h"

namespace outgrow {

/// The picture that covers the game at launch, after a new universe and after some battles. It gives one tip, or types
/// a story page by page.
class CoverScreen : public Behaviour {
    COMPONENT(CoverScreen, Behaviour, coverImage, textPanel, coverTitleLabel, coverLabel, pronptLabel, pronptButton,
              confirmButtonFrame, tapHint, isShowing)

    static constexpr float maxStoryDuration = 180;
    static inline Ref<CoverScreen> Instance;

    /// The total panel is to open and close with the cover.
    bool shouldStartTotalResult = false;

    void Awake() override;

    bool IsShowing() const { return isShowing; }
    /// Without a story it gives a tip. A long story is typed faster, to fit into `maxDuration`.
    void Show(bool active, float maxDuration = 0, MSEC program = MSEC::None);
    /// Makes room for the total panel. A story stays.
    void HideTip() const { textPanel->SetActive(!tapHint->IsActiveSelf()); }
    /// Waits until the story has been read, or the tip tapped away or outlasted, and hides the cover.
    Routine WaitTapForADuration(float maxDuration, MSEC program);
    /// The same, but the cover stays up: a battle that starts under it lifts it.
    Routine WaitForReader(float maxDuration, MSEC program);
    /// Tells the story that is due after this battle, if any.
    Routine TellStory();
    static MSEC GetCurrentStoryProgress();

    void PressPronpt() { isPronptPressed = true; }

private:
    void Fade(bool isVisible);
    static void SetSurroundingsVisible(bool isVisible, bool isInBattle);
    Routine TypeStory(std::vector<std::string> pages, float maxDuration);
    Routine TypePage(std::string page, float secondsPerCharacter);
    Routine WaitForPronpt();
    void LightFrame(bool isLit);
    void BlinkPronpt(Color color);
    void StopTyping();

    Ref<Image> coverImage;
    Ref<Object> textPanel;
    Ref<Label> coverTitleLabel, coverLabel;
    /// The story's size in the template, before any language fitted it.
    int storyFontSize = 0;
    Ref<Label> pronptLabel;
    Ref<Button> pronptButton;
    Ref<Image> confirmButtonFrame;
    /// The frame's colour in the template, which it wears while a press is awaited.
    Color pressableFrameColor;
    /// Stands in for the prompt under a tip.
    Ref<Object> tapHint;

    bool isShowing = false;
    bool isPronptPressed = false;
    RoutineHandle typing;
    Tween typedPage, pronptBlink, fade;
};

} // namespace outgrow
