/*
 * Plays two clips on a small scene and checks the positions and turns of its parts while a clip
 * loops, fades into another and holds its last pose.
 */
#include "engine/tween/Puppet.h"
#include "tests/support/ScreenTest.h"

namespace engine {
namespace {

using PuppetTest = ScreenTest;

TEST_F(PuppetTest, ClipsLoopHoldAndFadeIntoOneAnother)
{
    Build(R"(
Puppet:
  clips:
    - {name: Idle, length: 1, loop: true, parts: {Head: {move: [[0, 0], [0, 2]]}}}
    - {name: Wave, length: 2, parts: {Arm: {turn: [0, 90]}}}
children: {Head: {position: [0, 0, 1]}, Arm: {}}
)");
    Puppet& puppet = root->Require<Puppet>();
    puppet.CrossFade("Idle");
    RunSeconds(1.5f);
    // The head rests at z = 1 and the clip adds up to 2, hence 3.
    EXPECT_NEAR(Named("Head").Position().z, 3, 0.01f);

    puppet.CrossFade("Wave", 1);
    RunSeconds(0.5f);
    // Halfway through the fade of one second, the head is midway between 3 and its resting 1,
    // since Wave does not move it.
    EXPECT_NEAR(Named("Head").Position().z, 2, 0.01f);
    RunSeconds(2);
    EXPECT_NEAR(Named("Head").Position().z, 1, 0.01f);
    // Wave lasts 2 seconds and does not loop, so after 2.5 the arm holds its turn of 90 degrees.
    EXPECT_NEAR(Named("Arm").Forward().x, 1, 0.01f);

    puppet.CrossFade("Dance");
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

} // namespace
} // namespace engine
