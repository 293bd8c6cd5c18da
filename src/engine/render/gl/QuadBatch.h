#pragma once

#include "engine/render/FlatVertex.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/State.h"

#include <span>
#include <vector>

namespace engine::gl {

/// Gathers unlit quads, and draws each run that shares a style with one call.
class QuadBatch {
public:
    struct Style {
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        float glow = 0.0f;
        Depth depth = Depth::Ignore;
        /// A share of the colour wheel by which the texture's hues are turned.
        float pictureHue = 0.0f;

        bool operator==(const Style&) const = default;
    };

    static QuadBatch& Shared();

    /// Four vertices to a quad.
    void Add(const Style& quadStyle, std::span<const FlatVertex> quads);
    /// Must come before anything else is drawn, or the target or clip changes.
    void Flush();

    /// Turns colours round the grey axis by `turns` of the colour wheel, keeping their brightness.
    static glm::mat3 HueTurn(float turns);

private:
    QuadBatch();
    void ReserveIndices(size_t quads);

    Program plain;
    Program textured;
    /// Also turns the picture's hues.
    Program turned;
    GLuint vertexArray = NewVertexArray();
    GLuint vertexBuffer = NewBuffer();
    GLuint indexBuffer = NewBuffer();
    size_t indexedQuads = 0;
    Style style;
    std::vector<FlatVertex> vertices;
};

} // namespace engine::gl
