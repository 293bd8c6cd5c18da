/*
 * Writes small YAML templates into a temporary folder, loads them as scenes or objects, and checks
 * both what is built and which faults are logged. Lamp and Shelf are registered so that the
 * templates can name them and their fields. Each test writes its files before loading them, and
 * reads the faults through TakeFaults. TearDown clears the scene, deletes the folder and points
 * Resources back to the usual place.
 */
#include "engine/base/Log.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Probes.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <fstream>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The fields cover the kinds of value a template can set: a number, a colour, text, a reference to
// an object, a reference to a component, and an operation to call later.
class Lamp : public Behaviour {
    COMPONENT(Lamp, Behaviour, watts, tint, label, bulb, twin, onTouch)

    void Dim(int by) { watts -= by; }

    int watts = 0;
    Color tint;
    std::string label = "plain";
    Ref<Object> bulb;
    Ref<Lamp> twin;
    Operation onTouch;
};
REGISTER_COMPONENT(Lamp);
REGISTER_OPERATION(Lamp, Dim);

// Holds templates by deferred reference, so loading a shelf does not build what it lists.
class Shelf : public Behaviour {
    COMPONENT(Shelf, Behaviour, spares)

    std::vector<DeferredTemplate> spares;
};
REGISTER_COMPONENT(Shelf);

class TemplateTest : public testing::Test {
protected:
    void SetUp() override { Resources::SetFolder(folder); }

    void TearDown() override
    {
        Scene::Clear();
        std::filesystem::remove_all(folder);
        Resources::SetFolder(usualFolder);
    }

    void Write(const std::string& name, std::string_view text) const
    {
        std::filesystem::create_directories(folder / "Prefabs");
        std::ofstream(folder / "Prefabs" / (name + ".yaml")) << text;
    }

private:
    // Read while the fixture is constructed, before SetUp changes the folder, so TearDown can
    // restore it.
    const std::filesystem::path usualFolder = Resources::FileOf("").parent_path();
    // The process id keeps test processes that run at the same time out of each other's files.
    const std::filesystem::path folder = testing::TempDir() + "templates" + std::to_string(getpid());
};

TEST_F(TemplateTest, TemplatesExtendEmbedAndReferToOneAnother)
{
    // A label of ~ is null, and a property given a null parameter keeps its default. That is why
    // the left lamp, which passes no label, stays "plain" while the right one becomes "No. 2".
    Write("Lamp", R"(
params: {watts: 40, label: ~}
Lamp: {watts: $watts, label: "No. $label", tint: "#FF000080", bulb: Bulb, onTouch: Lamp.Dim(5)}
children:
  Shade: {children: {Bulb: {scale: 2}}}
  Cord: {}
)");
    // A twin may be an object of the scene, even one that comes later in the file, or a template
    // path. The first gives a live lamp, the second the template's own lamp, which is not live.
    Write("Room", R"(
children:
  Left: {extends: Prefabs/Lamp, Lamp: {twin: Right}}
  Right:
    extends: Prefabs/Lamp
    with: {watts: 60, label: 2}
    Lamp: {twin: Prefabs/Lamp}
    children: {Cord: remove, Shade/Bulb: {position: [1, 2, 3]}}
)");
    Scene::Load("Prefabs/Room");
    ASSERT_THAT(Log::TakeFaults(), IsEmpty());

    const Lamp& left = *Scene::Find("Left")->Get<Lamp>();
    const Lamp& right = *left.twin;
    EXPECT_EQ(left.label, "plain");
    EXPECT_EQ(right.label, "No. 2");
    EXPECT_EQ(right.tint.ToHex(), "FF000080");
    EXPECT_EQ(right.bulb->Path(), "Right/Shade/Bulb");
    EXPECT_EQ(right.bulb->Position(), Vec3(1, 2, 3));
    // The scale comes from the Lamp template and the position from Room, so an override changes
    // only the properties it names.
    EXPECT_EQ(right.bulb->LocalScale(), Vec3(2));
    // Shade is the one child left once Cord has been removed.
    EXPECT_EQ(right.Owner().ChildCount(), 1);
    EXPECT_TRUE(right.IsLive());
    EXPECT_FALSE(right.twin->IsLive());

    // Dim(5) takes the right lamp from 60 to 55. The probe below still reads 40, the value of a
    // lamp that was not touched.
    right.onTouch.Invoke(*right.bulb);
    EXPECT_EQ(right.watts, 55);
    EXPECT_EQ(Probes::Find("Lamp.watts").value().Write().text, "40");
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine)
{
    const std::string_view secondLines[] = {"Lmap: {}",
                                            "Lamp: {wats: 1}",
                                            "Lamp: {watts: many}",
                                            "Lamp: {bulb: Nowhere}",
                                            "Lamp: {twin: Prefabs/Nowhere}",
                                            "Lamp: {onTouch: Lamp.Explode}",
                                            "Lamp: {onTouch: Lamp.Dim(lots)}",
                                            "position: [1, 2]",
                                            "tag: again",
                                            "children: {A/B: {}}",
                                            "extends: Prefabs/Nowhere",
                                            "Lamp: ]"};
    for (const std::string_view& line : secondLines) {
        // The loop variable must stay a reference, since its address in the array gives the index
        // that makes the file names differ, from Bad0 to Bad11.
        const std::string name = "Bad" + std::to_string(&line - secondLines);
        Write(name, "tag: first\n" + std::string(line));
        LoadTemplate("Prefabs/" + name);
        EXPECT_THAT(Log::TakeFaults(), ElementsAre(StartsWith("Prefabs/" + name + ".yaml:2: "))) << line;
    }
    // A template that extends itself must end in a fault rather than in endless loading.
    Write("Circle", "extends: Prefabs/Circle");
    EXPECT_FALSE(LoadTemplate("Prefabs/Circle"));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(StartsWith("Prefabs/Circle.yaml:1: ")));
}

TEST_F(TemplateTest, ASceneReadAheadIsTheOneReadInPlaceWithItsFaults)
{
    Write("Lamp", "Lamp: {watts: 40}\nchildren: {Bulb: {}}");
    Write("Room", R"(
children:
  Left: {extends: Prefabs/Lamp, Lamp: {watts: 60}}
  Broken: {extends: Prefabs/Nowhere}
)");
    Blueprint::ReadAhead("Prefabs/Room");
    // Another path is read in place meanwhile, and is not given what is being read ahead.
    const Blueprint lamp = Blueprint::Load("Prefabs/Lamp");
    EXPECT_EQ(lamp.name, "Lamp");
    ASSERT_EQ(lamp.children.size(), 1);

    Scene::Load("Prefabs/Room");
    // The fault found while reading ahead is reported once, and Left is still built although its
    // sibling fails.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(StartsWith("Prefabs/Room.yaml:4: ")));
    Object* left = Scene::Find("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Get<Lamp>()->watts, 60);
    EXPECT_TRUE(left->Find("Bulb"));
    EXPECT_FALSE(Scene::Find("Broken"));
}

TEST_F(TemplateTest, ADeferredTemplateIsBuiltWhenFirstAskedForAndOnce)
{
    Write("Lamp", "Lamp: {watts: 40}");
    Write("Room", "children: {Store: {Shelf: {spares: [Prefabs/Lamp]}}}");
    Scene::Load("Prefabs/Room");
    ASSERT_THAT(Log::TakeFaults(), IsEmpty());
    // Had the room built the lamp, it would not see this.
    Write("Lamp", "Lamp: {watts: 60}");

    const DeferredTemplate& spare = Scene::FindFirst<Shelf>()->spares.at(0);
    // Get builds from the file as it stands now, hence 60 and not 40. Dereferencing afterwards
    // returns the same object instead of building another.
    Object* lamp = spare.Get();
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->Get<Lamp>()->watts, 60);
    EXPECT_FALSE(lamp->Get<Lamp>()->IsLive());
    EXPECT_EQ(&*spare, lamp);
    EXPECT_EQ(Instantiate(*spare).Get<Lamp>()->watts, 60);

    // A missing template is reported when the shelf loads, with the shelf's own file and line,
    // without anyone asking for the spare.
    Write("Hall", "tag: first\nShelf: {spares: [Prefabs/Nowhere]}");
    Scene::Load("Prefabs/Hall");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(StartsWith("Prefabs/Hall.yaml:2: there is no template")));
}

} // namespace
} // namespace engine
