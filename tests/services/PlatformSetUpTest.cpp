/*
 * Follows the graphics level from the saved preference to the battle camera, and on to the
 * automatic choice made during play. The fixture does not boot the game, so a preference can be
 * planted first.
 */
#include "services/PlatformSetUp.h"

#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Quality = PlatformSetUp::G_QUALITY;
using PlatformSetUpTest = UnbootedGameTest;

TEST_F(PlatformSetUpTest, AnImpossibleLevelLoadsAsTheHighestAndTogglingWrapsAndIsSaved)
{
    // Has to be stored before Boot, which reads it. From Ultra the toggle wraps to Low, and the
    // relaunch shows that Low was saved.
    Preferences::SetInt(PlatformSetUp::GQKEY, -7);
    Boot();
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::Ultra);
    PlatformSetUp::Instance->ToggleGraphicQuality();
    Relaunch();
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::Low);
    EXPECT_EQ(Camera::Main()->resolution, 0.5f);
    EXPECT_FALSE(Camera::Main()->Owner().Require<Glow>().IsEnabled());
}

TEST_F(PlatformSetUpTest, EachLevelSetsTheBattleCamerasResolutionAndTheGlow)
{
    Boot();
    // Middle and High share a resolution and differ only in the glow.
    constexpr struct {
        Quality level;
        float resolution;
        bool hasGlow;
    } rows[] = {{Quality::Low, 0.5f, false},
                {Quality::Middle, 0.75f, false},
                {Quality::High, 0.75f, true},
                {Quality::Ultra, 1, true}};
    for (const auto& row : rows) {
        PlatformSetUp::Instance->SetGraphicQuality(row.level);
        EXPECT_EQ(Camera::Main()->resolution, row.resolution) << static_cast<int>(row.level);
        EXPECT_EQ(Camera::Main()->Owner().Require<Glow>().IsEnabled(), row.hasGlow) << static_cast<int>(row.level);
    }
}

TEST_F(PlatformSetUpTest, AFastDeviceRisesToTheHighestLevelExceptOnAndroid)
{
    Boot();
    LaunchBattle();
    RunSeconds(10);
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::Ultra);

    // Turning the running device into an Android one also lowers a level already reached, from
    // Ultra to High.
    device.facts.kind = PlatformKind::Android;
    RunSeconds(10);
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::High);
}

} // namespace
} // namespace outgrow
