#include "engine/text/Svg.h"

#include "engine/base/Log.h"

#include <librsvg/rsvg.h>

#include <array>
#include <charconv>
#include <fstream>

namespace engine {
namespace {

/// Enough for the root element of any picture that we draw.
constexpr size_t headBytes = 1024;

bool IsSeparator(char character)
{
    return character == ' ' || character == '\n' || character == '\t' || character == '\r';
}

} // namespace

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

std::optional<glm::vec2> Svg::MeasureFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string head(headBytes, '\0');
    stream.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(stream.gcount()));
    const size_t root = head.find("<svg");
    const size_t rootEnd = head.find('>', root);
    if (root == std::string::npos || rootEnd == std::string::npos)
        return std::nullopt;
    const std::string_view tag = std::string_view(head).substr(root, rootEnd - root);
    constexpr std::string_view name = "viewBox=";
    const size_t attribute = tag.find(name);
    if (attribute == std::string_view::npos || attribute + name.size() + 1 >= tag.size() ||
        !IsSeparator(tag[attribute - 1]))
        return std::nullopt;
    std::string_view numbers = tag.substr(attribute + name.size() + 1);
    numbers = numbers.substr(0, numbers.find(tag[attribute + name.size()]));

    std::array<float, 4> box{};
    for (float& number : box) {
        while (!numbers.empty() && (IsSeparator(numbers.front()) || numbers.front() == ','))
            numbers.remove_prefix(1);
        const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + numbers.size(), number);
        if (error != std::errc())
            return std::nullopt;
        numbers.remove_prefix(size_t(end - numbers.data()));
    }
    if (box[2] <= 0 || box[3] <= 0)
        return std::nullopt;
    return glm::vec2(box[2], box[3]);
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
