/*
 * Runs small scenes of bodies and colliders through the fixture's frames and checks contacts,
 * pushing, motion and queries. Solid and Shot build the objects, each with a Sensor that records
 * the contacts it hears of, and the tests read those records back through Sensed. Shots are
 * triggers on a layer of their own, so they report contacts without pushing. Distances in the
 * tests rest on shapes that reach half a unit from their centre at size 1, or a whole unit along a
 * capsule's length.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sensor : public Behaviour {
    COMPONENT(Sensor, Behaviour)

    void OnContactBegin(Collider& other) override
    {
        begun.push_back(other.Owner().name);
        // Noted inside the callback, since the object may move on before the test gets to look.
        begunAt = Owner().Position();
        if (isSpentByContact)
            Owner().SetActive(false);
    }
    void OnContactStay(Collider&) override { ++stays; }

    std::vector<std::string> begun;
    Vec3 begunAt{};
    int stays = 0;
    bool isSpentByContact = false;
};

class PhysicsTest : public EngineTest {
protected:
    // One step per frame of the fixture, so a speed of 60 moves a body one unit a frame. Tests
    // that need another step set it themselves.
    PhysicsTest() { Time::SetFixedDelta(1.0f / 60); }

    template <class Kind = SphereCollider>
    static Object& Solid(const char* name, Vec3 position, float size = 1, const char* layer = "Enemy")
    {
        Object& object = Scene::Create(name);
        object.layer = Layer::Named(layer);
        object.SetPosition(position);
        object.SetLocalScale(size);
        object.Add<Body>();
        object.Add<Kind>();
        object.Add<Sensor>();
        return object;
    }

    template <class Kind = SphereCollider>
    static Object& Shot(Vec3 position, Vec3 velocity, float size = 0.1f)
    {
        Object& shot = Solid<Kind>("Shot", position, size, "PlayerShot");
        shot.Require<Collider>().isTrigger = true;
        shot.Require<Body>().velocity = velocity;
        return shot;
    }

    static Sensor& Sensed(const Object& object) { return object.Require<Sensor>(); }
};

} // namespace

// At 60 units a second and 30 steps a second a shot covers 2 units a step, ten times the width of
// its target, so checking only where steps end would miss it. Far is created before Near, so the
// order of creation cannot give the right answer by luck.
TEST_F(PhysicsTest, AFastShotNeverPassesThroughASmallBodyAndStopsAtTheFirst)
{
    Time::SetFixedDelta(1.0f / 30);
    Solid("Far", {0, 0, 5.3f}, 0.2f);
    Solid("Near", {0, 0, 5}, 0.2f);
    for (int i = 0; i < 60; ++i) {
        // Sideways the starts stay within 0.09, inside the 0.11 at which two spheres still touch.
        // Lengthwise they spread over 2.18 units, more than one step, so steps end at many places
        // around the target.
        const Vec3 start{0.003f * static_cast<float>(i - 30), 0, 0.037f * static_cast<float>(i)};
        // Called through a pointer, Shot has no default arguments, so the size must be passed.
        const auto fire = std::array{Shot<SphereCollider>, Shot<BoxCollider>, Shot<CapsuleCollider>}[i % 3];
        Sensor& shot = Sensed(fire(start, {0, 0, 60}, 0.02f));
        shot.isSpentByContact = true;
        RunFrames(9);
        ASSERT_THAT(shot.begun, ElementsAre("Near")) << i;
        ASSERT_NEAR(shot.begunAt.z, 4.92f, 0.06f) << i;
    }
}

TEST_F(PhysicsTest, APiercingShotFliesOnUndelayedAndAJumpSweepsNothing)
{
    Solid("Enemy", {0, 0, 5});
    Object& shot = Shot({}, {0, 0, 60});
    RunFrames(10);
    EXPECT_NEAR(shot.Position().z, 10, 1e-3f);
    // The jump from 10 back to -10 crosses the enemy at 5. Three more frames only reach -7, so a
    // second contact could come from nothing but the jump.
    shot.SetPosition({0, 0, -10});
    RunFrames(3);
    EXPECT_THAT(Sensed(shot).begun, ElementsAre("Enemy"));
}

TEST_F(PhysicsTest, CollidersFollowTheScaleAndTurnOfTheHierarchy)
{
    for (const float scale : {0.01f, 1.0f, 100.0f}) {
        // The capsule reaches 1 along its length and each shot 0.5, so they touch up to 1.5 apart.
        // The two offsets lie just on either side of that.
        for (const auto& [offset, touches] : {std::pair(1.45f, true), std::pair(1.55f, false)}) {
            Object& root = Scene::Create("Root");
            Object& capsule = Solid<CapsuleCollider>("Capsule", {});
            Object& ball = Shot({0, 0, offset}, {}, 1);
            Object& box = Shot<BoxCollider>({0, 0, -offset}, {}, 1);
            for (Object* child : {&capsule, &ball, &box})
                child->SetParent(&root);
            root.SetLocalScale(scale);
            root.SetEulerAngles({0, 70, 0});
            RunFrames(3);
            EXPECT_EQ(Sensed(capsule).begun.size(), touches ? 2u : 0u) << scale;
            // Nothing is checked here: the steps just have to get through shapes shrunk to a
            // point.
            root.SetLocalScale(0);
            RunFrames(2);
            Destroy(root);
        }
    }
}

TEST_F(PhysicsTest, AContactBeginsOnceStaysAndIsForgottenOnDeactivation)
{
    Object& enemy = Solid("Enemy", {});
    Object& shot = Shot({}, {});
    Object& ownSide = Solid("Ship", {0, 0, 9}, 1, "Player");
    Shot({0, 0, 9}, {});
    RunFrames(5);
    EXPECT_THAT(Sensed(enemy).begun, ElementsAre("Shot"));
    EXPECT_GE(Sensed(enemy).stays, 3);
    EXPECT_THAT(Sensed(ownSide).begun, IsEmpty());

    // No frame runs in between, so the contact must be forgotten by the deactivation itself for it
    // to begin again.
    shot.SetActive(false);
    shot.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Sensed(shot).begun, ElementsAre("Enemy", "Enemy"));
}

TEST_F(PhysicsTest, BodiesPushByMassAcrossTheStageAndComeToRestTouching)
{
    Object& light = Solid("Light", {-0.2f, 0.1f, 0});
    Object& heavy = Solid("Heavy", {0.2f, 0, 0});
    heavy.Require<Body>().mass = 3;
    RunSeconds(1);
    // The lighter body gives way three times as far as the one of three times its mass.
    EXPECT_NEAR((-0.2f - light.Position().x) / (heavy.Position().x - 0.2f), 3, 0.01f);
    EXPECT_NEAR(heavy.Position().x - light.Position().x, 0.97f, 0.02f);
    EXPECT_EQ(light.Position().y, 0.1f);
    EXPECT_GT(Sensed(light).stays, 55);

    light.Require<Body>().velocity = {4, 0, 0};
    RunFrames(5);
    // Momentum is shared: 1 × 4 spread over a mass of 1 + 3 leaves both at speed 1.
    EXPECT_NEAR(light.Require<Body>().velocity.x, 1, 1e-3f) << "no bounce";
    EXPECT_NEAR(heavy.Require<Body>().velocity.x, 1, 1e-3f);
}

TEST_F(PhysicsTest, ABodyHearsOfItsCollidersButANestedBodyIsNeitherPushedNorMetByItsCarrier)
{
    Object& boss = Solid("Boss", {});
    Object& gun = Solid("Gun", {0.8f, 0, 0});
    gun.SetParent(&boss);
    Object& wing = Scene::Create("Wing", &boss);
    wing.layer = boss.layer;
    // Having no Body of its own, the wing counts as part of the boss: the boss's Sensor hears of
    // the shot, while the shot is told of the wing's collider.
    wing.Add<SphereCollider>().center = {-3, 0, 0};
    Solid("Ship", {1.5f, 0, 0}, 1, "Player");
    const Object& shot = Shot({-3, 0, 0}, {});
    RunFrames(10);
    EXPECT_THAT(Sensed(boss).begun, ElementsAre("Shot"));
    EXPECT_THAT(Sensed(shot).begun, ElementsAre("Wing"));
    EXPECT_THAT(Sensed(gun).begun, ElementsAre("Ship"));
    EXPECT_EQ(gun.Position().x, 0.8f);
}

TEST_F(PhysicsTest, MotionIsSmoothAndForcesActAlikeAtAnyStepAndTimeScale)
{
    // A step of 1/30 s spans two frames, or sixteen at an eighth of the speed, so the position has
    // to advance between steps to pass the check in each frame.
    for (const auto& [step, timeScale] : {std::pair(1.0f / 60, 1.0f), {1.0f / 30, 1.0f}, {1.0f / 30, 0.125f}}) {
        Time::SetFixedDelta(step);
        Time::SetScale(timeScale);
        Body& body = Shot({}, {1, 0, 0}).Require<Body>();
        body.mass = 2;
        for (int frame = 1; frame <= ToInt(60 / timeScale); ++frame) {
            RunFrame();
            body.AddForce({0, 0, 6});
            ASSERT_NEAR(body.Owner().Position().x, static_cast<float>(frame) * timeScale / 60, 1e-4f);
        }
        // A force of 6 on a mass of 2 for one second of game time.
        EXPECT_NEAR(body.velocity.z, 3, 1e-3f);
    }
}

TEST_F(PhysicsTest, ASmallOverlapBufferGetsTheNearestSolidsFirst)
{
    Shot({}, {});
    Solid("Far", {3.4f, 0, 0});
    Solid("Outside", {0, 0, 3.6f});
    Solid<BoxCollider>("Near", {-1, 0, 0});
    std::array<Ref<Collider>, 5> found;
    // Far's surface begins at 2.9 and Outside's at 3.1, so the three found are Far, Near and the
    // shot.
    EXPECT_EQ(Physics::OverlapSphere({}, 3, found), 3);
    EXPECT_EQ(Physics::OverlapSphere({}, 3, found, LayerMask::Of({"PlayerShot"})), 1);
    // The shot lies at the very centre, yet as a trigger it gives up its place to the solids when
    // room is short.
    ASSERT_EQ(Physics::OverlapSphere({}, 3, std::span(found).first(2)), 2);
    EXPECT_EQ(found[0]->Owner().name, "Near");
    EXPECT_EQ(found[1]->Owner().name, "Far");
}

TEST_F(PhysicsTest, ACastMeetsItsLayersInOrderWithinItsReach)
{
    // The sphere of 0.2 and a body of 0.5 meet up to 0.7 off the line: 0.65 grazes, 0.75 misses.
    Solid("Grazed", {0.65f, 0, 9});
    Solid("Missed", {0.75f, 0, 7});
    Solid<BoxCollider>("First", {0, 0, 5});
    Solid("Ship", {0, 0, 2}, 1, "Player");
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    std::vector<CastHit> hits;
    Physics::CastSphere({}, 0.2f, Axis::forward, 1000, enemies, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider->Owner().name, "Grazed");
    // The distance is how far the sphere's centre travels, 5 - 0.5 - 0.2, while the point lies on
    // the box's face at 4.5.
    EXPECT_NEAR(hits[0].distance, 4.3f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-3f);
    EXPECT_FALSE(Physics::CastSphere({}, 0.2f, Axis::forward, 4.2f, enemies));
    EXPECT_FALSE(Physics::CastSphere({}, 0.2f, -Axis::forward, 1000, {}));
}

} // namespace engine
