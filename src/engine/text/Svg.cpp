/*
 * Draws SVG files to RGBA pixels and keeps the results on disk. Load parses a picture at once,
 * while Open only reads its viewBox from the head of the file and leaves parsing to the first
 * Rasterise that finds no kept pixels. Rasterise tries the kept file, then Parse and Draw, and
 * finally stores what it drew. The folder for kept pixels is shared by all pictures; until
 * KeepRastersIn names one, nothing is read from or written to disk.
 */
#include "engine/text/Svg.h"

#include "engine/base/Log.h"
#include "engine/storage/CacheFile.h"

#include <librsvg/rsvg.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <array>
#include <charconv>
#include <fstream>

namespace engine {
namespace {

/// Enough for the root element of any picture that we draw.
constexpr size_t headBytes = 1024;

// Serves both to find where an attribute starts and to split the numbers of a viewBox; the comma
// counts only in the second case and is handled there.
bool IsSeparator(char character)
{
    return character == ' ' || character == '\n' || character == '\t' || character == '\r';
}

/// Past this, the kept pixels are all thrown away before more are kept: they are made again as they are wanted.
constexpr std::uintmax_t mostKeptBytes = std::uintmax_t{64} << 20;

// Empty means that no pixels are kept.
std::filesystem::path rasterFolder;
bool isRasterFolderWeighed = false;

/// The vector picture library, with what it brings, takes about 10 ms to load: it is loaded when a picture is first
/// drawn, which a start whose pictures are all kept never does.
struct VectorLibrary {
    // decltype takes only the signature from the header, so naming the function here does not call
    // for linking the library.
    decltype(&rsvg_handle_new_from_file) newFromFile = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
};

// The pointers are either all set or all null, so testing one of them is enough. Loading is tried
// once; a failure is remembered and logged only that time. The library is never closed, because
// the pointers lead into it.
const VectorLibrary& Library()
{
    static const VectorLibrary library = [] {
        void* handle = dlopen(VECTOR_PICTURE_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            Log::Fault("no picture can be drawn: {}", dlerror());
            return VectorLibrary{};
        }
        // The type is deduced from the member passed in, so each address is cast to the signature
        // of its own member.
        const auto find = [handle]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(handle, name));
        };
        VectorLibrary found;
        find(found.newFromFile, "rsvg_handle_new_from_file");
        find(found.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
        find(found.renderDocument, "rsvg_handle_render_document");
        if (!found.newFromFile || !found.intrinsicDimensions || !found.renderDocument) {
            Log::Fault("no picture can be drawn: {} lacks a function", VECTOR_PICTURE_LIBRARY);
            return VectorLibrary{};
        }
        return found;
    }();
    return library;
}

/// Names a picture's file as it is now, at one size, drawn by the library file as it is now: pixels kept under another
/// name are stale.
std::optional<std::string> RasterKey(const std::filesystem::path& file, int width, int height)
{
    struct stat facts{};
    struct stat library{};
    // Without the facts about both files, staleness could not be noticed, so there is no key and
    // the picture is drawn without being kept.
    if (stat(file.c_str(), &facts) != 0 || stat(VECTOR_PICTURE_LIBRARY, &library) != 0)
        return std::nullopt;
    // The path is made absolute so that the key does not depend on the working directory. An
    // edited picture gets a new time or size, hence another key and normally another file name;
    // the old file stays until the folder is emptied.
    return fmt::format("{} {}x{} {} {}.{:09} rsvg {}.{}.{} {} {}.{:09} cairo {}",
                       std::filesystem::absolute(file).string(), width, height, facts.st_size, facts.st_mtim.tv_sec,
                       facts.st_mtim.tv_nsec, LIBRSVG_MAJOR_VERSION, LIBRSVG_MINOR_VERSION, LIBRSVG_MICRO_VERSION,
                       library.st_size, library.st_mtim.tv_sec, library.st_mtim.tv_nsec, cairo_version_string());
}

std::filesystem::path RasterFile(std::string_view key)
{
    uint64_t hash = 14695981039346656037ULL;
    // The cast matters where char is signed: bytes above 127, as in non-English paths, would
    // otherwise be widened with their sign and change the hash.
    for (const char character : key)
        hash = (hash ^ uint8_t(character)) * 1099511628211ULL;
    // Different keys may in principle share a hash, which is why the file also stores its key and
    // ReadRaster compares it.
    return rasterFolder / fmt::format("{:016x}.rgba", hash);
}

/// A kept file holds its key, a zero byte and the pixels.
std::optional<std::vector<std::uint8_t>> ReadRaster(std::string_view key, size_t pixelBytes)
{
    std::ifstream in(RasterFile(key), std::ios::binary);
    std::string storedKey(key.size() + 1, '\0');
    // A missing file fails this read too. The byte after the key must be zero, or a longer stored
    // key that merely begins with this one would pass.
    if (!in.read(storedKey.data(), std::streamsize(storedKey.size())) || storedKey.back() != '\0' ||
        std::string_view(storedKey).substr(0, key.size()) != key)
        return std::nullopt;
    std::vector<std::uint8_t> pixels(pixelBytes);
    // The pixels must fill the rest of the file exactly; one that is cut short or too long is
    // refused and drawn afresh.
    if (!in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size())) || in.peek() != EOF)
        return std::nullopt;
    return pixels;
}

void ForgetRastersIfHeavy()
{
    // Weighs the folder once after each KeepRastersIn, just before the first write, so a run that
    // only reads never pays for it.
    if (std::exchange(isRasterFolderWeighed, true))
        return;
    std::error_code ignored;
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(rasterFolder, ignored))
        bytes += entry.file_size(ignored);
    if (bytes > mostKeptBytes) {
        // Removes entries whatever their names, so the folder should hold nothing but kept pixels.
        for (const auto& entry : std::filesystem::directory_iterator(rasterFolder, ignored))
            std::filesystem::remove(entry.path(), ignored);
    }
}

/// Pixels that cannot be kept are simply drawn again next time.
void KeepRaster(std::string_view key, const std::vector<std::uint8_t>& pixels)
{
    // Has to come before the write, or the new file could be thrown away with the old ones.
    ForgetRastersIfHeavy();
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size());
    // The parts follow the order in which ReadRaster takes them.
    CacheFile::Write(RasterFile(key), {key, std::string_view("", 1), bytes});
}

} // namespace

struct Svg::Document {
    RsvgHandle* handle = nullptr;

    // Does nothing for a null handle, which is what a failed parse leaves.
    ~Document() { g_clear_object(&handle); }
};

Svg::Svg(std::filesystem::path file) : file(std::move(file)) {}

// Defined below Document, so that the type is complete where it is destroyed.
Svg::~Svg() = default;

// Gives null for a file that does not parse or has no usable viewBox, so a broken picture shows at
// once; the price is loading the library.
std::unique_ptr<Svg> Svg::Load(const std::filesystem::path& file)
{
    std::unique_ptr<Svg> svg(new Svg(file));
    if (!svg->Parse())
        return nullptr;

    gboolean hasViewBox = false;
    RsvgRectangle box{};
    // Parse has succeeded by now, which implies that the library is loaded and this pointer is
    // set.
    Library().intrinsicDimensions(svg->document->handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0) {
        Log::Fault("{}: the picture has no viewBox", file.string());
        return nullptr;
    }
    svg->size = glm::vec2(box.width, box.height);
    return svg;
}

// Cheaper than Load, but a fault past the head of the file shows only in Rasterise, which then
// gives blank pixels.
std::unique_ptr<Svg> Svg::Open(const std::filesystem::path& file)
{
    const std::optional<glm::vec2> viewBox = MeasureFile(file);
    if (!viewBox) {
        Log::Fault("{}: no such picture, or one without a viewBox", file.string());
        return nullptr;
    }
    std::unique_ptr<Svg> svg(new Svg(file));
    svg->size = *viewBox;
    return svg;
}

bool Svg::Parse() const
{
    // A document with a null handle records an earlier failure, so a broken file is tried and
    // logged only once.
    if (document)
        return document->handle != nullptr;
    document = std::make_unique<Document>();
    if (!Library().newFromFile)
        return false;
    GError* error = nullptr;
    document->handle = Library().newFromFile(file.c_str(), &error);
    if (!document->handle) {
        Log::Fault("{}: {}", file.string(), error->message);
        g_error_free(error);
        return false;
    }
    return true;
}

void Svg::KeepRastersIn(std::filesystem::path folder)
{
    rasterFolder = std::move(folder);
    // The new folder has not been weighed yet, whatever was done for the previous one.
    isRasterFolderWeighed = false;
}

std::optional<glm::vec2> Svg::MeasureFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string head(headBytes, '\0');
    stream.read(head.data(), std::streamsize(head.size()));
    // A file shorter than the head makes the read fail but still delivers its bytes; gcount tells
    // how many.
    head.resize(size_t(stream.gcount()));
    const size_t root = head.find("<svg");
    // If the root was not found, searching from npos finds nothing either, so both can be tested
    // together afterwards.
    const size_t rootEnd = head.find('>', root);
    if (root == std::string::npos || rootEnd == std::string::npos)
        return std::nullopt;
    const std::string_view tag = std::string_view(head).substr(root, rootEnd - root);
    constexpr std::string_view name = "viewBox=";
    const size_t attribute = tag.find(name);
    // There must be a quote and something after it, and a separator before the name, so that
    // "data-viewBox=" does not match. Looking one character back is fine because the tag starts
    // with "<svg".
    if (attribute == std::string_view::npos || attribute + name.size() + 1 >= tag.size() ||
        !IsSeparator(tag[attribute - 1]))
        return std::nullopt;
    std::string_view numbers = tag.substr(attribute + name.size() + 1);
    // The character after the equals sign is the quote, single or double, and the value runs to
    // the next one like it.
    numbers = numbers.substr(0, numbers.find(tag[attribute + name.size()]));

    std::array<float, 4> box{};
    // "0 0 24 16" and "0,0,24,16" both give a size of 24 by 16. With fewer than four numbers
    // from_chars fails on what is left, and there is no size.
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
    // Widening the first factor makes the whole product size_t, so large pictures do not overflow
    // int.
    const size_t pixelBytes = static_cast<size_t>(width) * height * 4;
    const std::optional<std::string> key = rasterFolder.empty() ? std::nullopt : RasterKey(file, width, height);
    if (key) {
        // A hit returns before Parse, so neither the file is parsed nor the library loaded.
        if (auto kept = ReadRaster(*key, pixelBytes))
            return std::move(*kept);
    }
    // Zero bytes are fully transparent pixels. They are not kept, so a failure is not mistaken for
    // a drawing later.
    if (!Parse())
        return std::vector<std::uint8_t>(pixelBytes);
    std::vector<std::uint8_t> pixels = Draw(width, height);
    if (key)
        KeepRaster(*key, pixels);
    return pixels;
}

// Needs a successful Parse and a set `size`.
std::vector<std::uint8_t> Svg::Draw(int width, int height) const
{
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Cairo draws straight into `pixels`, which must not be resized while the surface lives. Four
    // bytes a pixel already satisfy its row alignment, so the rows have no padding.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    // Each axis has its own factor, so the picture fills the raster even if that stretches it: a
    // 24 by 24 viewBox drawn at 48 by 24 is scaled by 2 and 1.
    cairo_scale(context, double(width) / size.x, double(height) / size.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    Library().renderDocument(document->handle, context, &viewport, nullptr);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    // Cairo's pixels lie in memory as blue, green, red, alpha.
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::swap(pixels[i], pixels[i + 2]);
    // Only the byte order has changed: the colours are still multiplied by alpha, as cairo stores
    // them.
    return pixels;
}

} // namespace engine
