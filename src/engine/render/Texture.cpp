#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gl/State.h"
#include "engine/text/Svg.h"

namespace engine {
namespace {

/// On a screen this tall or taller, the longer side of a vector picture's pixels is twice its view box's. A shorter
/// screen gets fewer pixels, in proportion, which saves memory where nobody could see the difference.
constexpr float svgDensity = 2.0f;
constexpr float fullDensityScreenHeight = 1600.0f;
constexpr float leastSvgPixels = 128.0f;
constexpr float mostSvgPixels = 1024.0f;

float screenHeight = fullDensityScreenHeight;

glm::ivec2 PixelsFor(glm::vec2 viewBox)
{
    const float density = svgDensity * std::min(screenHeight / fullDensityScreenHeight, 1.0f);
    const float longerSide = std::max(viewBox.x, viewBox.y);
    const float scale = std::clamp(longerSide * density, leastSvgPixels, mostSvgPixels) / longerSide;
    return glm::max(glm::ivec2(glm::round(viewBox * scale)), 1);
}

/// The next smaller level of a picture: each pixel the mean of the two by two that it stands for, leaving out a last
/// odd row or column. The card could make these itself, but a software renderer then stalls the first frame that
/// shows a picture for a tenth of a second.
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& pixels, glm::ivec2 size)
{
    const glm::ivec2 half = glm::max(size / 2, 1);
    std::vector<uint8_t> smaller(size_t(half.x) * half.y * 4);
    const auto at = [&](int column, int row, int channel) {
        return int(pixels[(size_t(std::min(row, size.y - 1)) * size.x + std::min(column, size.x - 1)) * 4 + channel]);
    };
    for (int row = 0; row < half.y; ++row) {
        for (int column = 0; column < half.x; ++column) {
            for (int channel = 0; channel < 4; ++channel) {
                const int left = column * 2, top = row * 2;
                const int sum = at(left, top, channel) + at(left + 1, top, channel) + at(left, top + 1, channel) +
                                at(left + 1, top + 1, channel);
                smaller[(size_t(row) * half.x + column) * 4 + channel] = uint8_t((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// Corners cut by less than this share of the sides save too few pixels to be worth the triangles.
constexpr float leastClearCorners = 0.05f;

/// See `Texture::ClearCorners`.
float ClearCornersOf(const std::vector<uint8_t>& pixels, int width, int height)
{
    const auto isClear = [&](int x, int y) { return pixels[(size_t(y) * width + x) * 4 + 3] == 0; };
    // A picture that reaches its edges may tile, and show its other side in a corner.
    for (int x = 0; x < width; ++x)
        if (!isClear(x, 0) || !isClear(x, height - 1))
            return 0;
    for (int y = 0; y < height; ++y)
        if (!isClear(0, y) || !isClear(width - 1, y))
            return 0;
    // A sample reaches the pixels whose centres lie within a pixel of it: the one at column x from a sample half a
    // pixel to the left of that column, and so on. Another half pixel spares the rounding.
    float clear = 0.5f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isClear(x, y))
                continue;
            const float across = float(std::min(x, width - 1 - x)) - 1.0f;
            const float down = float(std::min(y, height - 1 - y)) - 1.0f;
            clear = std::min(clear, across / float(width) + down / float(height));
        }
    }
    return clear >= leastClearCorners ? clear : 0;
}

/// A vector picture that is turned into pixels when it is first drawn, for the screen of that moment.
class SvgTexture : public Texture {
public:
    SvgTexture(std::filesystem::path file, glm::vec2 viewBox) : Texture(PixelsFor(viewBox)), file(std::move(file)) {}

    void Bind() const override
    {
        if (IsOnCard()) {
            Texture::Bind();
            return;
        }
        // The file is read when the picture is first wanted, and again after it was let go.
        gl::StartQueuedDrawing();
        if (const std::unique_ptr<Svg> picture = Svg::Open(file)) {
            Resize(PixelsFor(picture->Size()));
            pixels = picture->Rasterise(Width(), Height());
        }
        // The first smaller level is made before the card takes the pixels.
        glm::ivec2 size(Width(), Height());
        pixels.resize(size_t(size.x) * size.y * 4);
        std::vector<uint8_t> level = HalfSize(pixels, size);
        Texture::Bind();
        for (int index = 1; size != glm::ivec2(1); ++index) {
            if (index > 1)
                level = HalfSize(level, size);
            size = glm::max(size / 2, 1);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }

    void LetGo() override { LeaveCard(); }

private:
    std::filesystem::path file;
};

std::shared_ptr<Texture> LoadSvg(std::string_view path)
{
    std::filesystem::path file = Resources::FileOf(fmt::format("{}.svg", path));
    const std::optional<glm::vec2> viewBox = Svg::MeasureFile(file);
    if (!viewBox) {
        Log::Fault("{}: no such picture, or one without a viewBox", file.string());
        return nullptr;
    }
    const auto texture = std::make_shared<SvgTexture>(std::move(file), *viewBox);
    WarmUp::Queue([picture = texture.get()] { WarmUp::Rehearse(picture); });
    return texture;
}

} // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, Format format)
    : pixels(std::move(pixels)), width(width), height(height), format(format)
{}

Texture::Texture(glm::ivec2 size) : Texture(size.x, size.y) {}

void Texture::FitPicturesTo(int screenPixelsTall)
{
    screenHeight = static_cast<float>(std::max(screenPixelsTall, 1));
}

void Texture::Resize(glm::ivec2 size) const
{
    width = size.x;
    height = size.y;
}

Texture::~Texture()
{
    LeaveCard();
}

void Texture::LeaveCard()
{
    if (handle)
        glDeleteTextures(1, &handle);
    handle = 0;
    clearCorners = 0;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path)
{
    // Never freed: the context is gone by the time statics are destroyed.
    static auto& loaded = *new std::map<std::string, std::shared_ptr<Texture>, std::less<>>;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const auto texture = path.starts_with(RenderTexture::folder) ? std::make_shared<RenderTexture>() : LoadSvg(path);
    return loaded.emplace(path, texture).first->second;
}

void Texture::Write(int left, int top, int columns, int rows, std::span<const uint8_t> source)
{
    if (handle) {
        Bind();
        clearCorners = 0;
        // Rows of one-byte pixels are as long as they are.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, columns, rows, format == Format::Rgba ? GL_RGBA : GL_RED,
                        GL_UNSIGNED_BYTE, source.data());
        return;
    }
    pixels.resize(size_t(width) * height * BytesPerPixel());
    const size_t rowBytes = columns * BytesPerPixel();
    for (int row = 0; row < rows; ++row)
        std::ranges::copy(source.subspan(row * rowBytes, rowBytes),
                          pixels.data() + (size_t(top + row) * width + left) * BytesPerPixel());
}

void Texture::Bind() const
{
    if (handle) {
        glBindTexture(GL_TEXTURE_2D, handle);
        return;
    }
    std::vector<uint8_t> picture = std::exchange(pixels, {});
    picture.resize(size_t(width) * height * BytesPerPixel());
    handle = gl::NewTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Format::Rgba) {
        clearCorners = ClearCornersOf(picture, width, height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, picture.data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

TextureRef TextureRef::FromNode(const Node& node)
{
    const std::string& path = node.Scalar();
    if (!path.starts_with(RenderTexture::folder) && !Resources::Exists(path + ".svg"))
        node.Fail(fmt::format("there is no picture '{}'", path));
    return Texture::Load(path);
}

} // namespace engine
