/*
 * Feeds model texts held in memory through the parser and the loader, and checks the voxels, error
 * messages, meshes, covers and moving parts that come out. Files stands in for the disk and puts a
 * palette line before the text of the model under test. Voxels stops after parsing and lists the
 * solid cells, which lets a drawing command be compared with plain boxes; the other tests go
 * through VoxelModel::Load. The last test loads the game's own models from the resources instead.
 */
#include "engine/render/voxel/VoxelModel.h"
#include "engine/content/Resources.h"
#include "engine/render/voxel/VoxelParser.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

VoxelModel::Reader Files(const std::string& text)
{
    const std::map<std::string, std::string> files{{"Test", "use Palette\n" + text},
                                                   {"Palette", "color R=ff0000 B=0000ff\nglow G=00ff00"},
                                                   {"Stick", "color S=ffffff\nbox S 0 0 0 0 0 2"}};
    // The map is captured by copy because the reader is used after this function has returned.
    return [files](const std::string& name) {
        return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
    };
}

// Takes the first part alone. The list follows the order in which the grid is walked, so equal
// lists mean the same cells with the same colours and kinds.
std::vector<std::array<int, 7>> Voxels(const std::string& text)
{
    std::vector<std::array<int, 7>> voxels;
    VoxelParser::Parse("Test", Files(text)).parts[0].grid.ForEachSolid([&](glm::ivec3 cell, Voxel voxel) {
        voxels.push_back({cell.x, cell.y, cell.z, voxel.color.r, voxel.color.g, voxel.color.b, int(voxel.kind)});
    });
    return voxels;
}

TEST(VoxelModel, CommandsBuildTheSameAsPlainBoxes)
{
    // Two of these traced. In the first, the bottom row RR lies at z 0 on x 0 and 1, and the
    // mirror adds x -1; B is one row up, at z 1. In the second, the digits 31 are heights from y
    // 1: R fills y 1 to 3, and B gets its 1 and one more from B=1, so y 1 to 2.
    const std::pair<const char*, const char*> cases[]{
        {"mirror x\ntop\n B\n RR", "box R -1 0 0 1 0 0\nbox B 0 0 1"},
        {"top 5 1 0 B=1\n RB 31", "box R 5 1 0 5 3 0\nbox B 6 1 0 6 2 0"},
        {"top layers\n RR .B", "box R 0 0 0 1 0 0\nbox B 1 1 0"},
        {"mirror x\ntop round 1\n RR\n RR\n RR", "box R -1 0 0 1 0 2\nbox R 0 -1 1 0 1 1"},
        {"front depth 2\n B\n R", "box R 0 0 0 0 0 1\nbox B 0 1 0 0 1 1"},
        {"side depth 2 both\n RB", "box R -1 0 0 1 0 0\nbox B -1 0 1 1 0 1"},
        {"lathe y 0 0 0\n B\n RR", "box R -1 0 -1 1 0 1\nbox B 0 1 0"},
        {"cone R z 0 0 0 1 -2 square", "box R -1 -1 0 1 1 0\nbox R 0 0 -1"},
        {"repeat 2 30 0 0 repeat 2 0 0 -1 box R 0 0 0", "box R 0 0 -1 0 0 0\nbox R 30 0 -1 30 0 0"},
        {"line R 0 0 0 0 2 0 0\nbox _ 1 0 0\npaint ball G 2 0 0 1", "box R 0 0 0\nbox G 2 0 0"},
        {"terrain 5 1 0 1 0 3 7\n R 0 2\n B 2 9", "box R 4 1 0 6 2 0"},
        {"box B 0 0 0\nterrain 0 0 0 4 4 3 7 island\n R 2 1", "box B 0 0 0"},
        {"stamp Stick 1 0 0 turn 1 S=B", "box B 1 0 0 3 0 0"}};
    for (const auto& [text, boxes] : cases)
        EXPECT_EQ(Voxels(text), Voxels(boxes)) << text;
}

TEST(VoxelModel, ErrorsNameFileAndLine)
{
    const std::pair<const char*, const char*> cases[]{
        {"\n# note\nblob", "Test.model:4: unknown command 'blob'"},
        {"top\n RX", "Test.model:2: the palette has no colour 'X'"},
        {"box R 0 0", "Test.model:2: the line ends too soon"},
        {"ball R 0 0 0 9999", "Test.model:2: expected a number"},
        {"color A=12345g", "Test.model:2: expected six hex digits"},
        {"size 1\n RR", "Test.model:2: this command takes no indented rows"},
        {"stamp Lost 0 0 0", "Test.model:2: there is no model 'Lost'"},
        {"stamp Test 0 0 0", "contains itself"},
        {"size 1", "has no voxels"}};
    for (const auto& [text, message] : cases) {
        const VoxelModel::Reader files = Files(text);
        EXPECT_THAT([&] { VoxelModel::Load("Test", files); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST(VoxelModel, MeshIsClosedAndWoundOutwards)
{
    // With a voxel size of 1 a voxel has a volume of 1, so the volume can be compared with a
    // count. The second ball carves a hollow into the first, which adds inward corners.
    const std::string text = "voxel 1\nball R 0 0 0 4\nball _ 2 2 0 2\nspeckle G R 0.3";
    const VoxelMesh mesh = VoxelModel::Load("Test", Files(text)).parts[0].mesh;
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        // The signed volume of the tetrahedron between the origin and this triangle. The sum is
        // the volume of the body if the surface is closed and wound outwards; a missing face or
        // one wound the wrong way would throw it off.
        volume += glm::dot(corner(0).position, glm::cross(corner(1).position, corner(2).position)) / 6;
        // Triangles that face down stand together at the end of the indices, from undersideStart
        // on.
        EXPECT_EQ(corner(0).normal.y < 0, i >= mesh.undersideStart);
    }
    EXPECT_NEAR(volume, Voxels(text).size(), 0.01);
}

TEST(VoxelModel, FacesMergeAndOnlyCrowdedCornersDarken)
{
    // Six sides of two triangles with three indices each make 36, however many voxels a side
    // spans.
    EXPECT_EQ(VoxelModel::Load("Test", Files("box R 0 0 0 9 4 6")).parts[0].mesh.indices.size(), 36u);

    const VoxelModel step = VoxelModel::Load("Test", Files("voxel 1\norigin 0 0 0\nbox R 0 0 0 4 0 0\nbox R 0 1 0"));
    // Voxels are centred on whole numbers, so the floor's top is at y 0.5 and the step's wall at x
    // 0.5. Where they meet, the corners of upward faces darken; the top of the step and the far
    // end of the floor stay at 255.
    for (const VoxelVertex& vertex : step.parts[0].mesh.vertices)
        EXPECT_TRUE(vertex.normal.y != 1 ||
                    (vertex.color.r < 255) == (vertex.position.x == 0.5f && vertex.position.y == 0.5f));
}

TEST(VoxelModel, TheCoverIsTheHighestLayerThatFillsTheWholeFootprint)
{
    struct Case {
        const char* text;
        std::optional<std::array<float, 5>> cover;
    };
    // The numbers are low x, low z, high x, high z and height, half a voxel beyond the outermost
    // centres. In the third case voxels of 0.5 on x -2 to 1 reach from -2.5 * 0.5 = -1.25 to 1.5 *
    // 0.5 = 0.75, and the top of layer 3 is at 3.5 * 0.5 = 1.75. In the second, the lone B above
    // does not fill the footprint, so layer 1 counts.
    const Case cases[]{
        {"box R 0 0 0 3 0 2", std::array{-0.5f, -0.5f, 3.5f, 2.5f, 0.5f}},
        {"box R 0 0 0 3 1 2\nbox B 1 2 1", std::array{-0.5f, -0.5f, 3.5f, 2.5f, 1.5f}},
        {"voxel 0.5\nbox R -2 3 0 1 3 0", std::array{-1.25f, -0.25f, 0.75f, 0.25f, 1.75f}},
        {"box R 0 0 0 3 1 2\nbox _ 1 0 1 1 1 1", std::nullopt},
        {"box R 0 0 0 3 0 0\nbox R 0 0 2 3 0 2", std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<VoxelCover> cover =
            VoxelModel::Load("Test", Files(std::string("voxel 1\norigin 0 0 0\n") + test.text)).parts[0].mesh.cover;
        ASSERT_EQ(cover.has_value(), test.cover.has_value()) << test.text;
        if (cover) {
            const auto& [lowX, lowZ, highX, highZ, height] = *test.cover;
            EXPECT_EQ(cover->low, glm::vec2(lowX, lowZ)) << test.text;
            EXPECT_EQ(cover->high, glm::vec2(highX, highZ)) << test.text;
            EXPECT_EQ(cover->height, height) << test.text;
        }
    }
}

TEST(VoxelModel, PairsAreSizedWithTheModelAndMoveAsMirrorImages)
{
    const VoxelModel model =
        VoxelModel::Load("Test", Files("size 3.5\nbox R 0 0 0\npair wing 1 0 0 swing z 90 1\nbox B 1 0 0 3 0 0"));
    // The mirrored wing counts towards the size: x runs from -3 to 3, which is 7 voxels, and 3.5 /
    // 7 makes each 0.5 wide.
    EXPECT_EQ(model.max, glm::vec3(1.75f, 0.25f, 0.25f));
    ASSERT_EQ(model.parts.size(), 3u);
    EXPECT_EQ(model.parts[2].name, "wingLeft");
    // A quarter of the way through a swing of period 1 the wing stands at its full 90 degrees. Its
    // point (1, 0, 0) turns to (0, 1, 0), and the joint at x 0.5 carries it to (0.5, 1, 0). The
    // left wing turns the other way.
    const glm::vec3 rightTip = model.parts[1].PoseAt(0.25f) * glm::vec4(1, 0, 0, 1);
    const glm::vec3 leftTip = model.parts[2].PoseAt(0.25f) * glm::vec4(-1, 0, 0, 1);
    EXPECT_LT(glm::distance(rightTip, {0.5f, 1, 0}), 1e-5f);
    EXPECT_LT(glm::distance(leftTip, {-0.5f, 1, 0}), 1e-5f);
}

TEST(VoxelModel, EveryModelOfTheGameLoads)
{
    const std::string folder = "Models/";
    const auto read = [&](const std::string& name) { return Resources::Read(folder + name + VoxelModel::extension); };
    const std::vector<std::string> paths = Resources::List("Models", VoxelModel::extension);
    // Without this the loop would pass on an empty list and prove nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Palettes and parts are skipped by the start of their names, so the folder is cut off the
        // path first; read puts it back.
        const std::string name = path.substr(folder.size());
        if (name.starts_with("Palettes/") || name.starts_with("Parts/"))
            continue;
        EXPECT_NO_THROW(VoxelModel::Load(name, read));
    }
}

} // namespace
} // namespace engine
