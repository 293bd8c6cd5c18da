/*
 * Cuts a rich text short for a typing effect. `TypedPart` counts the characters, leaving out tags,
 * takes pieces until the share is reached and closes the tags still open.
 */
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine::Tweens {
namespace {

constexpr std::string_view tagNames[] = {"b", "i", "size", "color"};

/// One character of a rich text, or one tag.
struct Piece {
    std::string_view text;
    std::string_view tagName;

    bool IsClosingTag() const { return text.starts_with("</"); }
};

// The text must not be empty. A tag is taken whole, its name ending before any equals sign; an
// opening bracket that is never closed, or has an unknown name after it, counts as a plain
// character.
Piece TakePiece(std::string_view& text)
{
    Piece piece{Utf8::Left(text, 1)};
    if (const size_t end = text.starts_with('<') ? text.find('>') : text.npos; end != text.npos) {
        const size_t nameStart = text.starts_with("</") ? 2 : 1;
        const std::string_view name = text.substr(nameStart, text.find_first_of("=>") - nameStart);
        if (std::ranges::count(tagNames, name) > 0)
            piece = {text.substr(0, end + 1), name};
    }
    text.remove_prefix(piece.text.size());
    return piece;
}

int CountCharacters(std::string_view text)
{
    int count = 0;
    while (!text.empty())
        count += TakePiece(text).tagName.empty();
    return count;
}

} // namespace

std::string TypedPart(std::string_view richText, float share)
{
    if (share >= 1)
        return std::string(richText);

    std::string typed;
    std::vector<std::string_view> openTags;
    // A share of 0.25 of 10 characters is 2.5, rounded to 3. A share below 0 shows nothing. As the
    // share is below 1 here, the text cannot run out before the count does.
    for (int left = Blend(0, CountCharacters(richText), share); left > 0;) {
        const Piece piece = TakePiece(richText);
        typed += piece.text;
        if (piece.tagName.empty())
            --left;
        else if (!piece.IsClosingTag())
            openTags.push_back(piece.tagName);
        else if (!openTags.empty())
            openTags.pop_back();
    }
    for (; !openTags.empty(); openTags.pop_back())
        typed += fmt::format("</{}>", openTags.back());
    return typed;
}

} // namespace engine::Tweens
