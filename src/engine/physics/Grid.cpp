#include "engine/physics/Grid.h"

#include <algorithm>
#include <numeric>

namespace engine {

void Grid::Build(std::span<const Extent> boxes)
{
    const auto forEachCell = [&](auto visit) {
        for (int index = 0; index < std::ssize(boxes); ++index) {
            const glm::ivec2 first = CellOf(boxes[index].min), last = CellOf(boxes[index].max);
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    visit(row * side + column,
                          Entry{boxes[index], index, static_cast<int16_t>(column), row == first.y, column == first.x});
                }
            }
        }
    };

    // Counting leaves each cell's end in `starts`; filling the cell from the back brings that down to its start.
    std::ranges::fill(starts, 0);
    forEachCell([this](int cell, const Entry&) { ++starts[cell]; });
    std::partial_sum(std::begin(starts), std::end(starts), std::begin(starts));
    entries.resize(starts[std::size(starts) - 1]);
    forEachCell([this](int cell, const Entry& entry) { entries[--starts[cell]] = entry; });
}

} // namespace engine
