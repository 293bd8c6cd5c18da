#include "core/PoolTags.h"
#include "engine/ui/Button.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using testing::IsEmpty;

class ContentTest : public UnbootedGameTest {};

/// The names of the buttons below a tree that nothing hears of.
std::vector<std::string> DeafButtons(const Object& root)
{
    std::vector<std::string> deaf;
    root.ForEachInChildren<Button>(
        [&](Button& button) {
            if (!button.onClick && !button.onDown && !button.onUp)
                deaf.push_back(button.Owner().Path());
        },
        Search::All);
    return deaf;
}

/// A piece that takes parameters has its calls filled in by whoever uses it, and a sheet is only for the gallery.
bool IsWhole(const std::string& path)
{
    const std::string text = Resources::Read(path + ".yaml").value_or("");
    return !path.starts_with("Prefabs/Sheets/") && !text.starts_with("params:") &&
           text.find("\nparams:") == std::string::npos;
}

/// Reading a template resolves every name that it gives: objects of the scene, templates, operations, enumerations,
/// clips and pictures.
TEST_F(ContentTest, EveryTemplateLoadsAndItsButtonsDoSomething)
{
    Boot();
    for (const Object* root : Scene::Roots())
        EXPECT_THAT(DeafButtons(*root), IsEmpty());

    const std::vector<std::string> paths = Resources::List("Prefabs", ".yaml");
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Object* print = LoadTemplate(path);
        ASSERT_TRUE(print);
        if (IsWhole(path))
            EXPECT_THAT(DeafButtons(*print), IsEmpty());
    }
    // A manager names objects elsewhere in the scene, and a lock its parent, which a template on its own cannot find.
    std::vector<std::string> faults = Log::TakeFaults();
    std::erase_if(faults, [](const std::string& fault) {
        return fault.find("there is no object '/") != fault.npos || fault.ends_with("there is no object '..'");
    });
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ContentTest, EveryPoolTagHasItsTemplate)
{
    for (const TagGroup& group : TagGroup::All()) {
        for (const EnumMember& member : group.members)
            EXPECT_TRUE(LoadTemplate(fmt::format("Prefabs/{}/{}", group.name, member.name))) << member.name;
    }
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
}

} // namespace
} // namespace outgrow
