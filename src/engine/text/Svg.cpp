#include "engine/text/Svg.h"

#include "engine/base/Log.h"

#include <librsvg/rsvg.h>

namespace engine {

struct Svg::Document {
    RsvgHandle* handle = nullptr;

    ~Document() { g_clear_object(&handle); }
};

Svg::Svg() : document(std::make_unique<Document>()) {}

Svg::~Svg() = default;

std::unique_ptr<Svg> Svg::Load(const std::filesystem::path& file)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        Log::Fault("{}: {}", file.string(), error->message);
        g_error_free(error);
        return nullptr;
    }
    std::unique_ptr<Svg> svg(new Svg);
    svg->document->handle = handle;

    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0) {
        Log::Fault("{}: the picture has no viewBox", file.string());
        return nullptr;
    }
    svg->size = glm::vec2(box.width, box.height);
    return svg;
}

std::vector<std::uint8_t> Svg::Rasterise(int width, int height) const
{
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, double(width) / size.x, double(height) / size.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    rsvg_handle_render_document(document->handle, context, &viewport, nullptr);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    // Cairo's pixels lie in memory as blue, green, red, alpha.
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::swap(pixels[i], pixels[i + 2]);
    return pixels;
}

} // namespace engine
