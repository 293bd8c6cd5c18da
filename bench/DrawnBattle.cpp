/*
 * Times the drawing of a battle at three levels of crowding. Enemies and shots are strewn at
 * random over the prefab battle as renderers alone, with no behaviour added to them. The scene
 * first runs for a moment; after that the timed loop only captures the screen and runs no session
 * frames between captures.
 */
#include "bench/Frames.h"
#include "engine/math/Random.h"
#include "engine/render/Frame.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "platform/headless/OffscreenContext.h"

namespace bench {
namespace {

using namespace engine;

constexpr std::string_view enemyModels[] = {"Enemies/enemyCrab", "Enemies/enemyWasp", "Enemies/enemyScoutBug",
                                            "Enemies/enemySpider", "Enemies/enemyAsteroidMiddle"};

Object& CreateOnStage(RandomStream& random)
{
    Object& object = Scene::Create("Extra");
    const float x = random.Float(-5, 5);
    object.SetPosition({x, 0, random.Float(-5, 15)});
    object.SetEulerAngles({0, random.Float(0, 360), 0});
    return object;
}

/// The reference battle, with its backdrop and glow, and so many more enemies and shots. The time includes reading
/// the picture back, which waits for the drawing to end.
void DrawnBattle(benchmark::State& state)
{
    RequireOffscreenContext();
    HeadlessSession session;
    Instantiate(*LoadTemplate("Prefabs/Stage/Lights"));
    Instantiate(*LoadTemplate("Prefabs/Sheets/Battle"));
    RandomStream random;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& enemy = CreateOnStage(random).Add<ModelRenderer>();
        // Cycles through the five models, so that enemy 7 takes index 2 and a large count gives an
        // even mix.
        enemy.model = {Model::Find(enemyModels[i % std::size(enemyModels)])};
        enemy.SetMaterial(Material::Load("Materials/Enemy"));
    }
    for (int64_t i = 0; i < state.range(1); ++i) {
        auto& shot = CreateOnStage(random).Add<SpriteRenderer>();
        shot.sprite = Texture::Load("Sprites/Bolt");
        shot.size = {0.2f, 0.7f};
    }
    session.RunSeconds(1.5f);
    // One untimed capture keeps work done only for the first picture out of the measure.
    session.device.CaptureScreen();

    for ([[maybe_unused]] auto frame : state)
        session.device.CaptureScreen();
}
// Each pair is enemies, then shots; the zeros give the prefab battle alone.
BENCHMARK(DrawnBattle)->Args({0, 0})->Args({40, 300})->Args({150, 2000})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bench
