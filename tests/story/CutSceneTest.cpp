/*
 * Plays the kidnap and the rescue in an arena battle and checks what they hold, show and leave
 * behind. The fixture starts a scene and keeps its cage and princess, and its helpers turn models,
 * pictures and the battle display into boxes in screen pixels. Two long tests walk a scene frame
 * by frame, steer the ship to it and collect overlaps as sentences in a set, which must end up
 * empty. Others follow the princess's textures through the warm-up, a pooled burst and a soul that
 * loses its target.
 */
#include "enemies/BattleEffects.h"
#include "enemies/bosses/BossContainer.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WarmUp.h"
#include "engine/render/voxel/VoxelModel.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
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

#include <map>
#include <set>

namespace outgrow {
namespace {

bool Shows(std::string_view text)
{
    // The whole text has to match: a longer one that contains it doesn't count.
    return std::ranges::any_of(Scene::FindAll<Label>(), [&](Ref<Label> label) { return label->Text() == text; });
}

// The cage and the princess are filled in by KidnapUntilThePlea or StartRescue, one of which has
// to run before ExpectNothingLeft. Their references turn empty when the objects are destroyed,
// which is how the tests see that they are gone.
class CutSceneTest : public ArenaTest {
protected:
    void KidnapUntilThePlea()
    {
        Instantiate(*GameController::bgKidnapPrefab);
        PlayUntil([] { return Cut_Kidnap::Instance->act == Cut_Kidnap::ACT::SpawnPrincess; });
        // The kidnap brings its own cage, so it is looked up in the scene, whereas StartRescue
        // spawns one by hand.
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
        // The cage has to be handed over before the routine that opens it is run.
        rescue->RecieveCage(*cage);
        rescue->Run(rescue->Ienum_VfxOpenCage());
        RunFrame();
        // Read after the routine has had a frame to run, not straight after the spawn.
        princess = cage->princess;
        return rescue;
    }

    void ExpectNothingLeft()
    {
        // Gives the scene time to notice its end and to have its objects destroyed.
        RunFrames(2);
        EXPECT_FALSE(cage);
        EXPECT_FALSE(princess);
        EXPECT_FALSE(Scene::FindFirst<Anim2D>());
        // The panel outlives the scenes, so it is its activity that is checked and not its
        // existence.
        EXPECT_FALSE(GoalPics::Instance->Owner().IsActive());
        EXPECT_FALSE(Shows("HELP ME!") || Shows("THANK YOU♥"));
    }

    /// Moves to another universe. Returns whose picture it has.
    Chr2DsTag Enter(int universe)
    {
        // Changes the universe and runs one frame, but leaves the warm-up queue alone, so that a
        // test can leave again before the pictures are ready. Two universes may share a picture,
        // which is why callers compare the returned tags.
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

    // Gives the shared textures themselves, so that comparing two of these lists tells whether the
    // same textures are used, not merely similar ones.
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
        // Looks at the template, so no princess has to be in the scene to learn whether her
        // textures are on the graphics card.
        for (const auto& part : PicturesIn(*PrefabAtlas::Get(picture)->Template()))
            onCard.push_back(part->IsOnCard());
        return onCard;
    }

    /// From the lowest to the highest pixel row that the models under the object cover at rest, bottom up.
    static std::pair<float, float> RowsCoveredBy(const Object& tree)
    {
        // Starts inside out, so that the first point replaces both ends.
        std::pair rows{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        tree.ForEachInChildren<ModelRenderer>([&](ModelRenderer& renderer) {
            const Model::Bounds bounds = renderer.model->RestingBounds();
            // Takes the two ends of the model's own z axis through its origin, not the corners of
            // its box: this is the height of its middle line on the screen.
            for (const float z : {bounds.min.z, bounds.max.z}) {
                const Vec3 point = renderer.Owner().WorldMatrix() * Vec4(0, 0, z, 1);
                const float row = Camera::Main()->WorldToScreen(point).y;
                rows = {std::min(rows.first, row), std::max(rows.second, row)};
            }
        });
        return rows;
    }

    static float CaptionTop(std::string_view text)
    {
        for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels()) {
            if (label.text == text)
                return label.box.max.y;
        }
        // A text that can't be seen gives a value below the screen.
        return std::numeric_limits<float>::lowest();
    }

    /// The pixel boxes round the models under the object, as the battle's camera shows them.
    static std::vector<Box> ModelBoxes(const Object& tree)
    {
        std::vector<Box> boxes;
        tree.ForEachInChildren<ModelRenderer>([&](ModelRenderer& renderer) {
            if (renderer.IsEnabled())
                boxes.push_back(ScreenBox(*Camera::Main(), renderer.Owner().WorldMatrix(), BoundsOf(renderer)));
        });
        return boxes;
    }

    /// From the lowest to the highest point of the models under the object, towards the camera.
    static std::pair<float, float> DepthOf(const Object& tree)
    {
        std::pair depth{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        tree.ForEachInChildren<ModelRenderer>([&](ModelRenderer& renderer) {
            for (const Vec3& corner : Corners(BoundsOf(renderer))) {
                // World y points towards the camera, so a larger value is nearer to the player. A
                // turned model may have its extreme at a different corner of its box, hence the
                // test of all eight.
                const float y = (renderer.Owner().WorldMatrix() * Vec4(corner, 1)).y;
                depth = {std::min(depth.first, y), std::max(depth.second, y)};
            }
        });
        return depth;
    }

    /// The parts of the princess's picture that show, through the panel's camera.
    static std::vector<Box> PictureBoxes()
    {
        std::vector<Box> boxes;
        const Ref<Anim2D> picture = Scene::FindFirst<Anim2D>();
        if (!picture)
            return boxes;
        // The picture is drawn by the panel's own camera, so the battle's camera would put it in
        // the wrong place.
        const Camera& camera = *GoalPics::Instance->Owner().GetInChildren<Camera>();
        picture->Owner().ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& part) {
            if (part.IsEnabled() && part.color.a >= faintestShown) {
                // The pivot is a fraction of the size, and a sprite lies flat in its x-z plane. A
                // size of 4 by 2 with the pivot at 0.5, 0.5 runs from -2, -1 to 2, 1.
                const Vec2 from = -part.pivot * part.size;
                const Model::Bounds flat{{from.x, 0, from.y}, {from.x + part.size.x, 0, from.y + part.size.y}};
                boxes.push_back(ScreenBox(camera, part.Owner().WorldMatrix(), flat));
            }
        });
        return boxes;
    }

    /// The round frame of the panel, while it shows: its centre and radius in pixels.
    static std::optional<std::pair<Vec2, float>> PortraitRing()
    {
        std::optional<std::pair<Vec2, float>> ring;
        for (Canvas* canvas : Canvas::Showing()) {
            canvas->Walk(Canvas::Skip::Invisible, [&](Object& object, const Placement& placement) {
                const Image* frame = object.Get<Image>();
                // The fade of the groups and that of the image multiply: 0.1 of 0.1 leaves 0.01,
                // which counts as hidden.
                if (object.name == "Frame" && object.IsWithin(GoalPics::Instance->Owner()) && frame &&
                    frame->IsEnabled() && placement.groupAlpha * frame->Alpha() >= faintestShown) {
                    const Box box = placement.ToPixels(Rect::BoundsOf(object));
                    // Half the width serves as the radius, which holds as long as the frame is as
                    // wide as it is high.
                    ring = {box.Center(), box.Size().x / 2};
                }
            });
        }
        return ring;
    }

    // One text or picture of the display as seen in the current frame. The box serves the search
    // for crossings, and the fade the comparison of the display before and after a scene.
    struct Readout {
        std::string path;
        /// Its text, or its picture's name.
        std::string name;
        Box box;
        /// What the groups above it leave of it.
        float fade = 1;
    };

    /// What can be seen of the battle display and the purse: their texts and pictures, all but the shade that the top
    /// of the display lies on. The music's credit comes and goes with the tracks.
    static std::vector<Readout> Readouts()
    {
        std::vector<Readout> readouts;
        for (Canvas* canvas : Canvas::Showing()) {
            canvas->Walk(Canvas::Skip::Invisible, [&](Object& object, const Placement& placement) {
                const std::string path = object.Path();
                const bool isReadout = (path.find("BattleDisplay/") != path.npos && !path.ends_with("/Shade") &&
                                        !path.ends_with("/MusicCredit")) ||
                                       path.find("DefaultCanvas/Counters/") != path.npos;
                Label* label = object.Get<Label>();
                const Image* image = object.Get<Image>();
                if (!isReadout)
                    return;
                float fade = 1;
                // Starts at the object itself and goes up to the root, so nested groups multiply:
                // 0.5 within 0.5 gives 0.25.
                for (const Object* above = &object; above; above = above->Parent()) {
                    if (const CanvasGroup* group = above->Get<CanvasGroup>())
                        fade *= group->Alpha();
                }
                // Markup is taken out first, so a label that holds nothing but tags counts as
                // empty.
                const std::string text = label ? RichText::Parse(label->Text()).text : "";
                // A label that is empty or too faint doesn't end the matter: the object's picture,
                // if it has one, is tried next.
                if (label && label->IsLive() && !text.empty() && label->Alpha() * placement.tint.a >= faintestShown)
                    readouts.push_back({path, text, placement.ToPixels(label->TextBounds()), fade});
                else if (image && image->IsEnabled() && image->Alpha() * placement.groupAlpha >= faintestShown)
                    readouts.push_back({path, object.name, placement.ToPixels(Rect::BoundsOf(object)), fade});
            });
        }
        return readouts;
    }

    // Keyed by path, so that two moments can be compared as a whole. A readout that is missing,
    // new or still partly faded makes the maps differ.
    static std::map<std::string, float> ReadoutFades()
    {
        std::map<std::string, float> fades;
        for (const Readout& readout : Readouts())
            fades[readout.path] = readout.fade;
        return fades;
    }

    // Tells a failure's reader where to look, as in "in act 3 at 540x960".
    static std::string Moment(int act, glm::ivec2 screen)
    {
        return "in act " + std::to_string(act) + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y);
    }

    /// Notes each readout that what the cut-scene draws crosses.
    static void NoteCrossings(const std::vector<Box>& drawn, const std::string& when, std::set<std::string>& crossings)
    {
        // The portrait is tested as a circle, since the corners of its square box would report
        // readouts that the round frame doesn't touch.
        const std::optional ring = PortraitRing();
        for (const Readout& readout : Readouts()) {
            // The set keeps one entry for a readout in an act and on a screen, however many frames
            // the crossing lasts.
            if (std::ranges::any_of(drawn, [&](const Box& box) { return !box.Intersection(readout.box).IsEmpty(); }))
                crossings.insert(readout.name + " under the cut-scene " + when);
            // Clamping the centre to the box gives the box's nearest point to it. With the centre
            // at 0, 0 and a radius of 10, a box whose nearest corner is 6, 8 lies at a distance of
            // exactly 10 and isn't crossed, while one at 6, 7 lies at about 9.2 and is.
            if (ring &&
                glm::distance(glm::clamp(ring->first, readout.box.min, readout.box.max), ring->first) < ring->second)
                crossings.insert(readout.name + " under the portrait " + when);
        }
    }

    /// Notes whether the ship, where it meets what the cut-scene holds on the screen, is not beneath it.
    static void NoteShipThrough(const Object& held, const std::string& when, std::set<std::string>& crossings)
    {
        const std::vector<Box> ship = ModelBoxes(Ship().Owner());
        const bool meet = std::ranges::any_of(ModelBoxes(held), [&](const Box& box) {
            return std::ranges::any_of(ship, [&](const Box& part) { return !part.Intersection(box).IsEmpty(); });
        });
        // Both conditions count. Apart on the screen, the heights don't matter; where they
        // overlap, the lowest point of what is held has to be above the highest point of the ship.
        if (meet && DepthOf(held).first <= DepthOf(Ship().Owner()).second)
            crossings.insert("the ship through " + held.name + " " + when);
    }

    Ref<BossContainer> cage;
    Ref<CharacterAnimator> princess;

private:
    // Whatever is fainter than this counts as not shown, for pictures, the portrait's frame and
    // the readouts alike.
    static constexpr float faintestShown = 0.02f;

    static std::array<Vec3, 8> Corners(const Model::Bounds& bounds)
    {
        std::array<Vec3, 8> corners;
        // The three bits of the index choose between the low and the high side of x, y and z.
        // Index 5, which is 4 + 1, takes the high x, the low y and the high z.
        for (int i = 0; i < 8; ++i)
            corners[i] = {i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                          i & 4 ? bounds.max.z : bounds.min.z};
        return corners;
    }

    /// In the renderer's own space, round the parts that it draws at rest.
    static Model::Bounds BoundsOf(const ModelRenderer& renderer)
    {
        // Such a model is drawn whole, so its own bounds will do. The others may draw one part or
        // leave some out, and their bounds have to be gathered from the parts that remain.
        if (renderer.model->IsQuad() || (renderer.model->Parts().size() == 1 && renderer.part.empty()))
            return renderer.model->RestingBounds();
        // Kept between calls, since the boxes are measured anew in each frame of a scene and a
        // model's file needs to be read just once.
        static std::map<const Model*, VoxelModel> read;
        if (!read.contains(renderer.model.model))
            read.emplace(renderer.model.model,
                         VoxelModel::Load(std::string(renderer.model->Name()), [](const std::string& used) {
                             return Resources::Read(std::string(Model::folder) + used + VoxelModel::extension);
                         }));
        std::optional<Model::Bounds> bounds;
        for (const VoxelPart& part : read.at(renderer.model.model).parts) {
            // With no part named, the renderer draws the model without its omitted parts;
            // otherwise it draws the named part alone.
            const bool isDrawn = renderer.part.empty()
                                     ? std::ranges::find(renderer.omit, part.name) == renderer.omit.end()
                                     : part.name == renderer.part;
            // A part drawn alone has its pivot at the object.
            const Vec3 pivot = renderer.part.empty() ? part.pivot : Vec3(0);
            for (const VoxelVertex& vertex : isDrawn ? part.mesh.vertices : std::vector<VoxelVertex>{}) {
                const Vec3 at = vertex.position + pivot;
                // The first vertex makes the bounds and later ones widen them. If nothing is
                // drawn, the result is an empty box at the origin.
                bounds = bounds ? Model::Bounds{glm::min(bounds->min, at), glm::max(bounds->max, at)}
                                : Model::Bounds{at, at};
            }
        }
        return bounds.value_or(Model::Bounds{Vec3(0), Vec3(0)});
    }

    static Box ScreenBox(const Camera& camera, const Mat4& world, const Model::Bounds& bounds)
    {
        Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // The corners are projected one by one because the model may be turned: the projections of
        // its low and high corners alone need not enclose it.
        for (const Vec3& corner : Corners(bounds)) {
            const Vec2 pixel = camera.WorldToScreen(world * Vec4(corner, 1));
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
        return box;
    }
};

TEST(Princess, HerRankFollowsTheRarityAndHerNameTheUniverse)
{
    // Universe 0 has its own princess, even at a rarity of 5, so the loop below starts at 1.
    EXPECT_EQ(Princess::PRNG_GetName(0, 5), Princess::NAME::RookieGaea);
    // The rank for each rarity from 0 to 6.
    constexpr std::array ranks{0, 0, 1, 1, 2, 2, 2};
    for (int universe = 1; universe < 10; ++universe) {
        // Seeding with the universe's number and drawing once repeats the choice that the game is
        // expected to make. The names come in groups of three to a rank: rarity 4 has rank 2, so
        // with sister 1 the value is 3 * 2 + 1 = 7.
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
    // Whether a texture is on the card can't be told without a real graphics context.
    RequireOffscreenContext();
    const Chr2DsTag first = EnterAndWarmUp(1);
    EXPECT_THAT(OnCard(first), Each(true));
    Chr2DsTag second = first;
    // Moves on until a universe has another picture, as neighbours may share one.
    for (int universe = 2; second == first; ++universe)
        second = EnterAndWarmUp(universe);
    // Looking loads the other templates, which readies none of their pictures.
    for (const EnumMember& member : EnumMembers(Chr2DsTag{}).subspan(1)) {
        const auto picture = static_cast<Chr2DsTag>(member.value);
        // The first princess is among those checked, so her textures must have been released when
        // the second took over.
        EXPECT_THAT(OnCard(picture), Each(picture == second)) << member.name;
    }

    // Switching the pictures off has to release the ready ones, and switching them on again has to
    // bring them back before the scene starts.
    GoalPics::ToggleMoeType();
    RunFrame();
    FinishWarmUp();
    EXPECT_THAT(OnCard(second), Each(false));
    GoalPics::ToggleMoeType();
    RunFrame();
    FinishWarmUp();
    KidnapUntilThePlea();
    const std::vector shown = PicturesIn(Scene::FindFirst<Anim2D>()->Owner());
    // The scene must use the very textures that the warm-up made ready, so that none has to be
    // loaded while it plays.
    EXPECT_EQ(shown, PicturesIn(*PrefabAtlas::Get(second)->Template()));
    EXPECT_TRUE(std::ranges::all_of(shown, &Texture::IsOnCard));
}

// As when the player switches pictures off, or leaves the universe, before the warm-up reaches them.
TEST_F(CutSceneTest, APrincessLeftBeforeHerPicturesAreReadyHasNoneDrawnLater)
{
    RequireOffscreenContext();
    const Chr2DsTag left = Enter(1);
    int universe = 2;
    // No warm-up runs between the visits, so the first princess's pictures are still waiting when
    // her universe is left. The queue is worked off afterwards, and must then pass them over.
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
    // The souls may fly on after the scene is gone, so they get time of their own to finish.
    EXPECT_TRUE(RunUntil([] { return !Scene::FindFirst<EchoingSoul>(); }));
}

// The ship flies on beneath them.
TEST_F(CutSceneTest, TheCageAndThePrincessHangAboveThePleaAndTheShip)
{
    KidnapUntilThePlea();
    RunSeconds(1);
    const float ship = Ship().Owner().Position().y;
    EXPECT_GT(cage->Owner().Position().y, ship);
    EXPECT_GT(princess->Owner().Position().y, ship);
    // Rows count from the bottom, so the lowest row of the saucer and what hangs from it has to be
    // above the top of the plea.
    EXPECT_GT(RowsCoveredBy(Cut_Kidnap::Instance->Owner()).first, CaptionTop("HELP ME!"));
    // Lets the kidnap end before the rescue starts, as both show through the same panel.
    PlayUntil([] { return !Cut_Kidnap::Instance; });

    const Ref<Cut_Rescue> rescue = StartRescue();
    PlayUntil([&] { return rescue->act == Cut_Rescue::ACT::SayThanks; });
    EXPECT_GT(cage->Owner().Position().y, ship);
    EXPECT_GT(princess->Owner().Position().y, ship);
}

// The saucer comes in over the top of the screen and leaves by it: whatever of the battle display it crosses steps
// aside while the kidnap holds the battle, and comes back as the battle goes on.
TEST_F(CutSceneTest, TheBattleDisplayStaysClearOfTheKidnapAndComesBackWhole)
{
    std::set<std::string> crossings;
    // The second screen is taller at the same width, which moves the display and the scene
    // relative to each other.
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(540, 1260)}) {
        device.facts.screenSize = screen;
        RunSeconds(1);
        const std::map before = ReadoutFades();
        // Makes sure that the display was showing at all, as two empty maps would also be equal
        // later on.
        EXPECT_TRUE(std::ranges::any_of(before, [](const auto& readout) { return readout.first.ends_with("/Clock"); }));
        Instantiate(*GameController::bgKidnapPrefab);
        RunFrame();
        // The reference turns empty when the scene destroys itself, which ends the loop.
        for (const Ref<Cut_Kidnap> kidnap = Cut_Kidnap::Instance; kidnap; RunFrame()) {
            const std::string when = Moment(static_cast<int>(kidnap->act), screen);
            std::vector<Box> drawn = ModelBoxes(kidnap->Owner());
            std::ranges::copy(PictureBoxes(), std::back_inserter(drawn));
            NoteCrossings(drawn, when, crossings);
            // The player flies up to the saucer.
            const Vec3 saucer = kidnap->Owner().Position();
            // Moves the ship across the screen but keeps its own height, so that the test is
            // whether it passes beneath.
            Ship().Owner().SetPosition({saucer.x, Ship().Owner().Position().y, saucer.z});
            NoteShipThrough(kidnap->Owner(), when, crossings);
        }
        RunSeconds(1);
        EXPECT_EQ(ReadoutFades(), before);
    }
    EXPECT_THAT(crossings, testing::IsEmpty());
}

// The cage bounces as she steps out, and her portrait hangs at the top of the screen while she thanks the ship, which
// the player may fly right at her. The empty cage falls away beneath the ship.
TEST_F(CutSceneTest, TheBattleDisplayStaysClearOfTheRescueAndTheShipPassesBeneathHer)
{
    std::set<std::string> crossings;
    for (const bool hasPicture : {true, false}) {
        // Toggles only where the setting differs, so the round doesn't depend on how the one
        // before left it.
        if (GoalPics::IsUsingPicSet() != hasPicture)
            GoalPics::ToggleMoeType();
        for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(540, 1260)}) {
            device.facts.screenSize = screen;
            Visit(5, 2, 2);
            RunSeconds(1);
            const std::map before = ReadoutFades();
            // The goal boss is going down.
            GameController::isBossInDestruction = true;
            const Ref<Cut_Rescue> rescue = StartRescue();
            for (; rescue; RunFrame()) {
                // As the goal reward does, once the memento is due.
                if (rescue->act == Cut_Rescue::ACT::GenerateMemento)
                    rescue->act = Cut_Rescue::ACT::VoxelPrincessExited;
                const std::string when =
                    Moment(static_cast<int>(rescue->act), screen) + (hasPicture ? " with her picture" : "");
                std::vector<Box> drawn = PictureBoxes();
                // She starts out as part of the cage and later stands alone. While she is inside,
                // the cage's boxes already include hers, and the ship is measured against the
                // cage; afterwards it is measured against her, since the empty cage may fall past
                // it.
                const bool isCaged = cage && princess && princess->Owner().IsWithin(cage->Owner());
                if (cage)
                    std::ranges::copy(ModelBoxes(cage->Owner()), std::back_inserter(drawn));
                if (princess && !isCaged)
                    std::ranges::copy(ModelBoxes(princess->Owner()), std::back_inserter(drawn));
                // Before the first act the scene holds nothing yet that the ship could fly
                // through.
                if (princess && rescue->act != Cut_Rescue::ACT::None) {
                    const Vec3 her = princess->Owner().Position();
                    Ship().Owner().SetPosition({her.x, Ship().Owner().Position().y, her.z});
                    NoteShipThrough(isCaged ? cage->Owner() : princess->Owner(), when, crossings);
                }
                NoteCrossings(drawn, when, crossings);
            }
            // The test raised this flag in place of a boss, so it has to lower it again before the
            // display can be expected back.
            GameController::isBossInDestruction = false;
            RunSeconds(1);
            EXPECT_EQ(ReadoutFades(), before);
        }
    }
    EXPECT_THAT(crossings, testing::IsEmpty());
}

// A crowd of deaths dims its bursts and sizes them to its enemies; the pool keeps both on its spare bursts.
TEST_F(CutSceneTest, TheCagesBurstOwesNothingToTheBattlesLastBursts)
{
    constexpr VfxTag burst = VfxTag::vfxExplosionYellowSquare;
    std::vector<Ref<Object>> spares;
    for (int i = 0; i < 40; ++i)
        spares.push_back(BattleEffects::Spawn(burst, {3, 0, 12}, {}, 3));
    // Waits until the whole crowd is inactive, so that a burst which becomes active later has been
    // taken from the pool again.
    PlayUntil([&] { return std::ranges::none_of(spares, [](const Ref<Object>& spare) { return spare->IsActive(); }); });

    StartRescue();
    PlayUntil([&] { return std::ranges::any_of(spares, [](const Ref<Object>& spare) { return spare->IsActive(); }); });
    const Object& cageBurst =
        **std::ranges::find_if(spares, [](const Ref<Object>& spare) { return spare->IsActive(); });
    // The template gives the untouched colour. The reused burst must have that colour and a scale
    // of 1, whatever it wore in the crowd.
    EXPECT_EQ(cageBurst.Require<ParticleSystem>().color,
              PrefabAtlas::Get(burst)->Template()->Require<ParticleSystem>().color);
    EXPECT_FLOAT_EQ(cageBurst.WorldScale().x, 1);
}

TEST_F(CutSceneTest, AKidnapThatIsCutShortLeavesNothingBehind)
{
    KidnapUntilThePlea();
    // Leaves the battle in the middle of the scene. Within the two frames that ExpectNothingLeft
    // runs, the scene has to clear up and also release the flag that holds the battle.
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
        // The scene has to stay in this act until it is moved on from outside. The test does so
        // itself, in place of the goal reward.
        RunSeconds(10);
        ASSERT_TRUE(rescue);
        rescue->act = Cut_Rescue::ACT::VoxelPrincessExited;
        ExpectNothingLeft();
        EXPECT_FALSE(rescue);
        // Switches the pictures off for the second round, and back on after it.
        GoalPics::ToggleMoeType();
    }
}

TEST_F(CutSceneTest, ARescueWhoseCageIsLostStillEnds)
{
    const Ref<Cut_Rescue> rescue = StartRescue();
    // Takes the cage away while the opening routine is under way. The scene must end by itself
    // instead of waiting for it.
    cage->Dispose();
    RunFrames(3);
    EXPECT_FALSE(rescue);
}

TEST_F(CutSceneTest, ASoulWhoseTargetIsGoneFliesToTheShip)
{
    const auto soul = PrefabAtlas::Spawn<EchoingSoul>(VfxTag::vfx_Soul, {0, 0, 10});
    soul->targetT = Scene::Create("Cage");
    // Lets the soul set out for its target before that is destroyed, so that it has to change
    // course in flight.
    RunFrames(5);
    Destroy(soul->targetT);
    ASSERT_TRUE(RunUntil([&] { return !soul->Owner().IsActive(); }));
    EXPECT_LT(glm::distance(soul->Owner().Position(), Ship().Owner().Position()), 0.3f);
    // The soul goes back inactive, and must not carry the lost target into its next use.
    EXPECT_FALSE(soul->targetT);
}

} // namespace
} // namespace outgrow
