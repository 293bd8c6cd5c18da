#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its tags resolved. The tags are `<size=20>`, `<color=cyan>` (or `#RRGGBB`, `#RRGGBBAA`), `<i>` and
/// `<b>`; they nest. One that is unknown, malformed or without its partner stays in the text.
struct RichText {
    /// A stretch of one style, which ends at byte `end` of `text`.
    struct Span {
        size_t end = 0;
        std::optional<float> size;
        std::optional<Color> color;
        bool italic = false;
        bool bold = false;
    };

    std::string text; ///< Always valid UTF-8.
    std::vector<Span> spans;

    static RichText Parse(std::string_view markup);

    /// Markup that shows exactly `text`, whatever it holds: for names and messages that come from outside.
    static std::string Literal(std::string_view text);
};

} // namespace engine
