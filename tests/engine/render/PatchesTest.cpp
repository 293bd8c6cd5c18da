#include "engine/render/gl/Patches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine::gl {
namespace {

/// How many rectangles cover each cell of a grid of 4 by 4, a digit to a cell, the bottom row first.
std::string Coverage(const Patches& patches)
{
    std::string cells(16, '0');
    for (const glm::vec4& rectangle : patches.Rectangles()) {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const glm::vec2 centre = (glm::vec2(column, row) + 0.5f) / 4.0f;
                if (centre.x > rectangle.x && centre.x < rectangle.z && centre.y > rectangle.y &&
                    centre.y < rectangle.w)
                    ++cells[size_t(row * 4 + column)];
            }
        }
    }
    for (int row = 3; row > 0; --row)
        cells.insert(size_t(row * 4), " ");
    return cells;
}

// A box is widened by the reach and taken to whole cells; the rectangles cover every cell that a box reaches into,
// once, and no other.
TEST(PatchesTest, TheRectanglesCoverEachCellThatABoxReachesOnce)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<glm::vec4> boxes;
        float reach;
        const char* cells;
    };
    const Case cases[]{
        {"one cell", {{-1.0f, -1.0f, -0.5f, -0.5f}}, 0.0f, "1000 0000 0000 0000"},
        {"overlapping", {{-1.0f, -1.0f, 0.0f, 0.5f}, {-0.5f, -0.5f, 1.0f, 0.0f}}, 0.0f, "1100 1111 1100 0000"},
        {"a point, widened", {{0.0f, 0.0f, 0.0f, 0.0f}}, 0.1f, "0000 0110 0110 0000"},
        {"partly beyond the edge", {{0.6f, 0.6f, 3.0f, 3.0f}}, 0.0f, "0000 0000 0000 0001"},
        {"wholly beyond it", {{1.2f, -1.0f, 2.0f, 1.0f}}, 0.0f, "0000 0000 0000 0000"},
        {"farther beyond it than a whole number counts", {{1e10f, -1.0f, 2e10f, 1.0f}}, 0.0f, "0000 0000 0000 0000"},
        {"as far the other way", {{-2e10f, -1.0f, -1e10f, 1.0f}}, 0.0f, "0000 0000 0000 0000"},
        {"inside out", {{0.5f, 0.5f, -0.5f, -0.5f}}, 0.0f, "0000 0000 0000 0000"},
        {"not a number", {{nan, -1.0f, 1.0f, 1.0f}}, 0.0f, "0000 0000 0000 0000"},
        {"a ring",
         {{-1, -1, 1, -0.5f}, {-1, 0.5f, 1, 1}, {-1, -1, -0.5f, 1}, {0.5f, -1, 1, 1}},
         0.0f,
         "1111 1001 1001 1111"},
    };
    for (const Case& test : cases) {
        const Patches patches = Patches::Round(test.boxes, glm::vec2(test.reach), glm::vec2(0.25f));
        EXPECT_EQ(Coverage(patches), test.cells) << test.what;
        EXPECT_EQ(patches.IsEmpty(), std::string(test.cells).find('1') == std::string::npos) << test.what;
    }
}

// Cells finer than is worth it are taken coarser, and still reach the far edges.
TEST(PatchesTest, AFinerGridThanIsWorthItStillReachesThePicturesFarEdges)
{
    const glm::vec4 corner(0.6f, 0.6f, 1.0f, 1.0f);
    EXPECT_EQ(Coverage(Patches::Round({&corner, 1}, glm::vec2(0.0f), glm::vec2(0.0001f))), "0000 0000 0000 0001");
}

TEST(PatchesTest, WhatCoversThePictureIsOneWholeRectangleEvenWhereCellsOverhangIt)
{
    const glm::vec4 everywhere(-1.0f, -1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(Patches::Round({&everywhere, 1}, glm::vec2(0.0f), glm::vec2(0.3f)).IsWhole());
    EXPECT_TRUE(Patches().IsWhole());
    const glm::vec4 most(-1.0f, -1.0f, 1.0f, 0.2f);
    EXPECT_FALSE(Patches::Round({&most, 1}, glm::vec2(0.0f), glm::vec2(0.3f)).IsWhole());
}

} // namespace
} // namespace engine::gl
