/*
 * Checks how the animated people are tinted, flown as ghosts, reused from the pool and moved.
 * Dress spawns a pose from the atlas and puts a character on it, and the tests then read the
 * materials and rotations of its parts. Tints depend on the current universe number, so it is set
 * before anyone is dressed. Motion shows only as frames run, and those frames advance everybody in
 * the scene.
 */
#include "universe/CharacterAnimator.h"

#include "core/PrefabAtlas.h"
#include "enemies/movement/GhostMover.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

class CharacterAnimatorTest : public GameTest {
protected:
    static Ref<CharacterAnimator> Dress(ChrAnimsTag pose, bool isGhost = false, bool isPrincess = false)
    {
        // The spawn may hand back a pooled actor, so isGhost is written each time, and before
        // ShowUpActor dresses the figure.
        const auto actor = PrefabAtlas::Spawn<CharacterAnimator>(pose);
        actor->isGhost = isGhost;
        actor->ShowUpActor(CharactersTag::chr_GirlA, isPrincess, false);
        return actor;
    }

    static Vec2 HueOf(Ref<CharacterAnimator> actor)
    {
        const Material& look = actor->Owner().Find("Face")->Require<Renderer>().CurrentMaterial();
        return {look.hueU, look.hueW};
    }

    /// Degrees by which the left arm turns in a few frames.
    float SwingOf(Ref<CharacterAnimator> actor)
    {
        const Object& arm = *actor->Owner().Find("LeftArm");
        // The rotation is copied here because arm refers to the living object, which the frames
        // below turn.
        const Quat before = arm.LocalRotation();
        RunFrames(5);
        return Angle(before, arm.LocalRotation());
    }
};

TEST_F(CharacterAnimatorTest, AZoneTintsItsPeopleAlikeButNotThePrincessAndGreysItsGhosts)
{
    constexpr auto pose = ChrAnimsTag::chrAnim_Horrified;
    const Vec2 untinted{1, 0};
    GameController::universeNumber_Univ = 20;
    EXPECT_EQ(HueOf(Dress(pose)), untinted);

    GameController::universeNumber_Univ = 21;
    const Vec2 tint = HueOf(Dress(pose));
    EXPECT_NE(tint, untinted);
    // The first component is compared with a cosine: the tint may turn the hue by at most a tenth
    // of a circle, 36 degrees.
    EXPECT_GE(tint.x, std::cos(0.1f * 2 * pi));
    EXPECT_EQ(HueOf(Dress(pose)), tint);
    EXPECT_EQ(HueOf(Dress(pose, false, true)), untinted);

    const auto ghost = Dress(pose, true);
    // Both components at zero leave no colour at all, unlike the untinted (1, 0).
    EXPECT_EQ(HueOf(ghost), Vec2(0));
    EXPECT_TRUE(ghost->Owner().Require<GhostMover>().IsEnabled());
    EXPECT_GT(ghost->Owner().Require<GhostMover>().initSpeed, 0);
}

TEST_F(CharacterAnimatorTest, AGhostFliesHeadFirstAndAHeroTurnsAtAQuarterOfItsRate)
{
    struct Case {
        bool isHero;
        float radiansPerSecond;
        /// By then it has turned down the screen.
        float drop;
    };
    // The hero turns at 1 radian per second instead of 4 and so needs a longer way, 10 units
    // instead of 6, before it heads down.
    for (const auto& [isHero, radiansPerSecond, drop] : {Case{false, 4, 6}, Case{true, 1, 10}}) {
        Object& ghost = Dress(ChrAnimsTag::chrAnim_Horrified, true)->Owner();
        GhostMover& mover = ghost.Require<GhostMover>();
        mover.targetType = GhostMover::TargetType::Player;
        mover.isHeroMove = isHero;
        const Vec3 start = GameController::player->Position() + Vec3(2, 0, 12);
        ghost.SetPosition(start);
        RunFrame();
        // Setting off up the screen, while it looks across it.
        ghost.SetRotation(LookRotation(Axis::right));
        RunFrame();
        // It faced right before this frame, so the angle is one frame's turn. At 60 frames per
        // second, 4 radians per second would make about 3.8 degrees.
        EXPECT_NEAR(Angle(Axis::right, ghost.Forward()), radiansPerSecond * Time::Delta() * radToDeg, 0.01f) << isHero;

        // Down towards the ship, head first.
        ASSERT_TRUE(RunUntil([&] { return ghost.Position().z < start.z - drop; }, 20 * framesPerSecond));
        // Below -0.5 means within 60 degrees of straight down the screen.
        EXPECT_LT(ghost.Forward().z, -0.5f) << isHero;
        // Destroyed rather than switched off, so that the next case does not get this ghost back
        // from the pool.
        Destroy(ghost);
    }
}

TEST_F(CharacterAnimatorTest, APoseComesBackFromThePoolBare)
{
    const auto ghost = Dress(ChrAnimsTag::chrAnim_Horrified, true);
    ghost->Owner().SetActive(false);
    RunFrames(2);
    // The rest proves something only if the pool really returns the same actor.
    ASSERT_EQ(Dress(ChrAnimsTag::chrAnim_Horrified), ghost);
    // Parts left over from its time as a ghost would raise this count.
    EXPECT_EQ(ghost->Owner().GetAllInChildren<Renderer>().size(), 5u);
    EXPECT_FALSE(ghost->Owner().Require<GhostMover>().IsEnabled());
}

TEST_F(CharacterAnimatorTest, ACopiedMotionKeepsItsPoseAndTinyPeopleStandStill)
{
    const auto actor = Dress(ChrAnimsTag::chrAnim_FiringGun);
    const auto model = Dress(ChrAnimsTag::chrAnim_CheeringFlag);
    actor->CopyMotionFrom(ChrAnimsTag::chrAnim_CheeringFlag);
    EXPECT_GT(SwingOf(actor), 5);
    // SwingOf ran its frames for the model too, so both arms are at the same point of the motion.
    EXPECT_EQ(actor->Owner().Find("LeftArm")->LocalRotation(), model->Owner().Find("LeftArm")->LocalRotation());

    actor->Owner().SetLocalScale(0.1f);
    EXPECT_LT(SwingOf(actor), 0.1f);
}

} // namespace
} // namespace outgrow
