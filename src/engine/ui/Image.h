#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Svg;
class Texture;

/// A picture in a rectangle, multiplied by its colour: an SVG sprite, or plain colour if it has none.
class Image : public Graphic {
    COMPONENT(Image, Graphic, sprite, slice, keepAspect, fillTowards, fill, fadeTowards, additive)

    /// `Clockwise` starts at the top.
    NAMED_MEMBER_ENUM(FillDirection, Right, Left, Up, Down, Clockwise);
    NAMED_MEMBER_ENUM(FadeDirection, None, Right, Left, Up, Down);

    void Awake() override;

    /// A resource path such as "Icons/Coin".
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string_view path);

    /// The share of the picture that shows, 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = share > 0 ? std::min(share, 1.0f) : 0; }

    void Paint(Painter& painter, const Placement& placement) override;

    /// Frees the pixels of pictures that have gone unpainted for a while, when they add up to enough to matter. Once a
    /// frame, before painting.
    static void LetGoOfSpareRasters();
    /// The memory that the pixels of images take, those painted of late and the spare ones.
    static size_t RasterBytes();

private:
    class Brush;

    void PaintSprite(Brush& brush, Box bounds, Vec2 pixelsPerUnit);
    void PaintWhole(Brush& brush, const Box& bounds) const;
    Box FilledPart(const Box& bounds) const;

    std::string sprite;
    /// The width of the sprite's border, which keeps its size while the middle stretches.
    float slice = 0;
    /// For a sprite that is not sliced.
    bool keepAspect = true;
    FillDirection fillTowards = FillDirection::Right;
    float fill = 1;
    /// The side at which the image has faded evenly to nothing: a shade drawn so costs a software renderer half of
    /// what a picture of the same gradient costs.
    FadeDirection fadeTowards = FadeDirection::None;
    bool additive = false;

    Resolution resolution;
};

} // namespace engine
