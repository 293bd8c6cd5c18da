#include "engine/content/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CodeRegrowth.h"
#include "engine/render/DiscRenderer.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Magnifier.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Trail.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gl/Filters.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/Surface.h"
#include "platform/headless/OffscreenContext.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Make.h"

#include <fstream>
#include <functional>

namespace engine {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb black{0, 0, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb white{255, 255, 255};

class FrameTest : public EngineTest {
protected:
    FrameTest()
    {
        device.facts.screenSize = {180, 320};
        Make<Light>("{}");
    }

    /// The colour on the screen over a point of the stage.
    Rgb At(float x, float z)
    {
        const Snapshot picture = device.CaptureScreen();
        const glm::ivec2 pixel = camera.WorldToScreen({x, 0, z});
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= picture.size.x || pixel.y >= picture.size.y) {
            ADD_FAILURE() << "(" << x << ", " << z << ") is off the screen";
            return {-1, -1, -1};
        }
        const uint8_t* bytes = &picture.pixels[((picture.size.y - 1 - pixel.y) * picture.size.x + pixel.x) * 4UL];
        return {bytes[0], bytes[1], bytes[2]};
    }

    static ModelRenderer& Shape(std::string_view model, std::string_view material, Vec3 position = {}, float scale = 2)
    {
        auto& renderer = Make<ModelRenderer>(fmt::format("{{model: {}, material: {{{}}}}}", model, material), position);
        renderer.Owner().SetLocalScale(scale);
        return renderer;
    }

    Camera& camera = Make<Camera>("{layers: [Default]}", {0, 0, 5});
};

TEST_F(FrameTest, AModelIsDrawnWhereItStandsAtAnyDepthAndInAnyPose)
{
    for (const char* model : {"Cube", "Sphere"}) {
        Object& object = Shape(model, "color: red").Owner();
        for (const float depth : {0.0f, -500.0f}) {
            for (const Vec3& scale : {Vec3(2), Vec3(-2, 2, 2), Vec3(2, 0, 2)}) {
                object.SetPosition({-3, depth, 11});
                object.SetLocalScale(scale);
                object.SetEulerAngles({0, depth, 0});
                EXPECT_EQ(At(-3, 11), red) << model << depth << scale.x << scale.y;
                EXPECT_EQ(At(3, 11), black);
            }
        }
        object.SetActive(false);
    }
}

TEST_F(FrameTest, AMaterialIsSharedUntilARendererAsksForItsOwn)
{
    ModelRenderer& first = Shape("Cube", "color: red");
    auto& second = Instantiate(first.Owner(), {0, 0, 4}, {1, 0, 0, 0}).Require<ModelRenderer>();
    second.OwnMaterial().color = Color::green;
    auto& copyOfSecond = Instantiate(second.Owner(), {0, 0, 8}, {1, 0, 0, 0}).Require<ModelRenderer>();
    Instantiate(first.Owner(), {0, 0, 12}, {1, 0, 0, 0});
    first.SharedMaterial().color = Color::blue;
    copyOfSecond.OwnMaterial().flash = 1;

    EXPECT_EQ(At(0, 4), green);
    EXPECT_EQ(At(0, 8), white);
    EXPECT_EQ(At(0, 12), blue);
}

TEST_F(FrameTest, ARimKeepsItsWidthOnTheScreenAtAnySize)
{
    // 16 pixels to a unit: the rim's 2 pixels are an eighth of a unit beyond the cube's side, however large it is.
    for (const float scale : {0.25f, 4.0f}) {
        ModelRenderer& cube = Shape("Cube", "color: red, rimColor: '#00FF00', rimPixels: 2", {0, 0, 10}, scale);
        const float side = scale / 2;
        EXPECT_EQ(At(side - 0.03f, 10), red) << scale;
        EXPECT_EQ(At(side + 0.06f, 10), green) << scale;
        EXPECT_EQ(At(side + 0.2f, 10), black) << scale;
        cube.Owner().SetActive(false);
    }
}

TEST_F(FrameTest, SpritesGoByOrderThenHeightAndOnlyAPositiveOrderCoversModels)
{
    Shape("Cube", "color: red");
    auto& low = Make<SpriteRenderer>("{color: '#00FF00', size: 6}", {0, -5, 0});
    Make<SpriteRenderer>("{color: blue, size: 6}", {0, -3, 0});
    EXPECT_EQ(At(0, 0), red);
    EXPECT_EQ(At(2, 0), blue);

    low.order = 1;
    EXPECT_EQ(At(0, 0), green);
    EXPECT_EQ(At(2, 0), green);
}

TEST_F(FrameTest, ADiscOfLightShowsWhatTheSoftSpriteWould)
{
    const std::string look = "color: '#FF904060', size: [8, 6], material: {blend: Additive, lit: false}";
    auto& sprite = Make<SpriteRenderer>(fmt::format("{{sprite: Sprites/Soft, {}}}", look), {0, 0, 2});
    const auto across = [&] {
        std::vector<Rgb> line;
        for (float step = 0; step <= 8; ++step)
            line.push_back(At(step / 2, 2 + step / 3));
        return line;
    };
    const std::vector<Rgb> bySprite = across();
    sprite.Owner().SetActive(false);
    Make<DiscRenderer>(fmt::format("{{{}}}", look), {0, 0, 2});
    const std::vector<Rgb> byDisc = across();
    for (size_t step = 0; step < bySprite.size(); ++step) {
        for (size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(byDisc[step][channel], bySprite[step][channel], 2) << "at step " << step;
    }
    EXPECT_GT(byDisc[0][0], 90);
    EXPECT_EQ(byDisc.back(), black);
}

TEST_F(FrameTest, ASpriteWithALeastSizeNeverShrinksBelowItButKeepsItsShape)
{
    // Scaled to a twentieth, a 2 by 1 sprite would be a speck; it is drawn 1.5 by 0.75 about its centre instead.
    auto& sprite = Make<SpriteRenderer>("{color: red, size: [2, 1], leastSize: 1.5}", {0, 0, 10});
    sprite.Owner().SetLocalScale(0.05f);
    EXPECT_EQ(At(0.65f, 10), red);
    EXPECT_EQ(At(0, 10.3f), red);
    EXPECT_EQ(At(0, 10.5f), black);
    EXPECT_EQ(At(0.9f, 10), black);

    // Larger than its least size, it is drawn as it is scaled.
    sprite.Owner().SetLocalScale(2);
    EXPECT_EQ(At(1.9f, 10), red);
    EXPECT_EQ(At(0, 10.9f), red);
    EXPECT_EQ(At(2.2f, 10), black);
}

// A body of one unit with a wing, a shot passing through on a layer of its own, and a part that has a magnifier of its
// own: only the body and its wing are drawn three times as large, about the body's centre, and nothing moves.
TEST_F(FrameTest, AMagnifierDrawsItsSubTreeLargerAboutItsCentreAndMovesNothing)
{
    camera.layers = LayerMask::Of({"Default", "Shot"});
    ModelRenderer& body = Shape("Cube", "color: red", {0, 0, 10}, 1);
    body.Owner().Add<BoxCollider>();
    auto& magnifier = body.Owner().Add<Magnifier>();
    magnifier.layers = LayerMask::Of({"Default"});
    const auto part = [&](const char* material, Vec3 at) -> Object& {
        Object& object = Shape("Cube", material, {}, 0.5f).Owner();
        object.SetParent(&body.Owner());
        object.SetLocalPosition(at);
        return object;
    };
    Object& wing = part("color: '#00FF00'", {1, 0, 0});
    part("color: blue", {0, 0, 3}).layer = Layer::Named("Shot");
    part("color: white", {-2, 0, 0}).Add<Magnifier>();

    for (const float factor : {1.0f, 3.0f, 1.0f, 0.2f}) {
        magnifier.factor = factor;
        const float drawn = std::max(factor, 1.0f);
        EXPECT_EQ(At(0.5f * drawn - 0.1f, 10), red) << factor;
        EXPECT_EQ(At(0.5f * drawn + 0.1f, 10), black) << factor;
        EXPECT_EQ(At(drawn, 10), green) << factor;
        EXPECT_EQ(At(1.25f * drawn + 0.1f, 10), black) << factor;
        EXPECT_EQ(At(0, 13), blue) << factor;
        EXPECT_EQ(At(-2, 10), white) << factor;
        EXPECT_EQ(At(-5.4f, 10), black) << factor;

        RunFrame();
        EXPECT_EQ(body.Owner().WorldScale(), Vec3(1));
        EXPECT_EQ(wing.Position(), Vec3(1, 0, 10));
        std::array<Ref<Collider>, 2> found;
        EXPECT_EQ(Physics::OverlapSphere({0.3f, 0, 10}, 0.1f, found), 1) << factor;
        EXPECT_EQ(Physics::OverlapSphere({0.7f, 0, 10}, 0.1f, found), 0) << factor;
    }
}

TEST_F(FrameTest, PicturesAndShadersAreReadiedAfterTheirCodeIsHandedBack)
{
    Shape("Cube", "color: red", {-3, 0, 6});
    EXPECT_EQ(At(-3, 6), red);
    gl::ReleaseReadyingCode();

    // A picture not yet drawn, and a way of drawing not yet met, so that both have their code read in again.
    Make<SpriteRenderer>("{sprite: Sprites/Disc, color: blue, size: 4}", {3, 0, 12});
    Shape("Cube", "color: '#00FF00', outline: 0.2", {3, 0, 4});
    EXPECT_EQ(At(3, 12), blue);
    EXPECT_EQ(At(3, 4), green);
    EXPECT_EQ(At(-3, 6), red);

    // The halo's programs are first built now, from source, after the compiler was let go.
    gl::ReleaseReadyingCode();
    Shape("Cube", "color: red, glow: 1", {-3, 0, 12});
    camera.Owner().Add<Glow>();
    EXPECT_GT(At(-1.85f, 12)[0], 40);
}

// The interface paints pictures made of pixels at the size they are shown in, of any shape (the continue offer's icon
// is 16 by 18). After the warm-up, showing one for the first time brings back none of the shader compiler's code.
TEST_F(FrameTest, AfterTheWarmUpAPictureOfPixelsInAnyShapeIsShownWithoutCompiling)
{
    struct Shown : Overlay {
        int DrawOrder() const override { return 5; }
        void Paint(Painter& painter) override { painter.Picture(picture.get(), {{0, 0}, painter.ScreenSize()}); }
        std::unique_ptr<Texture> picture;
    } shown;
    EXPECT_EQ(At(0, 0), white);
    // Without a window, frames are drawn on a picture of this kind.
    gl::Surface screen(gl::Surface::Kind::WithDepth);
    const gl::Target screenTarget = screen.Prepare(device.facts.screenSize);
    while (!WarmUp::IsDone())
        WarmUp::Continue(screenTarget);

    for (const glm::ivec2& shape : {glm::ivec2(16, 18), glm::ivec2(18, 16), glm::ivec2(17, 17), glm::ivec2(16, 16)}) {
        shown.picture =
            std::make_unique<Texture>(shape.x, shape.y, std::vector<uint8_t>(size_t(shape.x) * shape.y * 4, 255));
        gl::ReleaseReadyingCode();
        const size_t handedBack = gl::ResidentFileBytes();
        EXPECT_EQ(At(0, 0), white) << shape.x << "x" << shape.y;
        EXPECT_LT(gl::ResidentFileBytes(), handedBack + CodeRegrowth::enough) << shape.x << "x" << shape.y;
    }
}

TEST_F(FrameTest, ARenderTextureShowsItsCamerasLayersUpright)
{
    Make<Camera>("{order: -1, layers: [Far], target: Cameras/Far, resolution: 0.5, backgroundColor: [0, 0, 1, 0]}");
    Shape("Cube", "color: red", {2, 0, 6}).Owner().layer = Layer::Named("Far");
    Shape("Quad", "lit: false, blend: Alpha, texture: Cameras/Far", {0, -9, 5}).Owner().SetLocalScale({11.25f, 1, 20});
    camera.backgroundColor = Color::green;

    EXPECT_EQ(At(2, 11), red);
    EXPECT_EQ(At(2, 6), blue);
}

// A camera that paints its background over all of the screen spares the screen its clearing; one that draws into a
// picture, or over what lies there, does not.
TEST_F(FrameTest, WhatTheFirstPassLeavesBareIsBlackInEveryFrame)
{
    Camera& picture = Make<Camera>("{layers: [Default], target: Cameras/Elsewhere, backgroundColor: [0, 0, 1, 1]}");
    Make<Camera>("{order: 1, layers: [Default], clears: false}", {0, 0, 5});
    Shape("Cube", "color: '#00FF00', lit: false", {3, 0, 3});
    camera.backgroundColor = Color::red;
    for (const bool isPictureFirst : {true, false}) {
        camera.SetEnabled(true);
        picture.SetEnabled(false);
        ASSERT_EQ(At(0, 0), red);
        camera.SetEnabled(false);
        picture.SetEnabled(isPictureFirst);
        EXPECT_EQ(At(0, 0), black) << isPictureFirst;
        EXPECT_EQ(At(3, 3), green) << isPictureFirst;
    }
}

// Surfaces share one depth buffer as large as the largest. A smaller one drawn after a larger is cleared whole, its
// depth too, even where the larger left something near and then drew see-through things that write no depth.
TEST_F(FrameTest, ASurfaceDrawnAfterALargerOneIsClearedWhole)
{
    Make<Camera>("{order: 1, layers: [Far], target: Cameras/Far, resolution: 0.5, backgroundColor: [0, 0, 1, 0]}");
    for (const Vec3& position : {Vec3(-2, 0, -4), Vec3(4, 0, 8)})
        Shape("Cube", "color: [0, 1, 0], lit: false", position).Owner().layer = Layer::Named("Far");
    // Where the smaller surface's cubes fall among its pixels, the screen has near cubes.
    for (const Vec3& position : {Vec3(-3.8f, 5, -2), Vec3(-0.8f, 5, 4)})
        Shape("Cube", "color: red", position);
    Shape("Quad", "lit: false, blend: Alpha, texture: Cameras/Far", {0, -9, 5}).Owner().SetLocalScale({11.25f, 1, 20});
    camera.backgroundColor = Color::white;

    device.CaptureScreen();
    for (const auto& [x, z] : {std::pair(-2.0f, 1.0f), std::pair(4.0f, 13.0f)})
        EXPECT_EQ(At(x, z), green) << x << ", " << z;
    for (const auto& [x, z] : {std::pair(-5.5f, -4.9f), std::pair(5.5f, 14.9f), std::pair(5.5f, -4.9f)})
        EXPECT_EQ(At(x, z), blue) << x << ", " << z;
}

// A window of another shape shows the game in a rectangle of its middle. Clearing that rectangle, as a camera that
// draws on the screen does, or stretching a camera's picture onto it, with its glow or without, leaves the bars beside
// and above it as they were.
TEST_F(FrameTest, ClearingOrStretchingOntoARectangleOfAFramebufferLeavesTheRestAlone)
{
    RequireOffscreenContext();
    constexpr glm::ivec2 size(8, 5);
    gl::Surface window(gl::Surface::Kind::WithDepth);
    gl::Surface picture;
    picture.Prepare({3, 2}).Clear(Vec4(0, 0, 1, 0));
    const std::pair<const char*, std::function<void(const gl::Target&)>> ways[] = {
        {"clear", [](const gl::Target& middle) { middle.Clear(Vec4(0, 0, 1, 1)); }},
        {"stretch", [&](const gl::Target& middle) { gl::Filters::Shared().Stretch(picture, middle); }},
        {"stretch with glow",
         [&](const gl::Target& middle) {
             const glm::vec4 everywhere(-1, -1, 1, 1);
             gl::Filters::Shared().StretchWithGlow(picture, middle, {4, 3}, 1, false, {&everywhere, 1});
         }},
    };
    for (const auto& [way, draw] : ways) {
        const gl::Target whole = window.Prepare(size);
        whole.Clear(Vec4(0, 0, 0, 1));
        const gl::Target middle{whole.framebuffer, {2, 1}, {4, 3}};
        draw(middle);

        std::vector<uint8_t> pixels(size_t(size.x) * size.y * 4);
        whole.Bind();
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int row = 0; row < size.y; ++row) {
            for (int column = 0; column < size.x; ++column) {
                const uint8_t* pixel = &pixels[(size_t(row) * size.x + column) * 4];
                const bool isInside = column >= middle.origin.x && column < middle.origin.x + middle.size.x &&
                                      row >= middle.origin.y && row < middle.origin.y + middle.size.y;
                EXPECT_EQ(pixel[2], isInside ? 255 : 0) << way << " at " << column << ", " << row;
                EXPECT_EQ(pixel[0], 0) << way << " at " << column << ", " << row;
            }
        }
    }
}

// A camera draws its underlay's world beneath its own as that camera would have drawn it on the screen, pixel for
// pixel, at full and at three quarters' resolution: nothing of it glows in the camera's picture, however much it would
// glow on its own. A tint darkens it alone, the world covers it and casts shadows on it, and beyond what its camera
// shows, the background shows.
TEST_F(FrameTest, ACameraDrawsItsUnderlayBeneathItsWorldAsThatCameraWould)
{
    constexpr std::string_view farCamera =
        "{{order: -1, layers: [Far], width: {}, backgroundColor: [0.9, 0.9, 0.6, 1]{}}}";
    Camera& underlay = Make<Camera>(fmt::format(farCamera, 11.25, ", target: Cameras/Under"), {0, 0, 5});
    Camera& alone = Make<Camera>(fmt::format(farCamera, 11.25, ""), {0, 0, 5});
    const Layer far = Layer::Named("Far");
    Shape("Sphere", "color: red, lit: false, glow: 1", {2, 0, 9}).Owner().layer = far;
    Object& turned = Shape("Cube", "color: '#40A0FF', glow: 1, outline: 0.1", {-2, 0, 12}).Owner();
    turned.SetEulerAngles({0, 30, 0});
    turned.layer = far;
    Shape("Cube", "color: '#FFFFFF80', blend: Alpha, glow: 1", {-1, 2, 6}, 3).Owner().layer = far;
    camera.Owner().Add<Glow>().intensity = 2;
    camera.backgroundColor = Color::black;

    const auto differing = [](const Snapshot& a, const Snapshot& b) {
        int count = 0;
        for (size_t byte = 0; byte < a.pixels.size(); ++byte)
            count += a.pixels[byte] != b.pixels[byte];
        return count;
    };
    for (const float resolution : {1.0f, 0.75f}) {
        underlay.resolution = alone.resolution = camera.resolution = resolution;
        underlay.SetEnabled(false);
        camera.SetEnabled(false);
        alone.SetEnabled(true);
        const Snapshot drawn = device.CaptureScreen();
        alone.SetEnabled(false);
        underlay.SetEnabled(true);
        camera.SetEnabled(true);
        camera.underlay = underlay;
        EXPECT_EQ(differing(device.CaptureScreen(), drawn), 0) << resolution;
    }

    camera.underlayColor = {0.5f, 1, 1};
    camera.underlayTint = {1, 0.5f, 1};
    Shape("Cube", "color: red", {0, 0, 3});
    EXPECT_EQ(At(-4, 3), (Rgb{115, 115, 153}));
    EXPECT_EQ(At(0, 3), red);
    // However far beneath the underlay's things, the world lies over them.
    Shape("Cube", "color: '#00FF00'", {2, -3, 9});
    EXPECT_EQ(At(2, 9), green);
    Shape("Cube", "castsShadow: true", {3.5f, 0, 13});
    Make<Light>("{intensity: 0, castsShadows: true}");
    EXPECT_LT(At(4.6f, 13)[0], 100);

    underlay.width = 6;
    EXPECT_EQ(At(-4, 3), black);
    EXPECT_EQ(At(-2, 3), (Rgb{115, 115, 153}));
}

// On any shape of screen and at either resolution, an underlay covers the same pixels as a model the size of its
// camera's view that showed its camera's picture would, and shows the same things there, drawn for the pixels that it
// covers rather than stretched to them.
TEST_F(FrameTest, AnUnderlayLiesWhereAModelShowingItsPictureWouldOnAnyScreen)
{
    Camera& underlay = Make<Camera>(
        "{order: -1, layers: [Far], width: 11.25, target: Cameras/Under, backgroundColor: blue}", {0, 0, 5});
    Object& edge = Shape("Cube", "color: red, lit: false", {-4, 0, 5}).Owner();
    edge.SetEulerAngles({0, 20, 0});
    edge.layer = Layer::Named("Far");
    Object& model = Shape("Quad", "lit: false, texture: Cameras/Under", {0, -900, 5}).Owner();
    model.SetLocalScale({11.25f, 1, 20});
    camera.backgroundColor = Color::green;
    const auto isBackground = [](const Snapshot& shot, size_t pixel) {
        return shot.pixels[pixel * 4] == 0 && shot.pixels[pixel * 4 + 1] == 255 && shot.pixels[pixel * 4 + 2] == 0;
    };
    for (const glm::ivec2& screen : {glm::ivec2(180, 320), glm::ivec2(240, 320), glm::ivec2(180, 420)}) {
        device.facts.screenSize = screen;
        for (const float resolution : {1.0f, 0.75f}) {
            underlay.resolution = camera.resolution = resolution;
            model.SetActive(true);
            camera.underlay = nullptr;
            const Snapshot shown = device.CaptureScreen();
            const Rgb cube = At(-4, 5);
            const Rgb beside = At(2, 5);
            model.SetActive(false);
            camera.underlay = underlay;
            const Snapshot drawn = device.CaptureScreen();
            int differing = 0;
            for (size_t pixel = 0; pixel < drawn.pixels.size() / 4; ++pixel)
                differing += isBackground(drawn, pixel) != isBackground(shown, pixel);
            const std::string where = fmt::format("{}x{} at {}", screen.x, screen.y, resolution);
            EXPECT_EQ(differing, 0) << where;
            EXPECT_EQ(At(-4, 5), cube) << where;
            EXPECT_EQ(At(2, 5), beside) << where;
        }
    }
}

// The battle's camera draws its underlay from its first frame on, but tints it first in a battle's slow motion, and the
// shape of the screen decides whether it fills the picture: it does on a screen of its own shape or a taller one, and
// a wider one shows the background beside it. After the warm-up, drawing it in any of these ways brings back none of
// the shader compiler's code.
TEST_F(FrameTest, AfterTheWarmUpAnUnderlayIsDrawnWholeOrInPartTintedOrNotWithoutCompiling)
{
    Camera& underlay = Make<Camera>(
        "{order: -1, layers: [Far], width: 11.25, target: Cameras/Under, backgroundColor: white}", {0, 0, 5});
    camera.Owner().Add<Glow>();
    const std::array<glm::ivec2, 3> screens{{{180, 320}, {180, 420}, {240, 320}}};
    for (const glm::ivec2& size : screens) {
        device.facts.screenSize = size;
        EXPECT_EQ(At(0, 5), black);
    }
    gl::Surface screen(gl::Surface::Kind::WithDepth);
    const gl::Target screenTarget = screen.Prepare(device.facts.screenSize);
    while (!WarmUp::IsDone())
        WarmUp::Continue(screenTarget);

    camera.underlay = underlay;
    for (const glm::ivec2& size : screens) {
        device.facts.screenSize = size;
        for (const Color& tint : {Color::white, Color(0.5f, 0.25f, 0.125f)}) {
            camera.underlayTint = tint;
            gl::ReleaseReadyingCode();
            const size_t handedBack = gl::ResidentFileBytes();
            const Rgb shown = At(0, 5);
            const std::array<float, 3> wanted{tint.r, tint.g, tint.b};
            for (size_t channel = 0; channel < shown.size(); ++channel)
                EXPECT_NEAR(shown[channel], 255 * wanted[channel], 1) << size.x << "x" << size.y;
            EXPECT_LT(gl::ResidentFileBytes(), handedBack + CodeRegrowth::enough)
                << size.x << "x" << size.y << " tinted " << tint.g;
        }
    }
}

TEST_F(FrameTest, OnlyWhatGlowsHasAHaloAndOnlyCastersHaveShadows)
{
    Shape("Cube", "color: white");
    Shape("Cube", "color: red, glow: 1", {0, 0, 8});
    Glow& glow = camera.Owner().Add<Glow>();
    for (const auto quality : {Glow::Quality::Low, Glow::Quality::High}) {
        glow.quality = quality;
        EXPECT_EQ(At(1.15f, 0), black);
        EXPECT_GT(At(1.15f, 8)[0], 40);
    }
    glow.SetEnabled(false);
    EXPECT_EQ(At(1.15f, 8), black);

    camera.backgroundColor = Color::white;
    Shape("Cube", "castsShadow: true", {0, 0, 4});
    Make<Light>("{intensity: 0, castsShadows: true}");
    EXPECT_LT(At(1.1f, 4)[0], 200);
    EXPECT_EQ(At(0, 4), white);
    EXPECT_EQ(At(1.1f, 0), white);
}

// However strong, a halo takes a pixel at most 0.85 of the way to white, and in the colour of what glows.
TEST_F(FrameTest, AHaloFillsOnlyPartOfTheRoomThatAPixelHasLeft)
{
    camera.backgroundColor = Color::FromRgb(0x808080);
    Shape("Cube", "color: red, lit: false, glow: 1", {0, 0, 8});
    Glow& glow = camera.Owner().Add<Glow>();
    glow.intensity = 10;
    for (const auto quality : {Glow::Quality::Low, Glow::Quality::High}) {
        glow.quality = quality;
        for (const float resolution : {1.0f, 0.75f}) {
            camera.resolution = resolution;
            const Rgb lifted = At(1.15f, 8);
            const auto where = fmt::format("quality {} at {}", int(quality), resolution);
            EXPECT_NEAR(lifted[0], 128 + 0.85 * 127, 2) << where;
            // A red halo lifts green and blue far less than red.
            EXPECT_LT(lifted[1] - 128, (lifted[0] - 128) / 4) << where;
            EXPECT_EQ(lifted[1], lifted[2]) << where;
            EXPECT_EQ(At(-4, 0), (Rgb{128, 128, 128})) << where;
        }
    }
}

// A halo is worked out only near what may glow, and comes out the same, pixel for pixel, as one worked out over the
// whole picture, round each kind of thing that leaves glow in the picture, at the picture's edges and at any place on
// the grid of cells that it is worked out in: at full resolution, at three quarters', and with a picture smaller than
// its halo. A strong glow shows the faintest edge of a halo. Each scene follows another that glowed elsewhere, so what
// an earlier halo left must not show either.
TEST_F(FrameTest, AHaloWorkedOutOnlyRoundWhatGlowsIsTheWholeHalo)
{
    camera.backgroundColor = Color::FromRgb(0x303030);
    Glow& glow = camera.Owner().Add<Glow>();
    glow.intensity = 10;
    Shape("Cube", "color: '#405060', lit: false", {0, -3, 5}, 1).Owner().SetLocalScale({30, 0.5f, 40});
    // Hidden under the plate, each of them makes the halo be worked out everywhere, the one as a model and the other as
    // a quad, so that the whole halo does not hang on either being noted.
    std::array<Object*, 2> everywhere{
        &Shape("Cube", "color: white, glow: 1", {0, -6, 5}, 1).Owner(),
        &Make<SpriteRenderer>("{size: [30, 40], material: {glow: 1}}", {0, -6, 5}).Owner()};
    everywhere[0]->SetLocalScale({30, 0.5f, 40});
    for (Object* object : everywhere)
        object->SetActive(false);

    const auto sprite = [](std::string_view look, Vec3 at) -> Object& {
        return Make<SpriteRenderer>(fmt::format("{{{}}}", look), at).Owner();
    };
    const auto bar = [](Vec3 at, Vec3 size) -> Object& {
        Object& object = Shape("Cube", "color: white, lit: false, glow: 1, leans: false", at, 1).Owner();
        object.SetLocalScale(size);
        return object;
    };
    // A grid cell is four of the halo's pixels, 9.6 to a unit: bars a sixteenth of a cell apart in turn meet the
    // grid at every place.
    constexpr float cell = 4.0f / 9.6f;
    const std::pair<const char*, std::function<std::vector<Object*>()>> scenes[] = {
        {"a glowing model in a corner",
         [&] {
             return std::vector{&Shape("Cube", "color: red, lit: false, glow: 1", {-5.3f, 0, 14.7f}, 0.3f).Owner()};
         }},
        {"a model's glowing voxels",
         [&] { return std::vector{&Make<ModelRenderer>("{model: Shots/BladeHilt}", {2, 0, 3}).Owner()}; }},
        {"a model washed in light",
         [&] {
             return std::vector{
                 &Shape("Cube", "color: '#203040', glowColor: white, glowPower: 2", {-3, 0, 0}, 1).Owner()};
         }},
        {"a see-through glowing model",
         [&] {
             return std::vector{&Shape("Cube", "color: '#FFFFFF80', blend: Alpha, glow: 1", {3, 0, 10}, 1).Owner()};
         }},
        {"an added glowing model",
         [&] {
             return std::vector{&Shape("Sphere", "color: '#FF8040', blend: Additive, glow: 1", {-2, 0, 6}, 1).Owner()};
         }},
        {"rims, square, turned and round",
         [&] {
             Object& turned =
                 Shape("Cube", "color: white, rimColor: '#00FFFF80', rimPixels: 2", {-3, 0, 10}, 0.8f).Owner();
             turned.SetEulerAngles({20, 40, 0});
             return std::vector{
                 &Shape("Cube", "color: white, outline: 0.05, rimColor: '#00FFFF80', rimPixels: 2", {4.1f, 0, -3.9f},
                        0.8f)
                      .Owner(),
                 &turned,
                 &Shape("Sphere", "color: white, rimColor: '#FF00FF', rimPixels: 3", {1, 0, 13}, 0.6f).Owner()};
         }},
        {"sprites of every blend",
         [&] {
             return std::vector{
                 &sprite(
                     "sprite: Sprites/Soft, color: '#40FF80', size: [0.6, 0.6], material: {blend: Additive, glow: 1}",
                     {0.37f, 0, 4.81f}),
                 &sprite("sprite: Sprites/Disc, color: '#FF4040', size: 0.8, material: {blend: Alpha, glow: 1}",
                         {-4, 0, 12}),
                 &sprite("color: '#4040FF', size: 0.5, material: {glow: 0.5}", {4, 0, 1})};
         }},
        {"a magnified glowing model",
         [&] {
             Object& magnified = Shape("Cube", "color: yellow, lit: false, glow: 1", {1, 0, -2}, 0.4f).Owner();
             magnified.Add<Magnifier>().factor = 3;
             return std::vector{&magnified};
         }},
        {"glowing bars across the grid",
         [&] {
             std::vector<Object*> bars;
             for (int phase = 0; phase < 8; ++phase) {
                 const float shift = cell * float(phase) / 16.0f;
                 bars.push_back(
                     &bar({-4.2f + float(phase % 4) * 2.8f + shift, 0, phase < 4 ? -2.5f : 2.0f}, {0.3f, 0.2f, 2.5f}));
                 bars.push_back(&bar({phase % 2 ? 2.8f : -2.8f, 0, 6.0f + float(phase / 2) * 2.3f + cell / 2 + shift},
                                     {2.4f, 0.2f, 0.3f}));
             }
             return bars;
         }},
        {"glowing models over the picture's edges",
         [&] {
             return std::vector{&bar({-5.6f, 0, 8}, Vec3(0.6f)), &bar({5.6f, 0, 2}, Vec3(0.6f)),
                                &bar({-2, 0, -5}, Vec3(0.6f)), &bar({3, 0, 15}, Vec3(0.6f))};
         }},
    };
    const auto differing = [](const Snapshot& a, const Snapshot& b) {
        int count = 0;
        for (size_t byte = 0; byte < a.pixels.size(); ++byte)
            count += a.pixels[byte] != b.pixels[byte];
        return count;
    };
    for (const auto& [scene, make] : scenes) {
        const std::vector<Object*> made = make();
        for (const float resolution : {1.0f, 0.75f, 0.3f}) {
            camera.resolution = resolution;
            const Snapshot near = device.CaptureScreen();
            for (Object* object : everywhere)
                object->SetActive(true);
            const Snapshot whole = device.CaptureScreen();
            for (Object* object : everywhere)
                object->SetActive(false);
            glow.SetEnabled(false);
            const Snapshot without = device.CaptureScreen();
            glow.SetEnabled(true);
            EXPECT_EQ(differing(near, whole), 0) << scene << " at " << resolution;
            EXPECT_GT(differing(near, without), 200) << scene << " at " << resolution;
        }
        for (Object* object : made)
            object->SetActive(false);
    }
}

// A camera's halo is worked out only round what glows, but its passes are readied in the frames before anything does,
// so that the first thing to glow in play waits on no compiling.
TEST_F(FrameTest, AHaloIsReadiedBeforeAnythingGlows)
{
    Shape("Cube", "color: white");
    Glow& glow = camera.Owner().Add<Glow>();
    for (const auto quality : {Glow::Quality::Low, Glow::Quality::High}) {
        glow.quality = quality;
        EXPECT_EQ(At(-4, 0), black);
        ModelRenderer& glowing = Shape("Cube", "color: red, glow: 1", {0, 0, 8});
        gl::ReleaseReadyingCode();
        const size_t handedBack = gl::ResidentFileBytes();
        EXPECT_GT(At(1.15f, 8)[0], 40);
        EXPECT_LT(gl::ResidentFileBytes(), handedBack + CodeRegrowth::enough) << int(quality);
        glowing.Owner().SetActive(false);
    }
}

// Nor does a window's first picture wait for that readying, which is left to the first frame that is not hurried.
TEST_F(FrameTest, AHurriedFrameLeavesTheReadyingOfAHaloToTheFrameAfterIt)
{
    Shape("Cube", "color: white");
    camera.resolution = 0.75f;
    device.CaptureScreen();
    camera.Owner().Add<Glow>();
    gl::Hurry(true);
    device.CaptureScreen();
    gl::Hurry(false);
    for (const bool readies : {true, false}) {
        gl::ReleaseReadyingCode();
        const size_t handedBack = gl::ResidentFileBytes();
        device.CaptureScreen();
        EXPECT_EQ(gl::ResidentFileBytes() >= handedBack + CodeRegrowth::enough, readies);
    }
}

// A window's first frames draw a camera's picture straight onto the screen, without the canvas that is copied over
// later: the picture is the same but for two steps of a byte where the renderer's two ways of stretching round
// differently, with glow or without, at the camera's own size or stretched.
TEST_F(FrameTest, APictureDrawnStraightOntoTheScreenLooksAsOneCopiedFromACanvas)
{
    Shape("Cube", "color: white");
    Shape("Cube", "color: red, glow: 1", {2, 0, 8});
    Glow& glow = camera.Owner().Add<Glow>();
    for (const bool glows : {true, false}) {
        glow.SetEnabled(glows);
        for (const float resolution : {1.0f, 0.75f}) {
            camera.resolution = resolution;
            const Snapshot copied = device.CaptureScreen();
            gl::Hurry(true);
            const Snapshot straight = device.CaptureScreen();
            gl::Hurry(false);
            int farthest = 0;
            for (size_t byte = 0; byte < copied.pixels.size(); ++byte)
                farthest = std::max(farthest, std::abs(straight.pixels[byte] - copied.pixels[byte]));
            EXPECT_LE(farthest, 2) << (glows ? "with glow" : "without") << " at " << resolution;
        }
    }
}

TEST_F(FrameTest, TrailsAndWorldParticlesStayBehindTheirObject)
{
    auto& system =
        Make<ParticleSystem>("{layers: {left: {burst: 1, world: true, sprite: Sprites/Disc, color: red, "
                             "offset: [-3, 0, 0]}, carried: {burst: 1, sprite: Sprites/Disc, color: blue}}}");
    Trail& trail = system.Owner().Add<Trail>();
    trail.startWidth = trail.endWidth = 1;
    RunFrames(2);
    system.Owner().SetPosition({0, 0, 8});
    RunFrames(1);
    EXPECT_EQ(At(-3, 0), red);
    EXPECT_EQ(At(0, 8.2f), blue);
    EXPECT_EQ(At(0, 4), white);

    RunSeconds(trail.time + 0.1f);
    EXPECT_EQ(At(0, 4), black);
}

// A third of a turn takes red to green, green to blue and blue to red, in every pixel of one and the same picture.
TEST_F(FrameTest, ASystemTurnsTheHuesOfItsPicturesAndNotOfItsParticles)
{
    auto& system =
        Make<ParticleSystem>("{layers: {sky: {burst: 1, sprite: Sprites/OrbOrange, size: 6, color: white}}}");
    RunFrames(2);
    const std::array<Vec3, 3> points{Vec3(1.5f, 0, 0), Vec3(-1, 0, 1), Vec3(0, 0, -1.95f)};
    std::vector<Rgb> plain;
    for (const Vec3& point : points)
        plain.push_back(At(point.x, point.z));
    system.pictureHue = 1.0f / 3;
    RunFrames(1);
    for (size_t index = 0; index < points.size(); ++index) {
        const Rgb turned = At(points[index].x, points[index].z);
        const Rgb& was = plain[index];
        EXPECT_NE(was[0], was[1]) << index;
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(turned[(channel + 1) % 3], was[channel], 2) << index << " " << channel;
    }
}

// Up to its bound a crowd shows at full strength; beyond it, all of its members fade alike, and the rest do not.
TEST_F(FrameTest, ACrowdBeyondItsBoundFadesAsAWhole)
{
    camera.crowdLayer = Layer::Named("Default");
    camera.crowd = 2;
    std::vector<SpriteRenderer*> crowd;
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        crowd.push_back(&Make<SpriteRenderer>("{sprite: Sprites/Disc, size: 1.5, color: red, material: {blend: Alpha}}",
                                              {x, 0, 0}));
    }
    crowd[2]->Owner().SetActive(false);
    crowd[3]->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(At(-3, 0), red);

    crowd[2]->Owner().SetActive(true);
    crowd[3]->Owner().SetActive(true);
    RunFrames(1);
    for (const float x : {-3.0f, 3.0f})
        EXPECT_NEAR(At(x, 0)[0], 128, 2) << x;
}

TEST_F(FrameTest, OverlaysAreClippedAndTakeTheirTurnAmongCameras)
{
    struct LowerHalf : Overlay {
        int DrawOrder() const override { return 5; }
        void Paint(Painter& painter) override
        {
            const Vec2 size = painter.ScreenSize();
            painter.SetClip(PixelRect{{0, 0}, size * Vec2(1, 0.5f)});
            painter.Picture(nullptr, {{0, 0}, size}, {0, 1, 0, 1});
        }
    } const overlay;
    Shape("Cube", "color: red", {0, 0, 5}, 4);
    Make<Camera>("{order: 9, layers: [Upper], clears: false}", {0, 0, 5});
    Shape("Cube", "color: blue", {0, -50, 5}, 1).Owner().layer = Layer::Named("Upper");

    EXPECT_EQ(At(1.5f, 6), red);
    EXPECT_EQ(At(1.5f, 4), green);
    EXPECT_EQ(At(0, 4.8f), blue);
    EXPECT_EQ(At(0, 5.2f), blue);
}

// Text is drawn from such a picture, whose rows and later changes are seldom a multiple of four bytes long.
TEST_F(FrameTest, AOneBytePictureShowsEachByteAsWhiteOfThatAlpha)
{
    struct Shown : Overlay {
        int DrawOrder() const override { return 5; }
        void Paint(Painter& painter) override
        {
            painter.Picture(&picture, {{0, 0}, {picture.Width(), picture.Height()}});
        }
        Texture picture{
            5, 3, {0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 255}, Texture::Format::Coverage};
    } shown;
    const glm::ivec2 size(shown.picture.Width(), shown.picture.Height());
    // Each pixel of the bottom left corner, top row first, as the byte that its channels agree on, or -1.
    const auto corner = [&] {
        const Snapshot screen = device.CaptureScreen();
        std::vector<int> bytes;
        for (int row = screen.size.y - size.y; row < screen.size.y; ++row) {
            for (int column = 0; column < size.x; ++column) {
                const uint8_t* pixel = &screen.pixels[(size_t(row) * screen.size.x + column) * 4];
                bytes.push_back(pixel[0] == pixel[1] && pixel[1] == pixel[2] ? pixel[0] : -1);
            }
        }
        return bytes;
    };
    EXPECT_THAT(corner(), testing::ElementsAre(0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 255));

    const std::vector<uint8_t> change{1, 2, 3, 4, 5, 6};
    shown.picture.Write(1, 1, 3, 2, change);
    EXPECT_THAT(corner(), testing::ElementsAre(0, 17, 34, 51, 68, 85, 1, 2, 3, 153, 170, 4, 5, 6, 255));
}

TEST_F(FrameTest, AVectorPictureThatIsLetGoIsDrawnTheSameWhenNextShown)
{
    Make<SpriteRenderer>("{sprite: Sprites/Ring, size: 5, color: '#40C8FF'}");
    const Snapshot before = device.CaptureScreen();
    const std::shared_ptr<Texture> ring = Texture::Load("Sprites/Ring");
    ring->LetGo();
    EXPECT_FALSE(ring->IsOnCard());
    EXPECT_TRUE(device.CaptureScreen().pixels == before.pixels);
    EXPECT_TRUE(ring->IsOnCard());
}

// The smaller levels of a picture are made by the game, not by the card.
TEST_F(FrameTest, AVectorPictureDrawnFarSmallerThanItsPixelsShowsTheirMean)
{
    Make<SpriteRenderer>("{sprite: Sprites/Disc, size: 0.125}");
    const Rgb mean = At(0, 0);
    EXPECT_EQ(mean[0], mean[2]);
    EXPECT_GT(mean[0], 150);
    EXPECT_LT(mean[0], 240);
}

TEST_F(FrameTest, WarmingUpLeavesThePictureAlone)
{
    Shape("Ships/s0_qFighterAlpha", "outline: 0.1");
    Make<SpriteRenderer>("{sprite: Sprites/Ring, size: 5}");
    const Snapshot before = device.CaptureScreen();
    bool isDone = false;
    WarmUp::Queue([&] { isDone = true; });
    while (!isDone)
        WarmUp::Continue();
    EXPECT_TRUE(device.CaptureScreen().pixels == before.pixels);
}

// Off-screen pictures with depth share one depth buffer, which must grow with the largest of them.
TEST_F(FrameTest, AScreenThatGrowsIsDrawnToItsCorners)
{
    Shape("Cube", "color: red", {4.5f, 0, 13.5f}, 1);
    EXPECT_EQ(At(4.5f, 13.5f), red);
    device.facts.screenSize = {360, 640};
    EXPECT_EQ(At(4.5f, 13.5f), red);
    EXPECT_EQ(At(-4.5f, 13.5f), black);
}

// The picture comes back from the card bottom row first, with what glows marked in its alpha.
TEST_F(FrameTest, ACapturedFrameIsUprightAndOpaqueWhateverItsHeight)
{
    Shape("Cube", "color: red, glow: 0.5", {0, 0, 14}, 4);
    camera.Owner().Add<Glow>();
    for (const glm::ivec2& size : {glm::ivec2(180, 320), glm::ivec2(181, 321)}) {
        device.facts.screenSize = size;
        const Snapshot picture = device.CaptureScreen();
        ASSERT_EQ(picture.size, size);
        for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
            ASSERT_EQ(picture.pixels[alpha], 255) << "pixel " << alpha / 4 << " of " << size.x << "x" << size.y;
        EXPECT_EQ(At(0, 14), red);
        EXPECT_EQ(At(0, 4), black);
    }
}

TEST_F(FrameTest, AScreenOfOnePixelIsDrawn)
{
    camera.Owner().Add<Glow>().quality = Glow::Quality::High;
    camera.resolution = 0.25f;
    camera.backgroundColor = Color::blue;
    device.facts.screenSize = {1, 1};
    EXPECT_EQ(At(0, 5), blue);
}

// A large see-through picture with clear corners leaves them out. All that it shows must still be drawn: the pixels
// next to where its corners are cut, an opaque picture's clear corners, which blacken what lies beneath, and corners
// written after it reached the card.
TEST_F(FrameTest, APictureLeavesOutOnlyCornersThatWouldShowNothing)
{
    // 64 pixels, all clear but one pixel nine in from the top and left, and one in the middle. Drawn 8 units (128
    // pixels) wide, from (-4, 9) at its top left, so that a pixel of the picture is an eighth of a unit.
    constexpr int side = 64;
    std::vector<uint8_t> pixels(side * side * 4, 0);
    const auto paint = [&](int x, int y) { std::fill_n(pixels.begin() + (y * side + x) * 4, 4, uint8_t{255}); };
    paint(9, 9);
    paint(side / 2, side / 2);
    const auto texture = std::make_shared<Texture>(side, side, pixels);
    const auto onPicture = [](float x, float y) { return Vec2(-4 + x / 8, 9 - y / 8); };
    auto& sprite = Make<SpriteRenderer>("{size: 8, material: {blend: Alpha}}", {0, 0, 5});
    sprite.sprite = texture;
    camera.backgroundColor = Color::blue;

    // The pixel near the cut is drawn as smoothly as the one in the middle, whose neighbours lie at the same places.
    // The corners are found as the card takes the picture, and cut from the next frame on.
    device.CaptureScreen();
    ASSERT_GT(texture->ClearCorners(), 0);
    const Snapshot picture = device.CaptureScreen();
    const auto around = [&](float x, float y) {
        const Vec2 place = onPicture(x, y);
        const glm::ivec2 centre = camera.WorldToScreen({place.x, 0, place.y});
        std::vector<int> reds;
        for (int row = centre.y - 3; row <= centre.y + 3; ++row)
            for (int column = centre.x - 3; column <= centre.x + 3; ++column)
                reds.push_back(picture.pixels[((picture.size.y - 1 - row) * picture.size.x + column) * 4UL]);
        return reds;
    };
    EXPECT_EQ(around(9.5f, 9.5f), around(side / 2 + 0.5f, side / 2 + 0.5f));

    const Vec2 corner = onPicture(2.5f, 2.5f);
    EXPECT_EQ(At(corner.x, corner.y), blue);
    sprite.SharedMaterial().blend = Blend::Opaque;
    EXPECT_EQ(At(corner.x, corner.y), black);
    sprite.SharedMaterial().blend = Blend::Alpha;
    texture->Write(2, 2, 1, 1, std::vector<uint8_t>(4, 255));
    EXPECT_GT(At(corner.x, corner.y)[0], 100);
}

/// Voxel models written for one test, in an assets folder of their own while it lasts.
class OwnModels {
public:
    explicit OwnModels(const std::map<std::string, std::string>& models)
    {
        std::filesystem::create_directories(folder / "Models");
        for (const auto& [name, text] : models)
            std::ofstream(folder / "Models" / (name + ".model")) << text;
        Resources::SetFolder(folder);
    }
    OwnModels(const OwnModels&) = delete;
    OwnModels& operator=(const OwnModels&) = delete;
    ~OwnModels()
    {
        Resources::SetFolder(usualFolder);
        std::filesystem::remove_all(folder);
    }

private:
    const std::filesystem::path usualFolder = Resources::FileOf("").parent_path();
    const std::filesystem::path folder = testing::TempDir() + "models" + std::to_string(getpid());
};

// Whatever lies wholly beneath a ground that fills the picture is left out. All that shows must still be drawn: what
// pokes above the ground, what lies under a hole in it, beyond its edge, beyond the edge that its lean draws it to, or
// under a ground too near to be drawn.
TEST_F(FrameTest, AGroundThatFillsThePictureHidesOnlyWhatLiesWhollyBeneathIt)
{
    const OwnModels models({{"CoverSlab", "voxel 1\norigin 0 0 0\ncolor g=00ff00\nbox g -8 0 -8 8 0 18"},
                            {"CoverHoled", "voxel 1\norigin 0 0 0\ncolor g=00ff00\nbox g -8 0 -8 8 0 18\n"
                                           "box _ 2 0 9 4 0 11"},
                            {"CoverHalf", "voxel 1\norigin 0 0 0\ncolor g=00ff00\nbox g -8 0 -8 0 0 18"},
                            {"CoverHigh", "voxel 1\norigin 0 0 0\ncolor g=00ff00\nbox g -8 12 -8 8 12 18"}});
    struct Case {
        const char* ground;
        Vec3 cube;
        float cubeSize;
        Vec3 seen;
        Rgb color;
        float groundHeight = 0;
    };
    const Case cases[]{
        {"CoverSlab", {0, -3, 5}, 2, {0, 0, 5}, green},
        {"CoverSlab", {0, -0.4f, 5}, 2, {0, 0, 5}, red},
        {"CoverHoled", {3, -3, 10}, 2, {3, 0, 10}, red},
        {"CoverHalf", {3, -3, 5}, 2, {3, 0, 5}, red},
        {"CoverHigh", {0, -3, -4}, 1, {0, 0, -3.75f}, red},
        // Nearer than the depth range reaches, the ground is clipped away and hides nothing.
        {"CoverSlab", {0, 990, 5}, 2, {0, 0, 5}, red, 1005},
    };
    for (const Case& test : cases) {
        ModelRenderer& ground = Shape(test.ground, "color: white, lit: false", {0, test.groundHeight, 0}, 1);
        ModelRenderer& cube = Shape("Cube", "color: red, lit: false, outline: 0.1", test.cube, test.cubeSize);
        EXPECT_EQ(At(test.seen.x, test.seen.z), test.color) << test.ground << " " << test.cube.y;
        ground.Owner().SetActive(false);
        cube.Owner().SetActive(false);
    }
}

// A ground that fills the picture is drawn the same, pixel for pixel, whether its triangles are filled or, on a
// software renderer, a picture of its tops is laid: at either resolution, in any light, tint, turn of hue or wash, with
// what glows on it and its halo, with what sinks into it hidden below its top, and mirrored. An outline, which the
// picture would leave out, keeps it to its triangles.
TEST_F(FrameTest, AGroundThatFillsThePictureLooksTheSameLaidAsAPicture)
{
    const OwnModels models({{"Fields", "voxel 1\norigin 0 0 0\ncolor a=3080ff b=ff8020 c=20c040\nglow g=ffe080\n"
                                       "box a -8 0 -8 8 0 18\nbox b -2 0 0 3 0 4\nbox c 4 0 10 4 0 12\n"
                                       "box g -5 0 13 -3 0 14"}});
    // Half sunk, and leaning: its sides below the ground's top would show beside it.
    Shape("Cube", "color: red", {-2, 0, 8}, 2);
    Shape("Cube", "color: white, glow: 1", {2, 1, 2}, 1);
    camera.Owner().Add<Glow>().intensity = 2;
    struct Case {
        const char* material;
        Vec3 scale{1};
    };
    const Case cases[]{
        {"color: '#E0C0A0'"},
        {"lit: false, hueU: 0.5, hueW: 0.8, glowTexColor: '#FF8000'"},
        {"color: '#8C96AD', glowColor: '#4060FF', glowPower: 1.5"},
        // Shares that fall halfway between two steps of a byte, in the colour and in the glow.
        {"lit: false, color: [0.7, 0.3, 0.5, 1], glow: 0.7"},
        // Upside down, its undersides face the viewer.
        {"color: '#E0C0A0'", {1, -1, 1}},
        {"color: '#E0C0A0'", {-1, 1, -1}},
    };
    const auto shotOf = [&](std::string_view material, Vec3 scale) {
        ModelRenderer& ground = Shape("Fields", material, {0, 0, 0}, 1);
        ground.Owner().SetLocalScale(scale);
        const Snapshot shot = device.CaptureScreen();
        ground.Owner().SetActive(false);
        return shot;
    };
    for (const float resolution : {1.0f, 0.75f}) {
        camera.resolution = resolution;
        for (const Case& test : cases) {
            const Snapshot drawn = shotOf(fmt::format("{}, outline: 0.01", test.material), test.scale);
            const Snapshot laid = shotOf(test.material, test.scale);
            int differing = 0;
            for (size_t byte = 0; byte < laid.pixels.size(); ++byte)
                differing += laid.pixels[byte] != drawn.pixels[byte];
            EXPECT_EQ(differing, 0) << test.material << " " << test.scale.y << " at " << resolution;
        }
    }
}

// Models painted within a clip stay within it, and so does what is painted after them: even a ground that fills the
// screen, which a camera's picture would have laid as a picture of its tops.
TEST_F(FrameTest, AGroundPaintedWithinAClipStaysWithinIt)
{
    const OwnModels models({{"Fields", "voxel 1\norigin 0 0 0\ncolor a=3080ff\nbox a -8 0 -8 8 0 18"}});
    ModelRenderer& ground = Shape("Fields", "lit: false", {0, 0, 0}, 1);
    ground.Owner().layer = Layer::Named("Far");
    struct Clipped : Overlay {
        int DrawOrder() const override { return 5; }
        void Paint(Painter& painter) override
        {
            const glm::vec2 size(painter.ScreenSize());
            painter.SetClip(PixelRect{{0, 0}, {size.x, size.y / 2}});
            constexpr float pixelsPerUnit = 20;
            painter.Objects(*root,
                            glm::scale(glm::translate(Mat4(1), {size.x / 2, 0, size.y / 2}), Vec3(pixelsPerUnit)));
            painter.Picture(nullptr, {{0, size.y / 4}, size}, Vec4(0, 1, 0, 1));
        }
        Object* root = nullptr;
    } clipped;
    clipped.root = &ground.Owner();
    // The view reaches from -5 to 15: a quarter of the way up, the picture begins, and halfway, the clip ends.
    EXPECT_EQ(At(0, -3), (Rgb{0x30, 0x80, 0xff}));
    EXPECT_EQ(At(0, 2), green);
    EXPECT_EQ(At(0, 6), black);
    EXPECT_EQ(At(0, 12), black);
}

} // namespace
} // namespace engine
