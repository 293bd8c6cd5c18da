/*
 * Drives scenes by hand, frame by frame, and checks the order of callbacks, the life of objects
 * and references, copying, poses and routines. Witness components and the NoteAfter routines write
 * into one shared list of events, which the tests take and compare after each step. Frame stands
 * in for the engine's loop and calls the clock, starts, updates, routines and destruction in a
 * fixed order, on which the expected lists depend. The scene, the clock and the list are global,
 * so the fixture clears them after each test and also fails a test that leaves a routine or a
 * logged fault behind.
 */
#include "engine/scene/Scene.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;

/// Notes each callback as "object.callback", then runs whatever the test has hung on it.
class Witness : public Behaviour {
    COMPONENT(Witness, Behaviour, friends, number)

    std::vector<Ref<Object>> friends;
    int number = 0;
    std::map<std::string, std::function<void()>> on;

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& callback)
    {
        events.push_back(Owner().name + "." + callback);
        // Extracting takes the action out of the map before it runs, so it runs once even if it
        // sets off the same callback again. The action is also held here on the stack and so stays
        // alive if it destroys this very component.
        if (const auto action = on.extract(callback))
            action.mapped()();
    }
};

// The lower order puts its callbacks before those of a plain Witness, even where that one sits on
// the parent.
class Early : public Witness {
    COMPONENT(Early, Witness)
    static constexpr int executionOrder = -1;
};

Witness& Make(const std::string& name, Object* parent = nullptr)
{
    return Scene::Create(name, parent).Add<Witness>();
}

// Plays one frame. Destruction comes last, so an object destroyed before or during a frame still
// gets that frame's update.
void Frame(float seconds = 0.1f)
{
    Time::Advance(seconds);
    Scheduler::RunStarts();
    Scheduler::RunUpdates();
    Routines::Resume();
    events.emplace_back("drawn");
    Routines::ResumeAtEndOfFrame();
    std::erase(events, "drawn");
    Scene::CarryOutDestruction();
}

std::vector<std::string> TakeEvents()
{
    return std::exchange(events, {});
}

class SceneTest : public testing::Test {
    void TearDown() override
    {
        // Clearing the scene can itself run disable and destroy callbacks, so the events are
        // cleared after it.
        Scene::Clear();
        Time::Reset();
        events.clear();
        EXPECT_EQ(Routines::Count(), 0u);
        // A test that provokes a fault has to take it from the log itself, or it fails here.
        EXPECT_THAT(Log::TakeFaults(), IsEmpty());
    }
};

TEST_F(SceneTest, AnObjectWakesAtItsFirstActivationInDeclaredOrder)
{
    Object& parent = Scene::Create("a");
    // Components added to an inactive object get no callback yet, which lets both objects wake
    // together below.
    parent.SetActive(false);
    parent.Add<Witness>();
    const Ref<Object> child = Scene::Create("b", &parent).Add<Early>().Owner();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("b.awake", "b.enable", "a.awake", "a.enable"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("b.start", "a.start", "b.update", "a.update"));

    Destroy(parent);
    Destroy(child);
    // Destroy only marks; both objects last until the frame carries it out.
    EXPECT_TRUE(child);
    Frame();
    // Disabling follows the execution order, b before a, but destroying goes from the parent to
    // the child.
    EXPECT_THAT(TakeEvents(), ElementsAre("b.update", "a.update", "b.disable", "a.disable", "a.destroy", "b.destroy"));
    // The new objects may take the places of the two just destroyed. The old reference must read
    // as absent and not lead to a newcomer.
    Make("reusesTheSlots", &Make("too").Owner());
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AChildMovedOutByADestroyCallbackSurvives)
{
    Witness& parent = Make("parent");
    const Ref<Object> child = Make("child", &parent.Owner()).Owner();
    // The parent's destroy callback comes before the child's, so the child can still leave while
    // the destruction of its parent is under way.
    parent.on["destroy"] = [&] { child->SetParent(nullptr); };
    Destroy(parent.Owner());
    Frame();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->Get<Witness>()->IsLive());
}

// Tries 6 callbacks with 7 deeds on 4 victims, which makes 168 small scenes: the doer's callback
// does the deed to its parent, itself, its child or its sibling.
TEST_F(SceneTest, AnyCallbackMayDoAnythingToAnyObject)
{
    const std::vector<std::function<void(Object&)>> deeds = {
        [](Object& victim) { victim.SetActive(false); },
        [](Object& victim) { victim.SetActive(false), victim.SetActive(true); },
        [](Object& victim) { Destroy(victim); },
        [](Object& victim) {
            if (const Ref<Witness> witness = victim.Get<Witness>())
                Scene::Destroy(*witness);
        },
        [](Object& victim) { victim.SetParent(nullptr); },
        [](Object& victim) { Make("late", &victim); },
        [](Object& victim) { Instantiate(victim, victim.Parent()); },
    };
    for (const char* callback : {"awake", "enable", "start", "update", "disable", "destroy"}) {
        for (const auto& deed : deeds) {
            for (int victim = 0; victim < 4; ++victim) {
                Object& root = Scene::Create("root");
                // Kept inactive until the action is hung on the doer; otherwise awake and enable
                // would have passed already.
                root.SetActive(false);
                root.Add<Witness>();
                Witness& doer = Make("doer", &root);
                const std::array<Ref<Object>, 4> family{root, doer.Owner(), Make("child", &doer.Owner()).Owner(),
                                                        Make("sibling", &root).Owner()};
                doer.on[callback] = [&] {
                    // By the time of a late callback such as destroy, the victim may be gone.
                    if (family[victim])
                        deed(*family[victim]);
                };
                root.SetActive(true);
                Frame();
                Destroy(family[0]);
                Frame();
                // Ends what the deeds moved out of the root or copied beside it, so that the
                // counts below can balance.
                Scene::Clear();

                const auto count = [](std::string_view ending) {
                    return std::ranges::count_if(events, [&](const auto& event) { return event.ends_with(ending); });
                };
                // Whatever the deed, an enable must be paired with a disable and an awake with a
                // destroy.
                EXPECT_EQ(count(".enable"), count(".disable")) << callback << " " << victim;
                EXPECT_EQ(count(".awake"), count(".destroy")) << callback << " " << victim;
                events.clear();
            }
        }
    }
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndStillPointsOutside)
{
    Witness& original = Make("original");
    Object& outsider = Scene::Create("outsider");
    // One friend lies inside the tree that is copied and one outside it. The copy must point at
    // its own child but at the same outsider.
    original.friends = {Scene::Create("child", &original.Owner()), outsider};
    original.number = 7;

    Object& copy = Instantiate(original.Owner());
    EXPECT_EQ(copy.Get<Witness>()->number, 7);
    EXPECT_THAT(copy.Get<Witness>()->friends, ElementsAre(Ref(copy.Child(0)), Ref(outsider)));
}

TEST_F(SceneTest, AnAbsentReferenceAbandonsOneCallback)
{
    // Using an empty reference ends this callback alone: the update of the next object still runs,
    // and the fault is logged with the component and its object.
    Make("faulty").on["update"] = [] { Ref<Object>()->SetActive(false); };
    Make("sound");
    Frame();
    EXPECT_EQ(events.back(), "sound.update");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Witness on faulty")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose)
{
    Object& parent = Scene::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(4);
    Object& child = Scene::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetEulerAngles({10, 200, 350});

    child.SetParent(&parent);
    // The child is (4, 0, 0) away from the parent. Divided by the scale of 4 and turned back by 90
    // degrees about y, that is (0, 0, 1).
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 1}), 1e-5f);
    EXPECT_LT(glm::distance(child.EulerAngles(), {10, 200, 350}), 1e-3f);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-5f);

    parent.SetLocalScale(0);
    EXPECT_EQ(child.Position(), parent.Position());
    // Under a scale of zero no local position leads to (9, 9, 9), and dividing by the scale would
    // give infinities. The local position becomes zero instead.
    child.SetPosition({9, 9, 9});
    EXPECT_EQ(child.LocalPosition(), Vec3(0));
}

// Both arguments are taken by value so that they live in the coroutine's own frame while it waits.
template <class Awaited>
Routine NoteAfter(Awaited awaited, std::string event)
{
    co_await std::move(awaited);
    events.push_back(event);
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocksAndResumeInOrder)
{
    Behaviour& owner = Scene::Create("owner").Add<Behaviour>();
    // A frame of 0.1 real seconds now adds 0.05 scaled ones. A wait of 0.14 ends in frame 2 on the
    // real clock, at 0.2, but in frame 3 on the scaled one, at 0.15.
    Time::SetScale(0.5f);
    const RoutineHandle scaled = owner.Run(NoteAfter(Seconds(0.14f), "scaled"));
    owner.Run(NoteAfter(scaled, "handle"));
    owner.Run(NoteAfter(RealSeconds(0.14f), "real"));
    owner.Run(NoteAfter(NoteAfter(Frames(2), "inner"), "outer"));
    owner.Run(NoteAfter(EndOfFrame(), "end"));
    owner.Run(NoteAfter(NextFrame(), "next"));
    owner.Run(NoteAfter(Until([] { return true; }), "at once"));
    // Run carries a routine to its first real wait at once, and a condition that already holds is
    // no wait.
    EXPECT_THAT(TakeEvents(), ElementsAre("at once"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("next", "end"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("real", "inner", "outer"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("scaled", "handle"));
}

TEST_F(SceneTest, WhatWaitsForTheFirstPictureGoesOnInTheFrameAfterItOrTheNext)
{
    Behaviour& owner = Scene::Create("owner").Add<Behaviour>();
    owner.Run(NoteAfter(AfterFirstPicture(), "after the first picture"));
    // The wait holds through the frame of the first picture itself and ends in the one after. Once
    // that is past, the same wait lasts one frame, as the second half shows.
    for (int frame = 1; frame <= Time::firstPictureFrame; ++frame) {
        Frame();
        EXPECT_THAT(TakeEvents(), IsEmpty()) << frame;
    }
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("after the first picture"));

    owner.Run(NoteAfter(AfterFirstPicture(), "later"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("later"));
}

Routine DoThenGoOn(std::function<void()> deed)
{
    // Puts the deed off to a later frame, when Run has returned and the handle that the deed may
    // stop has been assigned.
    co_await NextFrame();
    deed();
    events.emplace_back("ran on");
}

TEST_F(SceneTest, ARoutineStoppedFromInsideEndsAtItsNextWait)
{
    Behaviour& owner = Scene::Create("owner").Add<Behaviour>();
    RoutineHandle handle;
    const std::vector<std::function<void()>> stops = {
        [&] { handle.Stop(); },
        [&] { owner.StopRoutines(); },
        [&] { owner.Owner().SetActive(false), owner.Owner().SetActive(true); },
    };
    for (const auto& stop : stops) {
        // The deed stops the outer routine from within the inner one. Running code cannot be cut
        // off, so "ran on" is still noted, but the outer one never gets its turn.
        handle = owner.Run(NoteAfter(DoThenGoOn(stop), "caller went on"));
        Frame();
        // A second frame would bring out a routine that had merely been delayed, or one revived
        // when its owner was switched on again.
        Frame();
        EXPECT_THAT(TakeEvents(), ElementsAre("ran on"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

} // namespace
} // namespace engine
