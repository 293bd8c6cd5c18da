#include "engine/render/gl/Patches.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

/// Along each side: more cells than that gives no gain.
constexpr int maxCells = 256;

} // namespace

Patches::Patches() : rectangles{{0.0f, 0.0f, 1.0f, 1.0f}} {}

bool Patches::IsWhole() const
{
    return rectangles.size() == 1 && rectangles.front() == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
}

Patches Patches::Round(std::span<const glm::vec4> boxes, glm::vec2 reach, glm::vec2 cell)
{
    // A finer grid is taken coarser, so that its cells still reach the far edges.
    const glm::vec2 cellsPerShare = glm::min(1.0f / cell, float(maxCells));
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(cellsPerShare)), 1);
    std::vector<char> marked(size_t(cells.x) * size_t(cells.y), 0);
    for (const glm::vec4& box : boxes) {
        const glm::vec2 low = (glm::vec2(box.x, box.y) * 0.5f + 0.5f - reach) * cellsPerShare;
        const glm::vec2 high = (glm::vec2(box.z, box.w) * 0.5f + 0.5f + reach) * cellsPerShare;
        // Also a box that is not a number, or is turned inside out, reaches nowhere.
        if (!(low.x < high.x && low.y < high.y))
            continue;
        // Kept on the grid before they become whole numbers, which a box far beyond it would overflow.
        const glm::ivec2 first(glm::floor(glm::clamp(low, glm::vec2(0.0f), glm::vec2(cells))));
        const glm::ivec2 end(glm::ceil(glm::clamp(high, glm::vec2(0.0f), glm::vec2(cells))));
        for (int row = first.y; row < end.y; ++row)
            std::fill_n(marked.begin() + ptrdiff_t(row * cells.x + first.x), std::max(end.x - first.x, 0), 1);
    }

    // A run of marked cells in a row grows a rectangle that the row below left open with the same run.
    struct Open {
        int first;
        int end;
        int firstRow;
    };
    Patches patches;
    patches.rectangles.clear();
    std::vector<Open> open;
    std::vector<Open> next;
    const auto close = [&](const Open& run, int endRow) {
        const glm::vec2 low = glm::vec2(run.first, run.firstRow) / cellsPerShare;
        const glm::vec2 high = glm::min(glm::vec2(run.end, endRow) / cellsPerShare, 1.0f);
        patches.rectangles.emplace_back(low, high);
    };
    for (int row = 0; row <= cells.y; ++row) {
        next.clear();
        for (int column = 0; row < cells.y && column < cells.x;) {
            if (!marked[size_t(row * cells.x + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < cells.x && marked[size_t(row * cells.x + column)])
                ++column;
            const auto below =
                std::ranges::find_if(open, [&](const Open& run) { return run.first == first && run.end == column; });
            next.push_back({first, column, below != open.end() ? below->firstRow : row});
        }
        for (const Open& run : open) {
            if (std::ranges::none_of(next, [&](const Open& kept) {
                    return kept.first == run.first && kept.end == run.end && kept.firstRow == run.firstRow;
                }))
                close(run, row);
        }
        std::swap(open, next);
    }
    return patches;
}

} // namespace engine::gl
