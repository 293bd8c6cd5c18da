#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// An upright box in the world.
struct Extent {
    glm::vec3 min{0};
    glm::vec3 max{0};

    bool Overlaps(const Extent& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Finds the boxes that overlap a given one. It divides the stage into cells; whatever lies beyond falls into the
/// cells at the edge, so it is right everywhere and quick where the action is.
class Grid {
public:
    /// The boxes must be finite, and stay as they are while the grid is in use.
    void Build(std::span<const Extent> boxes);

    /// Calls `visit` once with the index of each box that overlaps `area`.
    template <class Visit>
    void ForEachOverlap(const Extent& area, Visit visit) const
    {
        const glm::ivec2 first = CellOf(area.min), last = CellOf(area.max);
        for (int row = first.y; row <= last.y; ++row) {
            for (int i = starts[row * side + first.x]; i < starts[row * side + last.x + 1]; ++i) {
                const Entry& entry = entries[i];
                // A box lies in several cells: only the first that it shares with the area counts.
                if (entry.box.Overlaps(area) && (entry.isFirstRow || row == first.y) &&
                    (entry.isFirstColumn || entry.column == first.x))
                    visit(entry.index);
            }
        }
    }

private:
    static constexpr int side = 48;
    /// The cells on either side of the middle.
    static constexpr float halfSide = side / 2.0f;
    static constexpr float cellSize = 1;

    struct Entry {
        Extent box;
        int index;
        int16_t column;
        bool isFirstRow, isFirstColumn;
    };

    static int CellOf(float coordinate)
    {
        return static_cast<int>(glm::clamp(coordinate / cellSize + halfSide, 0.0f, side - 1.0f));
    }
    static glm::ivec2 CellOf(glm::vec3 point) { return {CellOf(point.x), CellOf(point.z)}; }

    std::vector<Entry> entries; ///< Cell after cell, row by row.
    int starts[side * side + 1] = {};
};

} // namespace engine
