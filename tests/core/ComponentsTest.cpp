/*
 * Checks three small components by running the engine and reading what they did to their object:
 * its particle size, its scale or its text. Two of the tests add the component to an inactive
 * object and read its fields from YAML before switching the object on, so that the component wakes
 * with its settings in place.
 */
#include "core/components/ParticleScaler.h"
#include "core/components/SimpleScaleLoop.h"
#include "core/components/SimpleTextChanger.h"
#include "engine/content/Node.h"
#include "game/GameController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Make.h"

namespace outgrow {
namespace {

using ComponentsTest = EngineTest;

/// Finds the objects that a field refers to in the scene, by name.
struct SceneContext : ReadContext {
    // The name must exist in the scene, because the result is dereferenced at once.
    Object& FindObject(const Node& path) const override { return *Scene::Find(path.text); }
};

TEST_F(ComponentsTest, ParticlesGrowMoreSlowlyThanTheirObject)
{
    // The world scale is halved before the ease is applied. At 8 that leaves 4, which gives 2 for
    // the square root, 2 for the logarithm, 16 for the square and 4 when the ease is unset.
    const struct {
        std::string_view ease;
        float worldScale, factor;
    } cases[] = {
        {"SquareRoot", 2, 1}, {"SquareRoot", 8, 2}, {"LogBaseTwo", 2, 0},
        {"LogBaseTwo", 8, 2}, {"Square", 8, 16},    {"Unset", 8, 4},
    };
    for (const auto& [ease, worldScale, factor] : cases) {
        Object& effect = Scene::Create("Effect");
        effect.SetActive(false);
        effect.SetLocalScale(worldScale);
        ParticleSystem& system = effect.Add<ParticleSystem>();
        system.size = 0.5f;
        effect.Add<ParticleScaler>().Fields().ReadMap(ParseYaml(fmt::format("scalingEase: {}", ease), "test"), {});
        effect.SetActive(true);
        RunFrame();
        EXPECT_FLOAT_EQ(system.size, 0.5f * factor) << ease << " at " << worldScale;
        EXPECT_FLOAT_EQ(system.velocityScale, factor);
    }
}

TEST_F(ComponentsTest, APulseShrinksThenRests)
{
    Object& badge = Make<SimpleScaleLoop>("duration: 0.5").Owner();
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 2);
    RunSeconds(0.25f);
    EXPECT_NEAR(badge.LocalScale().x, 1.5f, 0.02f);
    // The shrink takes 0.5 seconds and the rest about as long. The samples fall at 0.25, 0.55,
    // 0.95 and 1.05 seconds, so the last one lies just inside the second pulse.
    RunSeconds(0.3f);
    const float resting = badge.LocalScale().x;
    RunSeconds(0.4f);
    EXPECT_EQ(badge.LocalScale().x, resting);
    RunSeconds(0.1f);
    EXPECT_GT(badge.LocalScale().x, 1.8f) << "and starts again";
}

TEST_F(ComponentsTest, SymbolsChangeOnlyOnTheMementoScreen)
{
    Label& label = Scene::Create("Symbol").Add<Label>();
    label.SetText("■");
    Object& changer = Scene::Create("Changer");
    changer.SetActive(false);
    changer.Add<SimpleTextChanger>().Fields().ReadMap(ParseYaml("target: Symbol", "test"), SceneContext());
    changer.SetActive(true);

    // The same 61 frames run in both states, so the state alone accounts for the change.
    GameController::gameState = GameController::GAME_STATE::MainMenu;
    RunFrames(61);
    EXPECT_EQ(label.Text(), "■");
    GameController::gameState = GameController::GAME_STATE::Inventory;
    RunFrames(61);
    EXPECT_EQ(label.Text(), "◆");
}

} // namespace
} // namespace outgrow
