#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct Node;

/// A picture that the graphics card can sample: RGBA bytes with premultiplied alpha, or one byte of coverage a pixel,
/// top row first.
/// It touches the card only when first drawn, so it can be made and changed where nothing is ever drawn.
class Texture {
public:
    enum class Format {
        Rgba,
        /// One byte a pixel, sampled as white of that alpha: a quarter of the memory, for text.
        Coverage,
    };

    /// Transparent black where `pixels` is left empty.
    Texture(int width, int height, std::vector<uint8_t> pixels = {}, Format format = Format::Rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// The SVG picture at a resource path such as "Sprites/Spark", shared by all who ask for it. It tiles, and stays
    /// smooth when drawn small. A path below "Cameras/" names a RenderTexture instead. Null, with a fault logged, when
    /// there is no such picture.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// Vector pictures that are first drawn from now on get as many pixels as a screen of this height calls for.
    static void FitPicturesTo(int screenPixelsTall);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces a rectangle, counted from the top left, with tightly packed pixels of the texture's format.
    void Write(int left, int top, int columns, int rows, std::span<const uint8_t> source);

    /// For the renderer: makes this the picture that the next draw samples.
    virtual void Bind() const;
    /// A vector picture gives up its pixels until it is next drawn, when it reads its file again. Others keep theirs.
    virtual void LetGo() {}
    /// Whether the card holds its pixels; if not, the next draw puts them there.
    bool IsOnCard() const { return handle != 0; }
    virtual bool IsBottomUp() const { return false; }
    /// A share of the sides: a triangle that cuts that much off each side at a corner is clear, even where a sample
    /// between pixels reaches into it, on the card's full-size picture. 0 when its corners are not clear, or until the
    /// card has the picture.
    float ClearCorners() const { return clearCorners; }

protected:
    explicit Texture(glm::ivec2 size);

    /// Frees the card's copy, so that the next `Bind` sends the picture afresh.
    void LeaveCard();
    /// Only before the picture is on the card, and while `pixels` is empty.
    void Resize(glm::ivec2 size) const;

    /// Empty once the card has the picture.
    mutable std::vector<uint8_t> pixels;

private:
    size_t BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    mutable int width;
    mutable int height;
    Format format = Format::Rgba;
    mutable unsigned handle = 0;
    mutable float clearCorners = 0;
};

/// A texture as a field. Content writes its resource path.
struct TextureRef : std::shared_ptr<Texture> {
    TextureRef(std::shared_ptr<Texture> texture = {}) : shared_ptr(std::move(texture)) {}

    static TextureRef FromNode(const Node& node);
};

} // namespace engine
