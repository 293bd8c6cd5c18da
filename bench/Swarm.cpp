/*
 * Loads the physics with many small triggers among fewer solid bodies and times whole frames. Each
 * object gets a layer, a velocity, a collider and one of two behaviours, which wrap it round the
 * field, so that the crowd does not thin out during a long run, and add its contacts to one shared
 * count.
 */
#include "bench/Frames.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace bench {
namespace {

using namespace engine;

constexpr Vec3 halfField{11.25f / 2, 0, 20.0f / 2};

/// Wraps round the field and counts its contacts.
class Swarmer : public Behaviour {
    COMPONENT(Swarmer, Behaviour)

    static inline double contacts = 0;

    // Past an edge the object moves back by the field's full width or depth and keeps its
    // overshoot: x = 5.7 is beyond 5.625, so it moves by -11.25 to -5.55.
    void Update() override
    {
        const Vec3 position = Owner().LocalPosition();
        if (std::abs(position.x) > halfField.x)
            Owner().Move({-2 * Sign(position.x) * halfField.x, 0, 0});
        if (std::abs(position.z) > halfField.z)
            Owner().Move({0, 0, -2 * Sign(position.z) * halfField.z});
    }
    void OnContactBegin(Collider&) override { ++contacts; }
    void OnContactStay(Collider&) override { ++contacts; }
};

/// Keeps its speed however it is pushed.
class Drifter : public Swarmer {
    COMPONENT(Drifter, Swarmer)

    void Start() override { cruise = Owner().Require<Body>().velocity; }
    // Undoes what collisions did to the velocity, so that the bodies go on jostling.
    void LateUpdate() override { Owner().Require<Body>().velocity = cruise; }

    Vec3 cruise{};
};

template <class Kind>
void Add(Object& field, const char* layer, float radius, float speed, bool isTrigger)
{
    Object& object = Scene::Create(layer, &field);
    object.layer = Layer::Named(layer);
    // Separate statements fix the order of the two draws, which is unspecified between constructor
    // arguments, so that a seed gives one field.
    const float x = Random::Float(-1, 1);
    const float z = Random::Float(-1, 1);
    object.SetPosition(halfField * Vec3(x, 0, z));
    object.Add<Body>().velocity = AngleAxis(Random::Float(0, 360), Axis::up) * Axis::forward * speed;
    SphereCollider& collider = object.Add<SphereCollider>();
    collider.radius = radius;
    collider.isTrigger = isTrigger;
    object.Add<Kind>();
}

/// 2,000 projectiles crossing 300 bodies that jostle one another, all below one parent as they are in a battle.
void Swarm(benchmark::State& state)
{
    HeadlessSession session;
    Time::SetFixedDelta(1.0f / HeadlessSession::framesPerSecond);
    Random::Seed(1);
    Object& field = Scene::Create("Field");
    for (int i = 0; i < 300; ++i)
        Add<Drifter>(field, "Enemy", 0.25f, 1.25f, false);
    for (int i = 0; i < 2000; ++i)
        Add<Swarmer>(field, "PlayerShot", 0.0625f, 12.5f, true);

    // The count is static and would carry over if the library called the benchmark again to settle
    // its iterations.
    Swarmer::contacts = 0;
    MeasureFrames(state, session);
    state.counters["callbacksPerFrame"] = Swarmer::contacts / Time::FrameCount();
}
BENCHMARK(Swarm)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
