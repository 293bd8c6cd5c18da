/*
 * Packs labelled pictures onto pages and saves each page as a PNG through cairo. Add just reserves
 * a place and keeps the frames; the drawing waits for FinishPage, which Add calls when a page is
 * full and the caller must call once more for the last page. `cursor` is where the next entry goes
 * and `extent` how far the page is filled, and both return to zero once a page is saved.
 */
#include "gallery/ContactSheet.h"

#include <cairo.h>

namespace gallery {
namespace {

constexpr glm::ivec2 largestPage(1660, 1400);
constexpr int gap = 6;
constexpr int labelHeight = 20;
constexpr double labelSize = 13;

void Paste(cairo_surface_t* page, const engine::Snapshot& picture, glm::ivec2 corner)
{
    // Cairo must be flushed before its pixels are written directly and told of the change
    // afterwards, or it may work from stale contents.
    cairo_surface_flush(page);
    const uint8_t* pixel = picture.pixels.data();
    for (int y = 0; y < picture.size.y; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page) +
                                                ptrdiff_t(corner.y + y) * cairo_image_surface_get_stride(page));
        for (int x = 0; x < picture.size.x; ++x, pixel += 4)
            row[corner.x + x] = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    cairo_surface_mark_dirty(page);
}

void WriteLabel(cairo_surface_t* page, const std::string& label, glm::ivec2 corner, int width)
{
    cairo_t* pen = cairo_create(page);
    cairo_select_font_face(pen, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, labelSize);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, label.c_str(), &extents);
    cairo_set_source_rgb(pen, 0.85, 0.92, 1);
    cairo_translate(pen, corner.x, corner.y + labelSize + 2);
    // A label wider than its pictures is squeezed in width alone: 400 pixels over 200 are drawn at
    // half width.
    cairo_scale(pen, std::min(1.0, width / extents.x_advance), 1);
    cairo_show_text(pen, label.c_str());
    cairo_destroy(pen);
}

} // namespace

void ContactSheet::Add(std::string label, std::vector<engine::Snapshot> frames)
{
    // `frames` must not be empty. Four frames of 200 by 200 take 806 by 226, so two such entries
    // fill a row of 1660 and six rows a page of 1400.
    const glm::ivec2 size = frames.front().size * glm::ivec2(frames.size(), 1) + glm::ivec2(gap, labelHeight + gap);
    if (cursor.x + size.x > largestPage.x)
        cursor = {0, extent.y};
    if (cursor.y + size.y > largestPage.y)
        FinishPage();
    entries.push_back({std::move(label), std::move(frames), cursor + gap});
    extent = glm::max(extent, cursor + size);
    cursor.x += size.x;
}

void ContactSheet::FinishPage()
{
    if (entries.empty())
        return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, extent.x + gap, extent.y + gap);
    for (const Entry& entry : entries) {
        glm::ivec2 corner = entry.corner + glm::ivec2(0, labelHeight);
        for (const engine::Snapshot& frame : entry.frames) {
            Paste(surface, frame, corner);
            corner.x += frame.size.x;
        }
        WriteLabel(surface, entry.label, entry.corner, corner.x - entry.corner.x);
    }

    const std::string file = page == 1 ? stem.string() + ".png" : fmt::format("{}-{}.png", stem.string(), page);
    const bool isSaved = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    // Freed before the result is looked at, since the throw would leak it.
    cairo_surface_destroy(surface);
    if (!isSaved)
        throw std::runtime_error("cannot write " + file);
    fmt::print("{}\n", file);

    entries.clear();
    cursor = extent = {0, 0};
    ++page;
}

} // namespace gallery
