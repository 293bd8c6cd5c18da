/*
 * Draws voxels from pictures made of rows of letters. Map lays a picture in a plane and gives each
 * letter a span of depth, while Lathe turns a profile about an axis. Both read their words first,
 * then take the rows, look at them through a Picture that is blank beyond its edges, and pass the
 * cells to Put, which adds the brush's offset and mirrors them.
 */
#include "engine/render/voxel/VoxelParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char blank = '.';

/// One block of a map's rows, as a picture whose (0, 0) is at the bottom left.
struct Picture {
    // Not a copy, so the rows must outlive the picture. Initialising with braces keeps a temporary
    // alive for as long as the picture itself.
    const std::vector<VoxelStatement::Row>& rows;
    std::size_t block = 0;
    /// The picture carries on as its own reflection beyond its first column, or its bottom row.
    glm::bvec2 reflects{false};

    char At(glm::ivec2 place) const
    {
        // Without reflection, -1 turns into a huge unsigned number, which the range checks below
        // treat as blank.
        const auto column = static_cast<std::size_t>(reflects.x ? std::abs(place.x) : place.x);
        const auto line = static_cast<std::size_t>(reflects.y ? std::abs(place.y) : place.y);
        if (line >= rows.size())
            return blank;
        const VoxelStatement::Row& row = rows[rows.size() - 1 - line];
        return block < row.size() && column < row[block].size() ? row[block][column] : blank;
    }

    glm::ivec2 Size() const
    {
        // The longest row sets the width; At fills up the shorter ones with blanks. A block that
        // no row has gives 0, which ends the loop in Map.
        std::size_t width = 0;
        for (const VoxelStatement::Row& row : rows)
            width = std::max(width, block < row.size() ? row[block].size() : 0);
        return {width, rows.size()};
    }

    template <class Visit>
    void ForEachLetter(Visit visit) const
    {
        const glm::ivec2 size = Size();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (const char letter = At({x, y}); letter != blank)
                    visit(glm::ivec2(x, y), letter);
    }

    /// How far a place swells when the picture is blown up like a cushion: 0 at its edge, `most` well inside.
    int Swelling(glm::ivec2 place, int most) const
    {
        // Searching one cell further than the swelling is enough: a blank beyond that changes
        // nothing.
        const int reach = most + 1;
        auto nearest = static_cast<float>(reach);
        for (int y = -reach; y <= reach; ++y)
            for (int x = -reach; x <= reach; ++x)
                if (At(place + glm::ivec2(x, y)) == blank)
                    nearest = std::min(nearest, glm::length(glm::vec2(x, y)));
        const auto radius = static_cast<float>(most);
        const float fromCrest = static_cast<float>(reach) - nearest;
        // Follows a quarter circle. With a most of 3, letters 1, 2 and 3 cells from a blank swell
        // by 0, 2 and 3; the last is 2.83 and needs the extra 0.25 to get there. The place must
        // hold a letter, or the root would be of a negative number.
        return static_cast<int>(std::sqrt(radius * radius - fromCrest * fromCrest) + 0.25f);
    }
};

/// What the words after a map's place say about its thickness.
struct Thickness {
    int depth = 1;
    int swelling = 0;
    bool isTwoSided = false;
    bool isLayered = false;
    std::map<char, int> relief;

    explicit Thickness(VoxelStatement& statement)
    {
        while (!statement.AtEnd()) {
            if (statement.Accept("depth")) {
                depth = statement.Integer();
            } else if (statement.Accept("round")) {
                swelling = static_cast<int>(statement.PositiveNumber());
            } else if (statement.Accept("both")) {
                isTwoSided = true;
            } else if (statement.Accept("layers")) {
                isLayered = true;
            } else {
                const auto [letter, steps] = statement.Assignment();
                relief[letter] = static_cast<int>(statement.ToNumber(steps));
            }
        }
    }

    /// The lowest and the highest level that a place of the picture fills.
    std::pair<int, int> Span(const VoxelStatement& statement, const Picture& picture, glm::ivec2 place) const
    {
        // Blocks are stacked and the other settings, apart from depth, are ignored: with a depth
        // of 2, block 1 fills levels 2 to 3.
        if (isLayered)
            return {picture.block * depth, (picture.block + 1) * depth - 1};

        // The second block holds heights, place for place. A blank there falls back to the depth,
        // and a 0 gives a top of -1, which leaves the place empty unless swelling or relief raises
        // it.
        const char digit = Picture{picture.rows, 1}.At(place);
        const std::size_t height = std::string_view("0123456789abcdefghijklmnopqrstuvwxyz").find(digit);
        if (digit != blank && height == std::string_view::npos)
            statement.Fail(fmt::format("'{}' is not a height", digit));
        const int swell = picture.Swelling(place, swelling);
        const int top = (digit == blank ? depth : static_cast<int>(height)) - 1 + swell;
        const auto raised = relief.find(picture.At(place));
        // Two-sided with a depth of 3 runs from -2 to 2. Relief moves the upper end only, and a
        // negative one can empty the span.
        return {isTwoSided ? -top : -swell, top + (raised == relief.end() ? 0 : raised->second)};
    }
};

} // namespace

void VoxelParser::Map(VoxelStatement& statement, View view)
{
    const glm::ivec3 corner = statement.NextIsNumber() ? statement.Cell() : glm::ivec3(0);
    const Thickness thickness(statement);
    // When the picture starts on the mirror's plane, its first column or row is a seam and not an
    // edge. Reflecting it there keeps a rounded shape from sinking along the middle.
    const auto reflects = [&](int axis) { return mirror[axis] && corner[axis] == 0; };

    // Without layers the loop stops after block 0, as block 1 then holds heights and not colours.
    for (Picture picture{statement.TakeRows(), 0, {reflects(view.across), reflects(view.up)}};
         picture.Size().x > 0 && (picture.block == 0 || thickness.isLayered); ++picture.block)
        picture.ForEachLetter([&](glm::ivec2 place, char letter) {
            const Voxel voxel = ColorOf(statement, letter);
            const auto [lowest, highest] = thickness.Span(statement, picture, place);
            glm::ivec3 step(0);
            step[view.across] = place.x;
            step[view.up] = place.y;
            for (step[view.depth] = lowest; step[view.depth] <= highest; ++step[view.depth])
                Put(corner + step, voxel);
        });
}

void VoxelParser::Lathe(VoxelStatement& statement)
{
    const int axis = statement.Axis();
    const glm::ivec3 base = statement.Cell();
    const Picture profile{statement.TakeRows()};
    CellBox box{glm::ivec3(-profile.Size().x), glm::ivec3(profile.Size().x)};
    box.min[axis] = 0;
    box.max[axis] = profile.Size().y - 1;
    box.ForEach([&](glm::ivec3 step) {
        // Column 0 is the axis itself, and distances round to the nearest column: a step of (2, 1)
        // is 2.24 away and reads column 2, while (2, 2) is 2.83 away and reads column 3.
        const double radius = std::hypot(step[(axis + 1) % 3], step[(axis + 2) % 3]);
        if (const char letter = profile.At({std::lround(radius), step[axis]}); letter != blank)
            Put(base + step, ColorOf(statement, letter));
    });
}

} // namespace engine
