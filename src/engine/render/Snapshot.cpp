/*
 * Drops the alpha of the four-byte pixels, packs the rest into the 32-bit words that cairo's RGB24
 * takes, and has cairo write them as a PNG.
 */
#include "engine/render/Frame.h"

#include <cairo.h>

namespace engine {

bool Snapshot::SavePng(const std::filesystem::path& file) const
{
    std::vector<uint32_t> packed;
    packed.reserve(pixels.size() / 4);
    // Bytes 255, 128, 0 become 0xFF8000.
    for (size_t red = 0; red < pixels.size(); red += 4)
        packed.push_back(pixels[red] << 16 | pixels[red + 1] << 8 | pixels[red + 2]);

    // Cairo borrows this buffer, so `packed` must outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(packed.data()),
                                                                   CAIRO_FORMAT_RGB24, size.x, size.y, size.x * 4);
    const bool isSaved = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return isSaved;
}

} // namespace engine
