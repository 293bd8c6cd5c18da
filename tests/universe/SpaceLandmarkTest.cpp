#include "core/components/ParticleScaler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/GameController.h"

#include "tests/support/EngineTest.h"
#include "tests/support/Make.h"
#include "universe/scenery/BgParticleNames.h"
#include "universe/scenery/EnvironmentsManager.h"
#include <algorithm>
#include <numeric>

namespace outgrow {
namespace {

using engine::EngineTest;

/// A landmark of space over the deep sky, as the background camera sees them, at the middle of the screen.
class SpaceLandmark : public EngineTest {
protected:
    SpaceLandmark()
    {
        device.facts.screenSize = {180, 320};
        root.Add<ParticleScaler>();
        Object& sky = Instantiate(*LoadTemplate("Prefabs/BgParticles/starDustParticle"), &root);
        sky.SetLocalPosition({0, -80, 21});
        sky.SetEulerAngles({0, -180, 0});
        // The dust that streams over the sky moves from frame to frame.
        sky.Require<ParticleSystem>().SetEnabled(false);
        streamsSky = sky.Find("DeepSky")->Get<ParticleSystem>();
        deepSky = streamsSky;
        stream = sky;
    }

    void ShowStreamsOwnSky()
    {
        if (deepSky != streamsSky)
            Destroy(deepSky->Owner());
        streamsSky->Owner().SetActive(true);
        deepSky = streamsSky;
    }

    /// In place of the stream's own deep sky, one of those of the zones far from the backdrops.
    void ShowSkyOfDeepSpace(std::string_view name)
    {
        if (deepSky != streamsSky)
            Destroy(deepSky->Owner());
        streamsSky->Owner().SetActive(false);
        Object& sky = Instantiate(*LoadTemplate(fmt::format("Prefabs/BgParticles/Skies/{}", name)), stream.Get());
        sky.SetLocalPosition(streamsSky->Owner().LocalPosition());
        deepSky = sky.Get<ParticleSystem>();
    }

    /// The light of each pixel round the middle of the screen, or of the whole screen, from 0 to 255.
    std::vector<int> Lights(bool isWholeScreen = false)
    {
        RunFrames(1);
        const Snapshot picture = device.CaptureScreen();
        const glm::ivec2 half = isWholeScreen ? picture.size / 2 : glm::ivec2(middle);
        std::vector<int> lights;
        for (int y = picture.size.y / 2 - half.y; y < picture.size.y / 2 + half.y; ++y) {
            for (int x = picture.size.x / 2 - half.x; x < picture.size.x / 2 + half.x; ++x) {
                const uint8_t* rgb = &picture.pixels[static_cast<size_t>(y * picture.size.x + x) * 4];
                lights.push_back((rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10);
            }
        }
        return lights;
    }

    /// How far the lights stray from their mean: a shape of light and dark strays far, an even haze hardly at all.
    static float Spread(const std::vector<int>& lights)
    {
        double sum = 0;
        double squares = 0;
        for (const int light : lights) {
            sum += light;
            squares += double(light) * light;
        }
        const double mean = sum / double(lights.size());
        return static_cast<float>(std::sqrt(std::max(0.0, squares / double(lights.size()) - mean * mean)));
    }

    static float Mean(const std::vector<int>& lights)
    {
        return static_cast<float>(std::accumulate(lights.begin(), lights.end(), 0)) / static_cast<float>(lights.size());
    }

    struct Reading {
        /// How much more the light strays with the landmark than over the bare sky.
        float shape = 0;
        /// How much lighter it makes the middle of the screen, on the whole.
        float lift = 0;
        /// How far the light that it adds or takes away strays: the shape that it draws, whatever the sky's own.
        float drawn = 0;
        /// The middle of the screen's light, with it.
        float light = 0;
    };

    /// How a landmark of that path reads at that size over the deep sky turned by that share of the colour wheel.
    Reading Read(const std::string& path, float scale, float turn)
    {
        deepSky->pictureHue = turn;
        Object& landmark = Instantiate(*LoadTemplate(path), &root);
        landmark.SetLocalPosition({0, -100, 10});
        landmark.SetLocalScale(scale);
        landmark.SetActive(false);
        RunFrames(30);
        const std::vector<int> bare = Lights();
        landmark.SetActive(true);
        RunFrames(90);
        const std::vector<int> with = Lights();
        Destroy(landmark);
        std::vector<int> change(with.size());
        std::ranges::transform(with, bare, change.begin(), std::minus());
        return {Spread(with) - Spread(bare), Mean(with) - Mean(bare), Spread(change), Mean(with)};
    }

    /// Levels of light by which a landmark over a sky of deep space may pass its lightest over the stream's own.
    static constexpr float lightTolerance = 4;
    /// Light, out of 255, below which a pixel is as good as black.
    static constexpr int nearBlack = 10;
    /// The most of the screen that a sky of deep space may leave near black: a few stars' gaps, not a stretch of it.
    static constexpr float blackShare = 0.03f;
    /// Half the side of the square, in pixels, where the landmark stands.
    static constexpr int middle = 45;
    Object& root = Scene::Create("env");
    engine::Camera& camera = engine::Make<engine::Camera>(
        "{layers: [BG_Particles], width: 11.25, backgroundColor: [0.01, 0.03, 0.05, 1]}", {0, 0, 10});
    Ref<Object> stream;
    ParticleSystem* streamsSky = nullptr;
    ParticleSystem* deepSky = nullptr;
};

// Every galaxy, wonder and cluster, at about the size that a zone gives it, is a shape of its own over any zone's deep
// sky: a knot of stars or lines of light on darker space, and not a haze the colour of the sky. It stays dim.
TEST_F(SpaceLandmark, EachStandsOutOfTheDeepSkyOfEveryZoneAndStaysDim)
{
    for (const auto& [folder, names, scale] :
         {std::tuple{"Majors", EnumMembers(MAJOR_NAMES{}), 0.6f}, {"Clusters", EnumMembers(CLUSTER_NAMES{}), 1.2f}}) {
        for (const EnumMember& name : names) {
            for (const float turn : {0.0f, 1.0f / 3, 2.0f / 3}) {
                const Reading reading = Read(fmt::format("Prefabs/BgParticles/{}/{}", folder, name.name), scale, turn);
                EXPECT_GE(reading.shape, 3.5f) << name.name << " over a sky turned by " << turn;
                EXPECT_LE(reading.lift, 48) << name.name << " over a sky turned by " << turn;
            }
        }
    }
}

// A sky of deep space is as dark and muted as the deep sky that the backdrops were painted over: on the whole, and in
// its lightest parts.
TEST_F(SpaceLandmark, TheSkiesOfDeepSpaceAreNoLighterThanTheBackdropsDeepSky)
{
    const auto measure = [&] {
        float mean = 0;
        int lightest = 0;
        for (const float turn : {0.0f, 1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6}) {
            deepSky->pictureHue = turn;
            RunFrames(30);
            std::vector<int> lights = Lights(true);
            mean = std::max(mean, Mean(lights));
            std::ranges::nth_element(lights, lights.begin() + std::ssize(lights) * 99 / 100);
            lightest = std::max(lightest, lights[lights.size() * 99 / 100]);
        }
        return std::pair(mean, lightest);
    };
    const auto [backdropsMean, backdropsLightest] = measure();
    for (const std::string_view sky : {"Band", "Shell", "Towers", "Swarm"}) {
        ShowSkyOfDeepSpace(sky);
        const auto [mean, lightest] = measure();
        EXPECT_LE(mean, backdropsMean) << sky;
        EXPECT_LE(lightest, backdropsLightest) << sky;
    }
}

// "No empty black": a faint wash of each sky's own gas lies over the whole screen, round and under its shape, so that
// no large part of a zone of deep space is bare black, at any turn of its hues.
TEST_F(SpaceLandmark, TheSkiesOfDeepSpaceLeaveNoLargePartOfTheScreenBlack)
{
    for (const std::string_view sky : {"Band", "Shell", "Towers", "Swarm"}) {
        ShowSkyOfDeepSpace(sky);
        for (const float turn : {0.0f, 1.0f / 3, 2.0f / 3}) {
            deepSky->pictureHue = turn;
            RunFrames(30);
            const std::vector<int> lights = Lights(true);
            const auto black = std::ranges::count_if(lights, [](int light) { return light < nearBlack; });
            EXPECT_LE(float(black) / float(lights.size()), blackShare) << sky << " turned by " << turn;
        }
    }
}

// The skies of deep space have shapes of light of their own, a river, a shell or towers of dust, so a landmark there is
// held to the shape that it draws itself. It is never lighter over them than over the deep sky that it was made for.
TEST_F(SpaceLandmark, EachDrawsItsShapeOverTheSkiesOfDeepSpaceAndIsNoLighterThere)
{
    for (const auto& [folder, names, scale] :
         {std::tuple{"Majors", EnumMembers(MAJOR_NAMES{}), 0.6f}, {"Clusters", EnumMembers(CLUSTER_NAMES{}), 1.2f}}) {
        for (const EnumMember& name : names) {
            const std::string path = fmt::format("Prefabs/BgParticles/{}/{}", folder, name.name);
            float lightest = 0;
            for (const float turn : {0.0f, 1.0f / 3, 2.0f / 3})
                lightest = std::max(lightest, Read(path, scale, turn).light);
            for (const std::string_view sky : {"Band", "Shell", "Towers", "Swarm"}) {
                ShowSkyOfDeepSpace(sky);
                for (const float turn : {0.0f, 1.0f / 3, 2.0f / 3}) {
                    const Reading reading = Read(path, scale, turn);
                    EXPECT_GE(reading.drawn, 6) << name.name << " over " << sky << " turned by " << turn;
                    EXPECT_LE(reading.light, lightest + lightTolerance)
                        << name.name << " over " << sky << " turned by " << turn;
                }
            }
            ShowStreamsOwnSky();
        }
    }
}

// A zone's sky is only for show: whichever one a zone of deep space takes, its star dust and sky draw nothing from the
// shared generator, whose draws place everything else in the zone.
TEST_F(SpaceLandmark, ChoosingAZonesSkyDrawsNothingFromTheSharedGenerator)
{
    GameController::bossSectorInterval_Univ = 12;
    for (const int zone : {12, 13, 14, 15, 16}) {
        GameController::sectorIndex = zone * GameController::bossSectorInterval_Univ + 1;
        Random::Seed(zone);
        Object& zoneRoot = Scene::Create("metasectorEnv");
        zoneRoot.Add<EnvironmentsManager>().isStarDust = true;
        RunFrames(1);
        const float next = Random::Value();
        Random::Seed(zone);
        EXPECT_EQ(next, Random::Value()) << zone;
        Destroy(zoneRoot);
    }
}

} // namespace
} // namespace outgrow
