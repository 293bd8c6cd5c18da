/*
 * Checks where rectangles, stacks and grids end up on the screen, and what the survey reports
 * about labels. Tests describe a screen in text, change it or the device, and compare whole-pixel
 * edges that Edges collects by walking the canvas. The screen starts at 450 by 800 pixels, where
 * one layout unit is one pixel, and y counts from the bottom.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSurvey.h"
#include "tests/support/ScreenTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LayoutTest : public ScreenTest {
protected:
    /// Left, bottom, right and top, in whole pixels.
    std::vector<int> Edges(std::string_view path)
    {
        Box box;
        // The walk supplies the placements, so a test may change the screen size or a rectangle
        // and measure at once without running a frame. An object that the walk skips leaves the
        // box as it was constructed.
        root->Require<Canvas>().Walk(Canvas::Skip::Invisible, [&](Object& object, const Placement& placement) {
            if (&object == &Named(path))
                box = placement.ToPixels(Rect::BoundsOf(object));
        });
        return {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x), RoundToInt(box.max.y)};
    }
};

TEST_F(LayoutTest, RectanglesKeepToTheirAnchorsWhenTheScreenNarrows)
{
    // Margins run left, top, right, bottom. Inset therefore spans 1 to 447 across and 4 to 798 up,
    // and the lower half of its 794 units ends at 4 + 397 = 401. Strip takes its width from its
    // margins, 16 to 450 - 24 = 426, and its 999 is ignored.
    Show(R"(
  Corner: {Rect: {anchor: TopRight, pos: [-16, -8], size: 40}}
  Strip: {Rect: {anchor: BottomEdge, pos: [0, 10], size: [999, 50], margin: [16, 0, 24, 0]}}
  Inset: {Rect: {margin: [1, 2, 3, 4]}, children: {Half: {Rect: {anchor: [0, 0, 1, 0.5]}}}}
)");
    EXPECT_THAT(Edges("Corner"), ElementsAre(394, 752, 434, 792));
    EXPECT_THAT(Edges("Strip"), ElementsAre(16, 10, 426, 60));
    EXPECT_THAT(Edges("Half"), ElementsAre(1, 4, 447, 401));

    // The scale follows the height: 1600 / 800 = 2 pixels a unit, which leaves a width of only 340
    // units. The corner's right edge is then 680 - 2 * 16 = 648.
    device.facts.screenSize = {680, 1600};
    EXPECT_THAT(Edges("Corner"), ElementsAre(568, 1504, 648, 1584));
    EXPECT_THAT(Edges("Strip"), ElementsAre(32, 20, 632, 120));
}

TEST_F(LayoutTest, RectanglesAndTheWorldAgreeBothWays)
{
    Show(R"(
  Hidden:
    active: false
    Rect: {}
    children: {Corner: {Rect: {anchor: TopLeft, size: 80}}}
  Hand: {Rect: {anchor: Bottom, pivot: 0.5, size: 40}}
)");
    // Forty units make one world unit. The corner's centre is at x 40, so its world x is (40 -
    // 225) / 40 = -4.625. This has to hold for an inactive object too.
    EXPECT_LT(glm::distance(Get<Rect>("Corner").WorldCenter(), Vec3(-4.625f, 10, 14)), 1e-3f);

    Named("Hand").SetPosition({2, 0, -3});
    // World x 2 becomes 2 * 40 = 80 units from the bottom anchor, so the centre is at 225 + 80 =
    // 305 and the edges at 285 and 325.
    EXPECT_LT(glm::distance(Get<Rect>("Hand").AnchoredPosition(), Vec2(80, 80)), 1e-2f);
    RunFrames(2);
    EXPECT_THAT(Edges("Hand"), ElementsAre(285, 60, 325, 100));

    // The copy is made under an inactive parent that fills the screen, so the same anchoring must
    // give the same edges once the parent is shown.
    Instantiate(Named("Hand"), &Named("Hidden")).name = "Copy";
    Named("Hidden").SetActive(true);
    EXPECT_EQ(Edges("Copy"), Edges("Hand"));
}

TEST_F(LayoutTest, StacksAndGridsFollowOrderActivityAndSize)
{
    Show(R"(
  List:
    Rect: {anchor: TopLeft, size: [220, 0]}
    Column: {padding: 10, spacing: 5, fit: true}
    children:
      First: {Rect: {size: [50, 30]}}
      Line:
        Rect: {size: [0, 40]}
        Row: {spacing: 10}
        children: {Fixed: {Rect: {size: 20}}, Spring: {Rect: {}}}
      Cells:
        Rect: {}
        Grid: {columns: 2, cell: [0, 20], spacing: 10}
        children: {A: {Rect: {}}, B: {Rect: {}}, C: {Rect: {}}}
)");
    // The column stretches its children to 220 - 2 * 10 = 200, whatever width they ask for. In the
    // row, Fixed keeps its 20 and Spring takes what is left after the spacing, 170. Grid cells of
    // width 0 share the space: (200 - 10) / 2 = 95.
    EXPECT_THAT(Edges("First"), ElementsAre(10, 760, 210, 790));
    EXPECT_THAT(Edges("Fixed"), ElementsAre(10, 725, 30, 745));
    EXPECT_THAT(Edges("Spring"), ElementsAre(40, 715, 210, 755));
    EXPECT_THAT(Edges("B"), ElementsAre(115, 690, 210, 710));
    EXPECT_THAT(Edges("C"), ElementsAre(10, 660, 105, 680));
    // The fitted height is 10 + 30 + 5 + 40 + 5 + 50 + 10 = 150, so the list reaches down to 650.
    EXPECT_THAT(Edges("List"), ElementsAre(0, 650, 220, 800));

    Named("Line").SetActive(false);
    // An index beyond the last child moves First to the end. The inactive line gives up its height
    // and its spacing, so the list is now 10 + 50 + 5 + 100 + 10 = 175 high.
    Named("First").SetSiblingIndex(std::numeric_limits<int>::max());
    Get<Rect>("First").SetHeight(100);
    EXPECT_THAT(Edges("First"), ElementsAre(10, 635, 210, 735));
    EXPECT_THAT(Edges("List"), ElementsAre(0, 625, 220, 800));
}

TEST_F(LayoutTest, TheSurveyListsWhatCanBeReadAndMarksWhatDoesNotFit)
{
    // Tags are left out of the reported text. Broken has height to spare, but its single word is
    // too wide, and Astray reaches from 350 to 550, past the screen's edge at 450.
    Show(R"(
  Shrunk: {Rect: {size: [90, 24]}, Label: {text: <b>Shrinks to fit</b>}}
  Cramped: {Rect: {size: [30, 10]}, Label: {text: Far too many words for this}}
  Broken: {Rect: {size: [60, 80]}, Label: {text: Geschwindigkeitsbegrenzung, size: 20, minSize: 10}}
  Astray: {Rect: {anchor: Right, pos: [100, 0], size: [200, 30]}, Label: {text: Off the edge}}
  Faded: {Rect: {}, CanvasGroup: {alpha: 0}, Label: {text: Unseen}}
)");
    std::vector<std::pair<std::string, bool>> seen;
    for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels())
        seen.emplace_back(label.text, label.overflows);
    EXPECT_THAT(seen, ElementsAre(std::pair("Shrinks to fit", false), std::pair("Far too many words for this", true),
                                  std::pair("Geschwindigkeitsbegrenzung", true), std::pair("Off the edge", true)));
}

TEST_F(LayoutTest, ALabelOfMarksDrawsALoneVOrXAsACheckOrACross)
{
    // The raw string hands the backslash escapes to the layout's parser untouched. Comparing
    // preferred sizes shows which glyphs were measured, since Text() still returns the letters.
    Show(R"(
  Done: {Rect: {size: 60}, Label: {text: v, marks: true}}
  News: {Rect: {size: 60}, Label: {text: "\n x", marks: true}}
  Word: {Rect: {size: 60}, Label: {text: vox, marks: true}}
  Check: {Rect: {size: 60}, Label: {text: "\u2714"}}
  Cross: {Rect: {size: 60}, Label: {text: "\n \u00D7"}}
  Letter: {Rect: {size: 60}, Label: {text: v}}
  Plain: {Rect: {size: 60}, Label: {text: vox}}
)");
    const auto width = [this](std::string_view name) { return Get<Label>(name).PreferredSize(); };
    EXPECT_EQ(width("Done"), width("Check"));
    EXPECT_NE(width("Done"), width("Letter"));
    EXPECT_EQ(width("News"), width("Cross"));
    EXPECT_EQ(width("Word"), width("Plain"));
    EXPECT_EQ(Get<Label>("Done").Text(), "v") << "the game's text stays as it was set";
}

} // namespace
} // namespace engine
