/*
 * Checks how pictures are measured, drawn and kept on disk between starts. Svg::MeasureFile is
 * held against the size of the loaded document, and Svg::Load serves as the reference for the
 * pixels that Svg::Open returns. The folder given to Svg::KeepRastersIn is state shared by the
 * whole process, so each test that sets it resets it at its end. Tests that expect no trouble also
 * check that no faults were logged.
 */
#include "engine/text/Svg.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "platform/headless/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

// Pictures are sized by a quick look at their root, and read whole only when drawn: both must agree.
TEST(Svg, EveryPictureIsMeasuredAsItsDocumentSays)
{
    const std::vector<std::string> pictures = Resources::List("", ".svg");
    // Without this, a listing that came back almost empty would let the loop pass while checking
    // next to nothing.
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
    // The process number keeps test processes that run at the same time from writing to one
    // another's file.
    const std::filesystem::path file = testing::TempDir() + "picture" + std::to_string(getpid()) + ".svg";
    const auto measure = [&](std::string_view text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is measured.
        std::ofstream(file) << text;
        return Svg::MeasureFile(file);
    };
    // The size is the third and fourth numbers of the viewBox. The root is never closed here, so
    // measuring must not need a complete document.
    EXPECT_EQ(measure("<?xml version='1.0'?>\n<svg\n  viewBox='0,0\t24.5\n12'>"), glm::vec2(24.5f, 12));
    EXPECT_EQ(measure(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-32 -32 64 64"/>)"), glm::vec2(64));
    // Only a viewBox on the root counts: neither the one on a child nor the root's own width and
    // height will do.
    EXPECT_EQ(measure(R"(<svg width="64" height="64"><rect viewBox="0 0 1 1"/></svg>)"), std::nullopt);
    EXPECT_EQ(measure(R"(<svg myviewBox="0 0 1 1">)"), std::nullopt);
    EXPECT_EQ(measure(R"(<svg viewBox="0 0 0 5">)"), std::nullopt);
    EXPECT_EQ(measure(R"(<svg viewBox="0 0 wide 5">)"), std::nullopt);
    std::filesystem::remove(file);
    EXPECT_EQ(Svg::MeasureFile(file), std::nullopt);
}

// A start reads the pixels that an earlier one drew, and draws them anew once the file has changed.
TEST(Svg, KeptPixelsAreTheDrawnOnesUntilThePictureChanges)
{
    const TemporaryFolder temporary;
    Svg::KeepRastersIn(temporary.Path() / "pictures");
    const std::filesystem::path file = temporary.Path() / "square.svg";
    const auto write = [&](std::string_view colour) {
        std::ofstream(file) << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">)"
                                           R"(<rect width="4" height="4" fill="{}"/></svg>)",
                                           colour);
    };
    const auto pixels = [&](int size) { return Svg::Open(file)->Rasterise(size, size); };
    const auto filled = [](int size, std::array<uint8_t, 4> colour) {
        std::vector<uint8_t> expected;
        for (int pixel = 0; pixel < size * size; ++pixel)
            expected.insert(expected.end(), colour.begin(), colour.end());
        return expected;
    };
    constexpr std::array<uint8_t, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255};

    write("#ff0000");
    EXPECT_EQ(pixels(8), filled(8, red));
    const auto redTime = std::filesystem::last_write_time(file);
    write("#0000ff");
    // Both colours are written with the same number of characters, so with the old time restored
    // the file differs from the earlier one in content alone. Red pixels after this can only have
    // come from the kept copy.
    std::filesystem::last_write_time(file, redTime);
    EXPECT_EQ(pixels(8), filled(8, red)) << "the kept pixels are read back";
    EXPECT_EQ(pixels(4), filled(4, blue)) << "another size is drawn";

    std::filesystem::last_write_time(file, redTime + std::chrono::seconds(1));
    EXPECT_EQ(pixels(8), filled(8, blue)) << "a changed file is drawn anew";
    // Cutting each kept file in half leaves it present but incomplete, so a reader that checks
    // only for its existence would fail the next comparison.
    for (const auto& kept : std::filesystem::directory_iterator(temporary.Path() / "pictures"))
        std::filesystem::resize_file(kept.path(), std::filesystem::file_size(kept.path()) / 2);
    EXPECT_EQ(pixels(8), filled(8, blue)) << "damaged pixels are drawn anew";
    Svg::KeepRastersIn({});
    EXPECT_TRUE(Log::TakeFaults().empty());
}

// The menu's art, read back, is the picture that was drawn.
TEST(Svg, KeptArtIsTheArtDrawn)
{
    const std::filesystem::path file = Resources::FileOf("Interface/Cover/Home.svg");
    // Drawn before a folder is set, so this reference cannot come from kept pixels.
    const std::vector<uint8_t> drawn = Svg::Load(file)->Rasterise(540, 960);
    const TemporaryFolder temporary;
    Svg::KeepRastersIn(temporary.Path());
    // The first Open finds the folder empty and has to draw; the second finds what the first one
    // kept. The single file counted afterwards shows that both used the same entry.
    EXPECT_EQ(Svg::Open(file)->Rasterise(540, 960), drawn);
    EXPECT_EQ(Svg::Open(file)->Rasterise(540, 960), drawn);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temporary.Path()), {}), 1);
    Svg::KeepRastersIn({});
}

bool IsDrawingLibraryLoaded()
{
    // Linux lists here every file mapped into the current process, shared libraries included.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/librsvg") != std::string::npos)
            return true;
    }
    return false;
}

// A start that finds all its pictures kept never loads the library that draws them.
TEST(Svg, KeptPixelsAreReadWithoutLoadingTheDrawingLibrary)
{
    const TemporaryFolder temporary;
    Svg::KeepRastersIn(temporary.Path());
    const std::filesystem::path file = Resources::FileOf("Interface/Cover/Home.svg");
    // Drawing in a child process leaves the kept pixels on disk while the library is loaded in the
    // child alone. The child leaves through _exit so that it does not go on to run the parent's
    // tests or exit handlers.
    if (const pid_t earlierStart = fork(); earlierStart == 0) {
        Svg::Open(file)->Rasterise(54, 96);
        _exit(0);
    } else {
        int status = 0;
        ASSERT_EQ(waitpid(earlierStart, &status, 0), earlierStart);
    }

    const std::vector<uint8_t> kept = Svg::Open(file)->Rasterise(54, 96);
    // This needs a process in which no earlier test has drawn a picture, since a library loaded by
    // one would still be mapped.
    EXPECT_FALSE(IsDrawingLibraryLoaded());
    const std::vector<uint8_t> drawn = Svg::Load(file)->Rasterise(54, 96);
    EXPECT_TRUE(IsDrawingLibraryLoaded());
    EXPECT_EQ(kept, drawn);
    Svg::KeepRastersIn({});
    EXPECT_TRUE(Log::TakeFaults().empty());
}

} // namespace
} // namespace engine
