#include "enemies/BattleEffects.h"
#include "enemies/bosses/BossContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/WarmUp.h"
#include "engine/ui/ScreenSurvey.h"
#include "platform/headless/OffscreenContext.h"
#include "story/cuts/Anim2D.h"
#include "story/cuts/Cut_Kidnap.h"
#include "story/cuts/Cut_Rescue.h"
#include "story/cuts/EchoingSoul.h"
#include "story/cuts/GoalPics.h"
#include "story/cuts/Princess.h"
#include "tests/enemies/ArenaTest.h"
#include "universe/CharacterAnimator.h"

namespace outgrow {
namespace {

bool Shows(std::string_view text)
{
    return std::ranges::any_of(Scene::FindAll<Label>(), [&](Ref<Label> label) { return label->Text() == text; });
}

class CutSceneTest : public ArenaTest {
protected:
    void KidnapUntilThePlea()
    {
        Instantiate(*GameController::bgKidnapPrefab);
        PlayUntil([] { return Cut_Kidnap::Instance->act == Cut_Kidnap::ACT::SpawnPrincess; });
        cage = Scene::FindFirst<BossContainer>();
        princess = cage->princess;
        EXPECT_TRUE(Shows("HELP ME!"));
        EXPECT_TRUE(Scene::FindFirst<Anim2D>());
        EXPECT_TRUE(GameController::isBossInDestruction);
        EXPECT_FALSE(GameController::canPauseBattle);
    }

    Ref<Cut_Rescue> StartRescue()
    {
        Visit(5, 2, 2);
        cage = PrefabAtlas::Spawn<BossContainer>(CoinsTag::itemCageContainer, {0, 0, 10});
        const Ref<Cut_Rescue> rescue = Instantiate(*GameController::cutRescuePrefab).Require<Cut_Rescue>();
        rescue->RecieveCage(*cage);
        rescue->Run(rescue->Ienum_VfxOpenCage());
        RunFrame();
        princess = cage->princess;
        return rescue;
    }

    void ExpectNothingLeft()
    {
        RunFrames(2);
        EXPECT_FALSE(cage);
        EXPECT_FALSE(princess);
        EXPECT_FALSE(Scene::FindFirst<Anim2D>());
        EXPECT_FALSE(GoalPics::Instance->Owner().IsActive());
        EXPECT_FALSE(Shows("HELP ME!") || Shows("THANK YOU♥"));
    }

    /// Moves to another universe. Returns whose picture it has.
    Chr2DsTag Enter(int universe)
    {
        Visit(universe, 2, 0);
        RunFrame();
        return Princess::GetChara2DTag(Princess::Of(universe, GameController::Rarity_Univ()));
    }

    /// Lets the screen do all that is queued, as it does behind the cover.
    static void FinishWarmUp()
    {
        while (!WarmUp::IsDone())
            WarmUp::Continue();
    }

    Chr2DsTag EnterAndWarmUp(int universe)
    {
        const Chr2DsTag picture = Enter(universe);
        FinishWarmUp();
        return picture;
    }

    static std::vector<std::shared_ptr<Texture>> PicturesIn(const Object& tree)
    {
        std::vector<std::shared_ptr<Texture>> pictures;
        tree.ForEachInChildren<SpriteRenderer>(
            [&](SpriteRenderer& part) {
                if (part.sprite)
                    pictures.push_back(part.sprite);
            },
            Search::All);
        return pictures;
    }

    static std::vector<bool> OnCard(Chr2DsTag picture)
    {
        std::vector<bool> onCard;
        for (const auto& part : PicturesIn(*PrefabAtlas::Get(picture)->Template()))
            onCard.push_back(part->IsOnCard());
        return onCard;
    }

    /// From the lowest to the highest pixel row that the models under the object cover at rest, bottom up.
    static std::pair<float, float> RowsCoveredBy(const Object& tree)
    {
        std::pair rows{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        tree.ForEachInChildren<ModelRenderer>([&](ModelRenderer& renderer) {
            const Model::Bounds bounds = renderer.model->RestingBounds();
            for (const float z : {bounds.min.z, bounds.max.z}) {
                const Vec3 point = renderer.Owner().WorldMatrix() * Vec4(0, 0, z, 1);
                const float row = Camera::Main()->WorldToScreen(point).y;
                rows = {std::min(rows.first, row), std::max(rows.second, row)};
            }
        });
        return rows;
    }

    /// The lowest pixel row of the battle display's clock and multiplier.
    static float ClockBottom()
    {
        float bottom = std::numeric_limits<float>::max();
        for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels()) {
            if (label.object->Path().find("BattleDisplay/Clock") != std::string::npos)
                bottom = std::min(bottom, label.box.min.y);
        }
        return bottom;
    }

    static float CaptionTop(std::string_view text)
    {
        for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels()) {
            if (label.text == text)
                return label.box.max.y;
        }
        return std::numeric_limits<float>::lowest();
    }

    Ref<BossContainer> cage;
    Ref<CharacterAnimator> princess;
};

TEST(Princess, HerRankFollowsTheRarityAndHerNameTheUniverse)
{
    EXPECT_EQ(Princess::PRNG_GetName(0, 5), Princess::NAME::RookieGaea);
    constexpr std::array ranks{0, 0, 1, 1, 2, 2, 2};
    for (int universe = 1; universe < 10; ++universe) {
        Random::Seed(universe);
        const int sister = Random::Int(0, 3);
        for (int rarity = 0; rarity < std::ssize(ranks); ++rarity) {
            EXPECT_EQ(static_cast<int>(Princess::Of(universe, rarity)), 3 * ranks[rarity] + sister);
            EXPECT_EQ(static_cast<int>(Princess::PRNG_GetName(universe, rarity)), 3 * ranks[rarity] + sister);
        }
    }
}

TEST_F(CutSceneTest, OnlyTheCurrentUniversesPrincessHasHerPicturesReady)
{
    using testing::Each;
    RequireOffscreenContext();
    const Chr2DsTag first = EnterAndWarmUp(1);
    EXPECT_THAT(OnCard(first), Each(true));
    Chr2DsTag second = first;
    for (int universe = 2; second == first; ++universe)
        second = EnterAndWarmUp(universe);
    // Looking loads the other templates, which readies none of their pictures.
    for (const EnumMember& member : EnumMembers(Chr2DsTag{}).subspan(1)) {
        const auto picture = static_cast<Chr2DsTag>(member.value);
        EXPECT_THAT(OnCard(picture), Each(picture == second)) << member.name;
    }

    GoalPics::ToggleMoeType();
    RunFrame();
    FinishWarmUp();
    EXPECT_THAT(OnCard(second), Each(false));
    GoalPics::ToggleMoeType();
    RunFrame();
    FinishWarmUp();
    KidnapUntilThePlea();
    const std::vector shown = PicturesIn(Scene::FindFirst<Anim2D>()->Owner());
    EXPECT_EQ(shown, PicturesIn(*PrefabAtlas::Get(second)->Template()));
    EXPECT_TRUE(std::ranges::all_of(shown, &Texture::IsOnCard));
}

// As when the player switches pictures off, or leaves the universe, before the warm-up reaches them.
TEST_F(CutSceneTest, APrincessLeftBeforeHerPicturesAreReadyHasNoneDrawnLater)
{
    RequireOffscreenContext();
    const Chr2DsTag left = Enter(1);
    int universe = 2;
    while (Enter(universe) == left)
        ++universe;
    FinishWarmUp();
    EXPECT_THAT(OnCard(left), testing::Each(false));
}

TEST_F(CutSceneTest, TheKidnapHoldsTheBattleAndThenGivesItBack)
{
    KidnapUntilThePlea();
    PlayUntil([] { return !Cut_Kidnap::Instance; });
    ExpectNothingLeft();
    EXPECT_FALSE(GameController::isBossInDestruction);
    EXPECT_TRUE(GameController::canPauseBattle);
    EXPECT_TRUE(RunUntil([] { return !Scene::FindFirst<EchoingSoul>(); }));
}

// The ship flies on beneath them, and the battle display keeps to its edge above them.
TEST_F(CutSceneTest, TheCageAndThePrincessHangBetweenTheBattleDisplayAndTheCaptionAboveTheShip)
{
    KidnapUntilThePlea();
    RunSeconds(1);
    const float ship = Ship().Owner().Position().y;
    EXPECT_GT(cage->Owner().Position().y, ship);
    EXPECT_GT(princess->Owner().Position().y, ship);
    const auto [kidnapBottom, kidnapTop] = RowsCoveredBy(Cut_Kidnap::Instance->Owner());
    EXPECT_LT(kidnapTop, ClockBottom());
    EXPECT_GT(kidnapBottom, CaptionTop("HELP ME!"));
    PlayUntil([] { return !Cut_Kidnap::Instance; });

    const Ref<Cut_Rescue> rescue = StartRescue();
    PlayUntil([&] { return rescue->act == Cut_Rescue::ACT::SayThanks; });
    EXPECT_GT(cage->Owner().Position().y, ship);
    EXPECT_GT(princess->Owner().Position().y, ship);
    EXPECT_LT(RowsCoveredBy(cage->Owner()).second, ClockBottom());
}

// A crowd of deaths dims its bursts and sizes them to its enemies; the pool keeps both on its spare bursts.
TEST_F(CutSceneTest, TheCagesBurstOwesNothingToTheBattlesLastBursts)
{
    constexpr VfxTag burst = VfxTag::vfxExplosionYellowSquare;
    std::vector<Ref<Object>> spares;
    for (int i = 0; i < 40; ++i)
        spares.push_back(BattleEffects::Spawn(burst, {3, 0, 12}, {}, 3));
    PlayUntil([&] { return std::ranges::none_of(spares, [](const Ref<Object>& spare) { return spare->IsActive(); }); });

    StartRescue();
    PlayUntil([&] { return std::ranges::any_of(spares, [](const Ref<Object>& spare) { return spare->IsActive(); }); });
    const Object& cageBurst =
        **std::ranges::find_if(spares, [](const Ref<Object>& spare) { return spare->IsActive(); });
    EXPECT_EQ(cageBurst.Require<ParticleSystem>().color,
              PrefabAtlas::Get(burst)->Template()->Require<ParticleSystem>().color);
    EXPECT_FLOAT_EQ(cageBurst.WorldScale().x, 1);
}

TEST_F(CutSceneTest, AKidnapThatIsCutShortLeavesNothingBehind)
{
    KidnapUntilThePlea();
    GameController::gameState = GAME_STATE::MainMenu;
    ExpectNothingLeft();
    EXPECT_FALSE(Cut_Kidnap::Instance);
    EXPECT_FALSE(GameController::isBossInDestruction);
}

TEST_F(CutSceneTest, TheRescueWaitsForTheMementoWithOrWithoutPictures)
{
    for (const bool hasPicture : {true, false}) {
        const Ref<Cut_Rescue> rescue = StartRescue();
        PlayUntil([&] { return rescue->act == Cut_Rescue::ACT::VoxelPrincessExit; });
        EXPECT_TRUE(Shows("THANK YOU♥"));
        EXPECT_EQ(static_cast<bool>(Scene::FindFirst<Anim2D>()), hasPicture);
        PlayUntil([&] { return rescue->act == Cut_Rescue::ACT::GenerateMemento; });
        RunSeconds(10);
        ASSERT_TRUE(rescue);
        rescue->act = Cut_Rescue::ACT::VoxelPrincessExited;
        ExpectNothingLeft();
        EXPECT_FALSE(rescue);
        GoalPics::ToggleMoeType();
    }
}

TEST_F(CutSceneTest, ARescueWhoseCageIsLostStillEnds)
{
    const Ref<Cut_Rescue> rescue = StartRescue();
    cage->Dispose();
    RunFrames(3);
    EXPECT_FALSE(rescue);
}

TEST_F(CutSceneTest, ASoulWhoseTargetIsGoneFliesToTheShip)
{
    const auto soul = PrefabAtlas::Spawn<EchoingSoul>(VfxTag::vfx_Soul, {0, 0, 10});
    soul->targetT = Scene::Create("Cage");
    RunFrames(5);
    Destroy(soul->targetT);
    ASSERT_TRUE(RunUntil([&] { return !soul->Owner().IsActive(); }));
    EXPECT_LT(glm::distance(soul->Owner().Position(), Ship().Owner().Position()), 0.3f);
    EXPECT_FALSE(soul->targetT);
}

} // namespace
} // namespace outgrow
