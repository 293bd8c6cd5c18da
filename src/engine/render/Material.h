#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a surface looks. One shading model serves everything, so every material has every property.
struct Material {
    /// The material at a resource path, shared by all who ask for it. Throws a ContentError.
    static std::shared_ptr<Material> Load(std::string_view path);

    /// The colour of an unlit surface, before its texture.
    Color FlatColor() const;
    /// The colour that a model is pulled towards, and in alpha how far.
    Vec4 Wash() const;
    /// The texture's scale, then its offset.
    Vec4 UvPlacement() const { return {textureScale, textureOffset}; }

    /// An opaque surface pays no heed to alpha.
    Blend blend = Blend::Opaque;
    bool lit = true;
    /// Both multiply the surface.
    Color color = Color::white;
    Color tintColor = Color::white;
    /// Multiplies the surface too; a voxel model takes the colour of one corner of it.
    TextureRef texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    /// The cosine and sine of a turn of the hue. A shorter pair drains the colour, and (0, 0) is grey.
    float hueU = 1;
    float hueW = 0;

    /// Light from within, washing over the whole of a model: fully so for a bright colour at power 2, not at all for
    /// black.
    Color glowColor = Color::black;
    float glowPower = 0;
    /// The tint of a model's glowing voxels, and how far they shine by themselves.
    Color glowTexColor = Color::white;
    float glowTexStrength = 1;
    /// How much halo the whole surface gets, in 0..1.
    float glow = 0;
    /// Whitens a model, in 0..1.
    float flash = 0;

    /// The width of a dark line round an opaque model, in world units.
    float outline = 0;
    /// A line of this colour round the dark one, at least `rimPixels` wide on the screen however small the model is
    /// drawn, so that it can be found over anything. Its alpha is how much it glows.
    Color rimColor = Color::clear;
    float rimPixels = 0;
    bool castsShadow = false;
    /// Leaning shows a model's near side, but draws a ball as an egg.
    bool leans = true;

    FIELDS(blend, lit, color, tintColor, texture, textureScale, textureOffset, hueU, hueW, glowColor, glowPower,
           glowTexColor, glowTexStrength, glow, flash, outline, rimColor, rimPixels, castsShadow, leans)
};

/// A material as a field. Content writes a resource path, or a map of properties that may `extends` one.
struct MaterialRef : std::shared_ptr<Material> {
    MaterialRef(std::shared_ptr<Material> material = {}) : shared_ptr(std::move(material)) {}

    static MaterialRef FromNode(const Node& node);
};

} // namespace engine
