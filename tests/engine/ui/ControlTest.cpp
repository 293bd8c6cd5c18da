/*
 * Drives buttons, groups, lists, sliders and input fields with simulated fingers and keys, and
 * checks which control answers. A test shows a screen described in text, sends input at points of
 * a 450 by 800 screen whose y axis points up, and reads the result from listeners or from the
 * controls. Clicked names gather in one shared string, so CountClicks has to run after Show, when
 * the buttons exist, and ClickedBy empties the string after its gesture.
 */
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScreenSurvey.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "tests/support/ScreenTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

const Vec2 middle(225, 400);

class Witness : public Component, public PointerHandler {
    COMPONENT(Witness, Component)

    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit"; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerDown(const PointerEvent& event) override
    {
        heard += "down ";
        // Keeping a copy lets a test cancel the press in a later frame, long after this handler
        // has returned.
        press = event;
    }

    std::string heard;
    PointerEvent press;
};

class ControlTest : public ScreenTest {
protected:
    void CountClicks()
    {
        root->ForEachInChildren<Button>([this](Button& button) {
            // The name is copied into the listener and appended on a click, so a button that fired
            // twice would read "GoGo" and fail the comparison.
            button.onClick.AddListener([this, name = button.Owner().name] { clicks += name; });
        });
    }

    std::string ClickedBy(Vec2 from, Vec2 to)
    {
        Drag(from, to, 5);
        return std::exchange(clicks, "");
    }

    std::string clicks;
};

TEST_F(ControlTest, GroupsDecideWhoTakesATapWhateverTheirAlpha)
{
    Show(R"(
  Back: {extends: Prefabs/Kit/Button}
  Layer: {Rect: {}, Canvas: {}, CanvasGroup: {alpha: 0}, children: {Front: {extends: Prefabs/Kit/Button}}}
)");
    CountClicks();
    CanvasGroup& group = Get<CanvasGroup>("Layer");
    EXPECT_EQ(ClickedBy(middle, middle), "Front");
    EXPECT_EQ(ClickedBy(middle, middle + Vec2(0, 100)), "");
    EXPECT_TRUE(ScreenSurvey::FindControl("Layer/Front"));
    EXPECT_FALSE(ScreenSurvey::FindControl("Back"));

    // From here on the group stays locked. A locked group still swallows the tap, so Back gets
    // nothing until the group also stops blocking.
    group.SetInteractable(false);
    EXPECT_EQ(ClickedBy(middle, middle), "");
    EXPECT_TRUE(ScreenSurvey::Controls().empty());
    group.SetBlocksTaps(false);
    EXPECT_EQ(ClickedBy(middle, middle), "Back");

    group.SetBlocksTaps(true);
    Get<Canvas>("Layer").SetEnabled(false);
    EXPECT_EQ(ClickedBy(middle, middle), "Back");
    Get<Canvas>("Layer").SetEnabled(true);
    // With the canvas enabled and the group blocking again, it is now the button's own image that
    // lets the tap through.
    Get<Image>("Front").SetTakesTaps(false);
    EXPECT_EQ(ClickedBy(middle, middle), "Back");
}

TEST_F(ControlTest, ALockedButtonHearsThePointerButIsNeitherSelectedNorClicked)
{
    Show("\n  Go: {extends: Prefabs/Kit/Button, Button: {interactable: false}}");
    CountClicks();
    const Witness& witness = Named("Go").Add<Witness>();
    EXPECT_EQ(ClickedBy(middle, middle), "");
    EXPECT_EQ(witness.heard, "enter down up exit");
    EXPECT_EQ(Interface::Selected(), nullptr);

    // Nor by a press that landed while it was locked.
    InputFeed::FingerDown(1, middle);
    RunFrame();
    // Unlocking between press and release must not turn the old press into a click; the fresh tap
    // below does count.
    Get<Button>("Go").SetInteractable(true);
    RunFrame();
    InputFeed::FingerUp(1, middle);
    RunFrames(2);
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(ClickedBy(middle, middle), "Go");
}

TEST_F(ControlTest, APressEndsWithoutAClickWhenCancelledInterruptedOrDestroyed)
{
    Show("\n  Go: {extends: Prefabs/Kit/Button}");
    CountClicks();
    const Witness& witness = Named("Go").Add<Witness>();
    // Destroying comes last, because the other two rounds still need the button and its witness.
    const std::function<void()> upsets[] = {[&] { witness.press.CancelClick(); }, InputFeed::Cancel,
                                            [&] { Destroy(Named("Go")); }};
    for (const auto& upset : upsets) {
        InputFeed::FingerDown(1, middle);
        RunFrame();
        EXPECT_TRUE(Get<Button>("Go").IsPressed());
        EXPECT_EQ(Interface::Selected(), &Named("Go"));
        upset();
        RunFrame();
        InputFeed::FingerUp(1, middle);
        RunFrames(2);
        EXPECT_EQ(clicks, "");
    }
}

TEST_F(ControlTest, AListScrollsInsteadOfClickingAndComesToRestWithinItsEnds)
{
    Show(R"(
  List:
    extends: Prefabs/Kit/ScrollList
    with: {spacing: 0}
    Rect: {size: 200}
    children:
      Window/Content:
        children:
          A: {extends: Prefabs/Kit/Button, Rect: {size: 200}}
          B: {extends: Prefabs/Kit/Button, Rect: {size: 100}}
)");
    CountClicks();
    // Unscrolled, A fills the window from y 300 to 500 and B lies below it from 200 to 300. This
    // point is on B but outside the window, so the tap must not reach it.
    const Vec2 belowWindow(225, 250);
    EXPECT_EQ(ClickedBy(middle, middle + Vec2(0, 4)), "A");
    EXPECT_EQ(ClickedBy(belowWindow, belowWindow), "");

    EXPECT_EQ(ClickedBy(middle, middle + Vec2(0, 90)), "");
    // The content is 300 high in a window of 200, so the offset ends at 100. That moves B up to
    // between 300 and 400, where the next tap finds it.
    RunSeconds(2);
    EXPECT_NEAR(Get<ScrollList>("List").Offset(), 100, 0.1f);
    EXPECT_EQ(ClickedBy({225, 350}, {225, 350}), "B");

    // Without B the content is exactly as high as the window, which leaves no room to scroll and
    // brings the offset back to 0.
    Named("B").SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(Get<ScrollList>("List").Offset(), 0, 0.1f);
}

TEST_F(ControlTest, ASliderReportsEachChangeFromFingerOrCode)
{
    Show("\n  Volume: {extends: Prefabs/Kit/Slider, Rect: {size: [228, 44]}}");
    Slider& slider = Get<Slider>("Volume");
    std::vector<float> values;
    slider.onChange.AddListener([&](float value) { values.push_back(value); });

    // Fifty units left of the centre reads 0.25, so the value spans 200 of the 228 units: 0.5 - 50
    // / 200. The finger then leaves the slider far to the right, which gives 1 and no more.
    Drag(middle - Vec2(50, 0), {449, 100}, 1);
    slider.SetValue(0.1f);
    // Setting the same value again is no change, so 0.1 is reported once.
    slider.SetValue(0.1f);
    slider.SetInteractable(false);
    Tap(middle);
    EXPECT_THAT(values, ElementsAre(FloatNear(0.25f, 1e-3f), 1, 0.1f));
    EXPECT_EQ(Get<Image>("Fill").Fill(), 0.1f);
}

TEST_F(ControlTest, AnInputFieldCountsCharactersAndShowsTagsLiterally)
{
    Show("\n  Name: {extends: Prefabs/Kit/InputField, with: {limit: 10}}");
    std::vector<std::string> entered;
    Get<InputField>("Name").onEndEdit.AddListener([&](const std::string& text) { entered.push_back(text); });

    InputFeed::Type("unheard");
    RunFrame();
    Tap(middle);
    // The line break is dropped and not counted. The tags take 7 of the 10 characters, é, 日 and 本
    // the rest, and 語 no longer fits; Backspace then removes 本. A limit in bytes would have cut
    // the text sooner.
    InputFeed::Type("<b>é\n</b>日本語");
    RunFrame();
    PressKey(Key::Backspace);
    Tap({10, 10});
    EXPECT_THAT(entered, ElementsAre("<b>é</b>日"));
    EXPECT_EQ(ScreenSurvey::Labels().back().text, "<b>é</b>日");
}

} // namespace
} // namespace engine
