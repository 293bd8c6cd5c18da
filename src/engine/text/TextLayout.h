#pragma once

#include "engine/math/Color.h"
#include "engine/text/Fonts.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

struct TextStyle {
    Font font = Font::Body;
    float size = 20;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    /// Best fit: text that does not fit its box shrinks, down to this size. 0 never shrinks.
    float minSize = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Rich text shaped into glyphs and placed in a box, in the units of its font size and at no particular resolution.
/// The origin is the box's upper left corner, and y grows downwards.
struct TextLayout {
    struct Glyph {
        int face = 0;
        unsigned index = 0;
        float size = 0;
        glm::vec2 origin{0};
        std::optional<Color> color; ///< Set by a colour tag.
        bool italic = false;
    };

    std::vector<Glyph> glyphs;
    glm::vec2 corner{0}; ///< The upper left corner of the text itself.
    glm::vec2 size{0};
    bool overflows = false;
    /// Even at its smallest size, it fits only with words broken across lines.
    bool breaksWords = false;

    /// A side of the box that is 0 does not limit the text, which is then aligned about that edge.
    static TextLayout Shape(std::string_view markup, const TextStyle& style, glm::vec2 box = {0, 0});
};

} // namespace engine
