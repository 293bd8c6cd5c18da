/*
 * Checks tweens, sequences and typed text by running frames and comparing where an object stands
 * and which callbacks ran. The fixture supplies one object, a linear move along X whose positions
 * are easy to work out, and a list of notes that records callbacks in order. Sixty frames make one
 * second, so expected values follow from frame counts. A tween does nothing until frames run,
 * which lets a test build several and change the scene before the first update.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "")
{
    return glm::distance(arg, expected) < 0.02f;
}

class TweenTest : public EngineTest {
protected:
    // Linear easing replaces the default, so the position is simply the share of time passed.
    Tween MoveX(float to, float seconds) { return Tweens::Move(object, Along::X, to, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(const char* what)
    {
        // The callback holds a pointer to the fixture, so it must not run after the test has
        // ended.
        return [this, what] { notes.push_back(what); };
    }
    float X() const { return object->Position().x; }

    Ref<Object> object = Scene::Create("Object");
    std::vector<std::string> notes;
};

// Gives the tests a routine that is suspended until a tween is over.
class Waiter : public Behaviour {
    COMPONENT(Waiter, Behaviour)

    Routine Await(Tween tween) { co_await tween; }
};

} // namespace

TEST(Ease, EveryCurveJoinsItsEndsWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            const float share = static_cast<float>(step) / 1000;
            // Samples a thousandth apart may differ by at most 0.02, so a jump anywhere in a
            // curve, its ends included, is caught.
            ASSERT_NEAR(Eased(ease, share), Eased(ease, share + 0.001f), 0.02f) << NameOf(ease) << " at " << share;
        }
    }
}

TEST_F(TweenTest, EasesOutFromWhereItsTargetStandsAtTheFirstUpdate)
{
    const Tween tween = Tweens::Move(object, {10, 0, 0}, 1).OnComplete(Note("done"));
    const RoutineHandle waiting = [&](Waiter& waiter) {
        return waiter.Run(waiter.Await(tween));
    }(Scene::Create("Waiter").Add<Waiter>());
    // Moved after the tween was made but before its first update, so the tween must start from 2.
    // With the default ease-out, half the time covers three quarters of the way: 2 + 0.75 * 8 = 8.
    object->SetPosition({2, 0, 0});
    // An inactive target must go on moving.
    object->SetActive(false);
    RunFrames(30);
    EXPECT_NEAR(X(), 8, 1e-3f);
    EXPECT_TRUE(waiting.IsRunning());
    // Together that is 63 frames, a little past the end, which leaves the waiting routine time to
    // resume.
    RunFrames(33);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, TheNewestWritesLastAndRealTimeIgnoresAPause)
{
    MoveX(-5, 1);
    MoveX(6, 1);
    RunFrames(1);
    // Both write in the same frame. The first moves to -5 / 60 = -0.083; the second takes that as
    // its start and adds 6.083 / 60 = 0.101, which gives 0.018.
    EXPECT_NEAR(X(), 0.018f, 1e-3f);

    int count = 0;
    Time::SetScale(0);
    Tweens::Field(object, count, 7, 0.5f).OnRealTime();
    RunSeconds(1);
    EXPECT_NEAR(X(), 0.018f, 1e-3f);
    EXPECT_EQ(count, 7);
}

TEST_F(TweenTest, Loops)
{
    // After one and a quarter loops of a move from 0 to 4, Restart is a quarter of the way again
    // at 1, Yoyo is on its way back at 3, and Incremental has added 1 to 4. After four loops Yoyo
    // is back at 0, and Incremental has reached 4 * 4 = 16.
    const struct {
        Loop loop;
        float afterOneAndAQuarter, atTheEnd;
    } cases[] = {{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 16}};
    for (const auto& expected : cases) {
        notes.clear();
        object->SetPosition({});
        MoveX(4, 1).SetLoops(4, expected.loop);
        RunFrames(75);
        EXPECT_NEAR(X(), expected.afterOneAndAQuarter, 1e-3f);
        RunSeconds(3);
        EXPECT_EQ(X(), expected.atTheEnd);
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame)
{
    // With the two smaller units every step falls due within a single frame, yet the calls must
    // come in the same order and each must see the position its predecessors left.
    for (const float unit : {0.3f, 0.001f, 0.0f}) {
        notes.clear();
        object->SetPosition({});
        Tweens::NewSequence(object)
            .Call(Note("start"))
            .Then(MoveX(1, unit))
            .With(Tweens::Scale(object, 2, 2 * unit).OnComplete(Note("scaled")))
            .Wait(unit)
            .Call([this] { notes.push_back(fmt::format("at {}", X())); })
            .Then(Tweens::MoveBy(object, {2, 0, 0}, unit))
            .OnComplete(Note("end"));
        // Building a sequence calls nothing, not even a callback placed at its very start.
        EXPECT_TRUE(notes.empty());
        RunSeconds(1.5f);
        EXPECT_THAT(notes, ElementsAre("start", "scaled", "at 1", "end"));
        EXPECT_EQ(X(), 3);
    }
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCalls)
{
    Tweens::NewSequence(object)
        .Then(MoveX(1, 1))
        .Then(MoveX(5, 1))
        .CallAt(0.25f, Note("call"))
        .SetLoops(Tween::forever);
    // One pass takes 2 seconds, so 2.5 seconds is halfway through the first move of the second
    // pass. That gives 0.5 only if the move starts from 0 again and not from the 5 where the last
    // pass ended.
    RunFrames(150);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    RunFrames(60);
    // At 3.5 seconds the second move is halfway from 1 to 5.
    EXPECT_NEAR(X(), 3, 1e-3f);
    // The call has come at 0.25 and at 2.25 seconds.
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, KillStopsShortAndCompleteJumpsToTheEnd)
{
    const Tween killed = MoveX(60, 1).OnComplete(Note("killed"));
    RunFrames(10);
    killed.Kill();
    RunFrames(10);
    // Sixty units in sixty frames is one per frame; the ten frames after Kill must add nothing.
    EXPECT_NEAR(X(), 10, 1e-3f);

    const Sequence completed = Tweens::NewSequence(object)
                                   .Then(MoveX(20, 1))
                                   .Call(Note("inner"))
                                   .Then(MoveX(30, 2).SetLoops(1'000'000, Loop::Yoyo))
                                   .OnComplete(Note("completed"));
    killed.Complete(); // Its track has been reused by now.
    EXPECT_NEAR(X(), 10, 1e-3f);
    completed.Complete();
    // An even number of Yoyo loops ends where it began, at the 20 left by the first move. Only the
    // completion callback of the sequence runs; the inner call is skipped.
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(completed.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, IdentifiersOfDifferentKindsNeverMatch)
{
    // The same digits serve as text and as number, so a comparison that converted one into the
    // other would stop the wrong tween.
    const std::string asText = std::to_string(object->Id());
    const Tween byObject = MoveX(1, 1).SetId(object);
    const Tween byText = MoveX(1, 1).SetId(asText);
    const Tween byNumber = MoveX(1, 1).SetId(object->Id());
    const Tween unnamed = MoveX(1, 1);
    // The unnamed tween must not count as having a zero or blank identifier.
    Tweens::Kill(0);
    Tweens::Kill("");
    Tweens::Kill(object->Id());
    EXPECT_FALSE(byNumber.IsPlaying());
    EXPECT_TRUE(byObject.IsPlaying() && byText.IsPlaying() && unnamed.IsPlaying());
    Tweens::Complete(asText);
    EXPECT_FALSE(Tweens::IsPlaying(asText));
    EXPECT_TRUE(Tweens::IsPlaying(object));
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetOrOwnerWhileASequenceGoesOnWithoutAStep)
{
    // Each tween depends on the doomed object in its own way: as target, as owner, as the holder
    // of a delay or as one step of a sequence. Only the sequence, whose own object lives on, may
    // still make its call.
    const Ref<Object> doomed = Scene::Create("Doomed");
    Tweens::Scale(doomed, 2, 1).OnComplete(Note("target"));
    MoveX(1, 1).OwnedBy(doomed).OnComplete(Note("owner"));
    Tweens::After(doomed, 1, Note("after"));
    Tweens::NewSequence(object).Then(Tweens::Scale(doomed, 2, 1)).Call(Note("went on"));
    // A tween without a target never reports completion.
    Tweens::Move(nullptr, {}, 1).OnComplete(Note("nothing"));
    RunFrames(5);
    Destroy(doomed);
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("went on"));
}

TEST_F(TweenTest, CallbacksMayStopStartAndFail)
{
    const Sequence killsItself = Tweens::NewSequence(object);
    // Killing from the first call must stop both the next call and the completion callback, even
    // though all are due in the same frame.
    killsItself.Call([=] { killsItself.Kill(); }).Call(Note("killed")).OnComplete(Note("killed"));
    const Sequence completesItself = Tweens::NewSequence(object);
    // Completing from within a call jumps past the move of nine seconds to its end at 3, and
    // reports completion once.
    completesItself.Call([=] { completesItself.Complete(); }).Then(MoveX(3, 9)).OnComplete(Note("completed"));
    // Using the null reference fails inside the callback. That must end up as one logged fault,
    // with the other tweens running on.
    Tweens::After(object, 0, [] { Ref<Object>()->SetActive(true); });
    Tweens::After(object, 0, [this] {
        // Starts many tweens while the update that runs this callback is still under way.
        for (int i = 0; i < 500; ++i)
            Tweens::Scale(object, 2, 0);
        Tweens::After(object, 0, Note("started"));
    });
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("completed", "started"));
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(TweenTest, AddedRotationsPass360AboutTheObjectsOwnAxes)
{
    object->SetEulerAngles({0, 90, 0});
    Tweens::RotateBy(object, {0, 0, 1080}, 1).SetEase(Ease::Linear);
    // At 1080 degrees a second, 25 frames turn the object by 450 degrees, one full turn and 90
    // more. A rotation that took the shortest way would lose all of it.
    RunFrames(25);
    // The turn is about the object's own forward axis, so forward stays where the first 90 degrees
    // put it, while right swings up.
    EXPECT_THAT(object->Forward(), IsNear(Axis::right));
    EXPECT_THAT(object->Right(), IsNear(Axis::up));
}

TEST_F(TweenTest, PunchShakeAndSpiralSwingOutAndComeHome)
{
    const Vec3 home{1, 2, 3};
    // Each kind has a reach of 1 and must finish at home, even the shake, whose incremental loops
    // might otherwise add up to a drift.
    const std::function<Tween()> kinds[] = {
        [&] { return Tweens::Punch(object, {1, 0, 0}, 1, 3, 0.1f); },
        [&] { return Tweens::Shake(object, 1, 1, 4, 10).SetLoops(2, Loop::Incremental); },
        [&] { return Tweens::Spiral(object, 1, Axis::up, SpiralMode::ExpandThenContract, 2, 3); },
    };
    object->SetPosition(home);
    for (const auto& start : kinds) {
        float farthest = 0;
        for (const Tween tween = start(); tween.IsPlaying(); RunFrame()) {
            farthest = std::max(farthest, glm::distance(object->Position(), home));
            // None of the three may leave the horizontal plane through home.
            ASSERT_NEAR(object->Position().y, home.y, 1e-4f);
        }
        EXPECT_NEAR(farthest, 1, 0.05f);
        EXPECT_THAT(object->Position(), IsNear(home));
    }
}

TEST_F(TweenTest, APathIsFlownAtConstantSpeedFacingAhead)
{
    const Vec3 points[] = {{2, 0, 2}, {9, 0, 2}, {4, 0, -3}};
    // The path starts where the object stands, at the origin. An open one ends at the last point
    // and a closed one returns to the origin.
    for (const bool isClosed : {false, true}) {
        object->SetPosition({});
        Tweens::Path(object, points, 2, {.isClosed = isClosed, .lookAhead = 0.01f}).SetEase(Ease::Linear);
        std::vector<float> strides;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = object->Position();
            RunFrame();
            strides.push_back(glm::distance(object->Position(), before));
            // The object may cut a bend slightly, but must face within 45 degrees of the way it
            // really moved.
            ASSERT_LT(Angle(object->Forward(), object->Position() - before), 45) << frame;
        }
        // The frames cover the whole 2 seconds, so the longest stride may exceed the shortest by
        // no more than 15 percent, around bends too.
        EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.15f);
        EXPECT_THAT(object->Position(), IsNear(isClosed ? Vec3(0) : points[2]));
    }

    object->SetPosition(points[0]);
    // A closed path through only the point where the object stands has no length, and the next has
    // no points. Neither may spoil the position; IsNear also fails for a position that is not a
    // number.
    Tweens::Path(object, std::span(points, 1), 0.1f, {.isClosed = true, .lookAhead = 0.01f});
    Tweens::Path(object, {}, 0.1f, {.lookAhead = 0.01f});
    RunFrames(3);
    EXPECT_THAT(object->Position(), IsNear(points[0]));
}

TEST(TypedText, KeepsTagsAndCharactersWhole)
{
    // Four characters are visible, the "<" before the 3 among them because it opens no tag. A
    // share of 0.25 therefore shows one and 0.75 shows three. Tags still open at the cut are
    // closed, and a tag whose text has not begun is left out.
    const std::string_view text = "<i>宇<color=red>宙<3</color></i>";
    EXPECT_EQ(Tweens::TypedPart(text, 0), "");
    EXPECT_EQ(Tweens::TypedPart(text, 0.25f), "<i>宇</i>");
    EXPECT_EQ(Tweens::TypedPart(text, 0.75f), "<i>宇<color=red>宙<</color></i>");
    EXPECT_EQ(Tweens::TypedPart(text, 1), text);
}

} // namespace engine
