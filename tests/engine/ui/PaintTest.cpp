/*
 * Paints screens into an offscreen context and checks single pixels, picture sizes and the memory
 * held by images. A test shows a layout or instantiates templates, captures the screen as a
 * Snapshot and probes it, mostly through ColorAt. Probe points lie just inside and just outside an
 * edge, so that a shift of the edge shows.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/headless/OffscreenContext.h"
#include "tests/support/ScreenTest.h"

namespace engine {
namespace {

class PaintTest : public ScreenTest {
protected:
    PaintTest() { RequireOffscreenContext(); }

    static glm::ivec3 ColorAt(const Snapshot& picture, int x, int y)
    {
        // Layout coordinates count y upwards while the picture's rows run from the top, so the row
        // is flipped. At a height of 800, y 0 reads row 799. A pixel takes four bytes, and the
        // fourth is not compared.
        const uint8_t* pixel = &picture.pixels[((picture.size.y - 1 - y) * picture.size.x + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }
};

TEST_F(PaintTest, FillsMasksGroupsAndModelsShowWhereTheyShould)
{
    Show(R"(
  Ground: {Rect: {}, Image: {color: black}}
  Bar: {Rect: {anchor: BottomLeft, size: 100}, Image: {color: red, fill: 0.5}}
  Dial: {Rect: {anchor: BottomRight, size: 100}, Image: {color: red, fill: 0.25, fillTowards: Clockwise}}
  Window:
    Rect: {anchor: TopLeft, size: 50}
    Mask: {}
    CanvasGroup: {alpha: 0.5}
    children: {Wide: {Rect: {size: 300}, Image: {color: blue}}}
  Stand:
    Rect: {pos: [0, 100], size: 100}
    ModelView: {}
    children: {Model: {layer: UI, rotation: [-90, 0, 0], scale: 80, ModelRenderer: {model: Quad, material: {lit: false}}}}
  Lid: {Rect: {pos: [50, 100], size: 100}, Image: {color: blue}}
)");
    const Snapshot picture = device.CaptureScreen();
    // Half of the 100 wide bar is filled, so x 49 is the last red pixel and 50 shows the ground.
    EXPECT_EQ(ColorAt(picture, 49, 50).r, 255);
    EXPECT_EQ(ColorAt(picture, 50, 50).r, 0);
    // The dial's centre is at (400, 50). A quarter clockwise covers only the upper right, so the
    // points below and to the left of it stay black.
    EXPECT_EQ(ColorAt(picture, 445, 95).r, 255);
    EXPECT_EQ(ColorAt(picture, 445, 45).r, 0);
    EXPECT_EQ(ColorAt(picture, 395, 95).r, 0);
    // The blue child is far larger than its 50 unit window. The mask cuts it at x 50, and the
    // group's alpha halves 255 to about 128.
    EXPECT_NEAR(ColorAt(picture, 49, 750).b, 128, 2);
    EXPECT_EQ(ColorAt(picture, 50, 750).b, 0);
    // The quad spans 80 of the view's 100 units, from 185 to 265 across and 460 to 540 up. The
    // point at 545 is inside the view but beyond the model.
    EXPECT_GT(ColorAt(picture, 190, 530).r, 200);
    EXPECT_EQ(ColorAt(picture, 190, 545).r, 0);
    // Lid comes later in the layout and covers the view's right half, so the model must not show
    // through it.
    EXPECT_EQ(ColorAt(picture, 240, 500), glm::ivec3(0, 0, 255));
}

TEST_F(PaintTest, AnImageFadesEvenlyToNothingAtItsSide)
{
    Show(R"(
  Ground: {Rect: {}, Image: {color: black}}
  Shade: {Rect: {anchor: TopLeft, size: [100, 200]}, Image: {color: "#FF000080", fadeTowards: Down}}
  Trail: {Rect: {anchor: BottomLeft, size: [200, 100]}, Image: {color: blue, fadeTowards: Left}}
)");
    const Snapshot picture = device.CaptureScreen();
    const float pixelsPerUnit = float(picture.size.y) / 800;
    // Scaling by the picture's height lets the probes be written in layout units.
    const auto at = [&](float x, float y) { return ColorAt(picture, int(x * pixelsPerUnit), int(y * pixelsPerUnit)); };
    // The colour's own alpha, 0x80, is where the fade starts: 128 at the top, half of that in the
    // middle and almost nothing at the bottom.
    EXPECT_NEAR(at(50, 799).r, 128, 3);
    EXPECT_NEAR(at(50, 700).r, 64, 3);
    EXPECT_LE(at(50, 601).r, 3);
    EXPECT_NEAR(at(199, 50).b, 255, 3);
    EXPECT_NEAR(at(100, 50).b, 128, 3);
    EXPECT_LE(at(1, 50).b, 3);
}

TEST_F(PaintTest, ASolidGroupFadesOnlyWhatLiesOnItsPicture)
{
    Show(R"(
  Ground: {Rect: {}, Image: {color: black}}
  Fading:
    Rect: {anchor: TopLeft, size: 100}
    CanvasGroup: {alpha: 0.5}
    children: {Fading: {Rect: {}, Image: {color: blue}, CanvasGroup: {alpha: 0.5, solid: true}}}
  Row:
    Rect: {anchor: BottomLeft, size: 100}
    Image: {color: blue}
    CanvasGroup: {alpha: 0.5, solid: true}
    children: {Word: {Rect: {anchor: Left, size: 50}, Image: {color: red}}}
)");
    const Snapshot picture = device.CaptureScreen();
    // The picture of a solid group keeps its full colour, although the group's alpha is 0.5. Only
    // the red word on top is faded, which mixes red and blue in equal parts.
    EXPECT_EQ(ColorAt(picture, 75, 50), glm::ivec3(0, 0, 255));
    EXPECT_NEAR(ColorAt(picture, 25, 50).r, 128, 2);
    EXPECT_NEAR(ColorAt(picture, 25, 50).b, 128, 2);
    // The groups above still fade it.
    EXPECT_NEAR(ColorAt(picture, 50, 750).b, 128, 2);
}

TEST_F(PaintTest, PicturesOutOfSightGiveUpTheirPixelsAndLookTheSameWhenShownAgain)
{
    Show(R"(
  Screen:
    Rect: {}
    CanvasGroup: {}
    children:
      Sky: {Rect: {}, Image: {sprite: Interface/Cover/Sky, keepAspect: false}}
      Home: {Rect: {}, Image: {sprite: Interface/Cover/Home, keepAspect: false}}
  Coin: {Rect: {size: 10}, Image: {sprite: Icons/Coin}}
)");
    const Snapshot shown = device.CaptureScreen();
    const size_t wholeScreen = size_t(450) * 800 * 4;
    // The coin's share is whatever remains after two full-screen pictures. If those took less than
    // expected, the unsigned subtraction would wrap to a huge number and the next check would stop
    // the test.
    const size_t coin = Image::RasterBytes() - 2 * wholeScreen;
    ASSERT_LT(coin, wholeScreen);

    // Faded out for a second, the screen's pictures go; the one still painted stays.
    Get<CanvasGroup>("Screen").SetAlpha(0);
    device.CaptureScreen();
    // Sixty frames are still within the grace period, and the one after them ends it.
    for (int frame = 0; frame < 60; ++frame)
        RunFrame();
    device.CaptureScreen();
    EXPECT_EQ(Image::RasterBytes(), 2 * wholeScreen + coin) << "not yet out of sight for long";
    RunFrame();
    device.CaptureScreen();
    EXPECT_EQ(Image::RasterBytes(), coin);

    Get<CanvasGroup>("Screen").SetAlpha(1);
    // The pictures have to be rastered again here, and every byte must match the first capture.
    EXPECT_EQ(device.CaptureScreen().pixels, shown.pixels);
    EXPECT_EQ(Image::RasterBytes(), 2 * wholeScreen + coin);
}

TEST_F(PaintTest, TheKitDrawsAtAnySizeOfWindow)
{
    Instantiate(*LoadTemplate("Prefabs/Sheets/Kit"));
    Instantiate(*LoadTemplate("Prefabs/Sheets/Scripts"));
    for (const glm::ivec2& size : {glm::ivec2(1, 1), glm::ivec2(2, 900), glm::ivec2(1080, 2520)}) {
        device.facts.screenSize = size;
        // The tap sends input through the kit at this size before it is painted. Even a window of
        // one pixel must give a picture of exactly that size.
        Tap({0, 0});
        EXPECT_EQ(device.CaptureScreen().size, size);
    }
}

} // namespace
} // namespace engine
