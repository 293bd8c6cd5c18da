#include "services/PlatformSetUp.h"

#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Quality = PlatformSetUp::G_QUALITY;
using PlatformSetUpTest = UnbootedGameTest;

TEST_F(PlatformSetUpTest, AnImpossibleLevelLoadsAsTheHighestAndTogglingWrapsAndIsSaved)
{
    Preferences::SetInt(PlatformSetUp::GQKEY, -7);
    Boot();
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::Ultra);
    PlatformSetUp::Instance->ToggleGraphicQuality();
    Relaunch();
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::Low);
    EXPECT_EQ(Camera::Main()->resolution, 0.5f);
    EXPECT_FALSE(Camera::Main()->Owner().Require<Glow>().IsEnabled());
}

TEST_F(PlatformSetUpTest, AFastDeviceRisesToTheHighestLevelExceptOnAndroid)
{
    Boot();
    LaunchBattle();
    RunSeconds(10);
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::Ultra);

    device.facts.kind = PlatformKind::Android;
    RunSeconds(10);
    EXPECT_EQ(PlatformSetUp::curretGQ, Quality::High);
}

} // namespace
} // namespace outgrow
