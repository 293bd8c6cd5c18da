/*
 * Checks that a linked program can be kept in a folder and taken up again by a later one with the
 * same sources and defines, and that a kept file with spoilt bytes leads to a fresh compile. The
 * tests draw a small picture with a program and compare the pixels read back, which shows a kept
 * program to work like a compiled one. Linking waits for the first use or for a turn in the queue,
 * so counts of kept files depend on what has been drawn before.
 */
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"
#include "platform/headless/OffscreenContext.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace engine::gl {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// view without a vertex buffer.
constexpr std::string_view vertexSource = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";
// SHADE comes from the defines given to Program. It scales blue alone, so that channel is all that
// differs between the pictures for 1.0 and 0.0.
constexpr std::string_view fragmentSource = R"(
uniform vec4 tint;
out vec4 color;
void main() { color = tint * vec4(fract(gl_FragCoord.xy / 7.0), SHADE, 1.0); })";

class ProgramTest : public EngineTest {
protected:
    ProgramTest()
    {
        RequireOffscreenContext();
        Program::KeepBinariesIn(folder);
    }

    ~ProgramTest() override
    {
        // The setting is static and outlives the fixture, so it is turned away from the folder
        // before the folder goes.
        Program::KeepBinariesIn({});
        std::filesystem::remove_all(folder);
    }

    std::vector<uint8_t> Drawn(const Program& program)
    {
        const Target target = surface.Prepare({16, 8});
        target.Clear({0, 0, 0, 1});
        program.Use();
        // glUniform4f acts on the program in use, so this has to follow Use.
        glUniform4f(program.Uniform("tint"), 1, 0.5f, 0.25f, 1);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::vector<uint8_t> pixels(size_t(target.size.x * target.size.y) * 4);
        glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::vector<std::filesystem::path> Kept() const
    {
        std::vector<std::filesystem::path> files;
        // directory_iterator throws on a missing folder, and none need exist before the first
        // program is kept.
        if (!std::filesystem::exists(folder))
            return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
        return files;
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const std::filesystem::path folder = testing::TempDir() + "programs" + std::to_string(getpid());
    Surface surface;
};

TEST_F(ProgramTest, AKeptProgramDrawsAsTheCompiledOneAndADamagedOneIsCompiledAgain)
{
    const Program compiled(vertexSource, fragmentSource, "#define SHADE 1.0");
    EXPECT_FALSE(compiled.WasKept());
    const std::vector<uint8_t> picture = Drawn(compiled);
    ASSERT_EQ(Kept().size(), 1);

    const Program kept(vertexSource, fragmentSource, "#define SHADE 1.0");
    EXPECT_TRUE(kept.WasKept());
    EXPECT_EQ(Drawn(kept), picture);

    // Other defines make another program, kept apart.
    const Program other(vertexSource, fragmentSource, "#define SHADE 0.0");
    EXPECT_FALSE(other.WasKept());
    EXPECT_NE(Drawn(other), picture);
    ASSERT_EQ(Kept().size(), 2);

    for (const std::filesystem::path& file : Kept()) {
        const auto size = std::filesystem::file_size(file);
        // Cutting 16 bytes and adding 16 others keeps the file's length, so the length cannot give
        // the damage away.
        std::filesystem::resize_file(file, size - 16);
        std::ofstream(file, std::ios::binary | std::ios::app) << std::string(16, 'x');
    }
    const Program mended(vertexSource, fragmentSource, "#define SHADE 1.0");
    EXPECT_FALSE(mended.WasKept());
    EXPECT_EQ(Drawn(mended), picture);
    // The fresh compile must also have replaced the damaged file, or this one would be compiled
    // too.
    EXPECT_TRUE(Program(vertexSource, fragmentSource, "#define SHADE 1.0").WasKept());
}

// A picture waits only for the programs that it draws with: the others are linked later, one at a time.
TEST_F(ProgramTest, AProgramIsLinkedWhenFirstUsedOrWithTheOthersThatWait)
{
    const Program first(vertexSource, fragmentSource, "#define SHADE 1.0");
    const Program second(vertexSource, fragmentSource, "#define SHADE 0.0");
    EXPECT_TRUE(Kept().empty());
    const std::vector<uint8_t> picture = Drawn(first);
    EXPECT_EQ(Kept().size(), 1);
    // Runs until nothing waits. It links the second program, which has drawn nothing yet, and so
    // puts its file in the folder for the check below.
    while (Program::LinkNextWaiting()) {
    }
    EXPECT_TRUE(Program(vertexSource, fragmentSource, "#define SHADE 0.0").WasKept());
    EXPECT_EQ(Drawn(first), picture);
    EXPECT_NE(Drawn(second), picture);
}

} // namespace
} // namespace engine::gl
