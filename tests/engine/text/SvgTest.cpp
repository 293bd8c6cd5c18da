#include "engine/text/Svg.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

// Pictures are sized by a quick look at their root, and read whole only when drawn: both must agree.
TEST(Svg, EveryPictureIsMeasuredAsItsDocumentSays)
{
    const std::vector<std::string> pictures = Resources::List("", ".svg");
    ASSERT_GT(pictures.size(), 100U);
    for (const std::string& picture : pictures) {
        const std::filesystem::path file = Resources::FileOf(picture + ".svg");
        const std::unique_ptr<Svg> document = Svg::Load(file);
        ASSERT_TRUE(document) << picture;
        EXPECT_EQ(Svg::MeasureFile(file), document->Size()) << picture;
    }
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(Svg, AViewBoxIsReadWhateverSeparatesItsNumbers)
{
    const std::filesystem::path file = testing::TempDir() + "picture" + std::to_string(getpid()) + ".svg";
    const auto measure = [&](std::string_view text) {
        std::ofstream(file) << text;
        return Svg::MeasureFile(file);
    };
    EXPECT_EQ(measure("<?xml version='1.0'?>\n<svg\n  viewBox='0,0\t24.5\n12'>"), glm::vec2(24.5f, 12));
    EXPECT_EQ(measure(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-32 -32 64 64"/>)"), glm::vec2(64));
    EXPECT_EQ(measure(R"(<svg width="64" height="64"><rect viewBox="0 0 1 1"/></svg>)"), std::nullopt);
    EXPECT_EQ(measure(R"(<svg myviewBox="0 0 1 1">)"), std::nullopt);
    EXPECT_EQ(measure(R"(<svg viewBox="0 0 0 5">)"), std::nullopt);
    EXPECT_EQ(measure(R"(<svg viewBox="0 0 wide 5">)"), std::nullopt);
    std::filesystem::remove(file);
    EXPECT_EQ(Svg::MeasureFile(file), std::nullopt);
}

} // namespace
} // namespace engine
