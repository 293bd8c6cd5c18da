/*
 * Resolves markup into plain text and a list of style spans. Parse works in two passes: FindTags
 * first settles which tags have partners, then the stretches between those tags go through AddSpan
 * with the styles open at that point. Because unpaired tags never reach the second pass, their
 * characters simply remain in the text. Literal is the counterpart that marks brackets so that
 * Parse gives them back as text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>

namespace engine {
namespace {

/// An opening bracket followed by a word joiner, which no tag starts with.
constexpr std::string_view literalBracket = "<\u2060";
// Larger sizes are lowered to this, not refused.
constexpr int largestSize = 500;

// The values index both `tagNames` and the arrays of open tags, so the names must stay in this
// order; TagKinds is the count.
enum TagKind { Size, Tint, Italic, Bold, TagKinds };
constexpr std::array<std::string_view, TagKinds> tagNames{"size", "color", "i", "b"};

// `begin` and `end` are byte offsets in the markup, `end` just past the closing bracket. `size`
// and `color` mean something only on an opening tag of that kind.
struct Tag {
    size_t begin = 0;
    size_t end = 0;
    TagKind kind = Size;
    bool closes = false;
    bool paired = false;
    float size = 0;
    Color color;
};

// The whole text must be an integer: "", "20px" and "1.5" give nothing, and so does a number too
// large for int. "-5" is read, and ParseTag raises it to 1.
std::optional<int> ParseSize(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Reads what stands between a pair of angle brackets.
std::optional<Tag> ParseTag(std::string_view body)
{
    Tag tag;
    tag.closes = body.starts_with('/');
    body.remove_prefix(tag.closes);
    const size_t equals = body.find('=');
    const auto name = std::ranges::find(tagNames, body.substr(0, equals));
    if (name == tagNames.end())
        return std::nullopt;
    tag.kind = static_cast<TagKind>(name - tagNames.begin());

    // Refuses a missing value as well as a needless one: "<size>", "<b=1>" and "</size=20>" all
    // stay text.
    const bool takesValue = !tag.closes && (tag.kind == Size || tag.kind == Tint);
    if (takesValue != (equals != std::string_view::npos))
        return std::nullopt;
    if (!takesValue)
        return tag;

    const std::string_view value = body.substr(equals + 1);
    if (const auto size = ParseSize(value); size && tag.kind == Size)
        tag.size = static_cast<float>(std::clamp(*size, 1, largestSize));
    else if (const auto color = Color::Parse(value); color && tag.kind == Tint)
        tag.color = *color;
    else
        return std::nullopt;
    return tag;
}

/// The well-formed tags that have a partner, in order.
std::vector<Tag> FindTags(std::string_view markup)
{
    std::vector<Tag> tags;
    // One stack per kind, so tags of different kinds may overlap, as in "<b><i>x</b></i>". It
    // holds indexes, which stay good while `tags` grows.
    std::array<std::vector<size_t>, TagKinds> open;
    for (size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        const size_t close = markup.find_first_of("<>", at + 1);
        // A second opening bracket before any closing one means that this one starts no tag; the
        // loop goes on from the next.
        if (close == std::string_view::npos || markup[close] == '<')
            continue;
        auto tag = ParseTag(markup.substr(at + 1, close - at - 1));
        if (!tag)
            continue;
        tag->begin = at;
        tag->end = close + 1;
        auto& waiting = open[tag->kind];
        if (!tag->closes) {
            waiting.push_back(tags.size());
        } else if (!waiting.empty()) {
            // A closing tag takes the innermost open one: in "<b><b>x</b>" the first "<b>" stays
            // in the text.
            tag->paired = tags[waiting.back()].paired = true;
            waiting.pop_back();
        }
        tags.push_back(*tag);
    }
    // Waits until the end because erasing earlier would shift the indexes in `open`.
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

using OpenTags = std::array<std::vector<Tag>, TagKinds>;

void AddSpan(RichText& rich, std::string_view markup, const OpenTags& open)
{
    if (markup.empty())
        return;
    while (!markup.empty()) {
        rich.text += markup.front();
        // The bracket itself has been copied by now; a word joiner behind it is skipped along with
        // it.
        markup.remove_prefix(markup.starts_with(literalBracket) ? literalBracket.size() : 1);
    }
    // The end is counted in the resolved text, not in the markup, and the span starts where the
    // previous one ended.
    RichText::Span span{.end = rich.text.size(), .italic = !open[Italic].empty(), .bold = !open[Bold].empty()};
    if (!open[Size].empty())
        span.size = open[Size].back().size;
    if (!open[Tint].empty())
        span.color = open[Tint].back().color;
    rich.spans.push_back(span);
}

} // namespace

RichText RichText::Parse(std::string_view markup)
{
    // Everything from the first zero byte on is dropped. Tag offsets refer to the repaired copy,
    // so the slices below must be cut from it as well.
    const std::string repaired = Utf8::Repair(markup.substr(0, markup.find('\0')));
    const std::string_view valid = repaired;
    RichText rich;
    OpenTags open;
    size_t at = 0;
    for (const Tag& tag : FindTags(valid)) {
        AddSpan(rich, valid.substr(at, tag.begin - at), open);
        if (tag.closes)
            open[tag.kind].pop_back();
        else
            open[tag.kind].push_back(tag);
        at = tag.end;
    }
    AddSpan(rich, valid.substr(at), open);
    return rich;
}

std::string RichText::Literal(std::string_view text)
{
    std::string markup;
    for (const char byte : text) {
        // Every bracket gets a joiner, even one already followed by a joiner in `text`: Parse
        // removes just one, so the original survives. Going byte by byte is sound because no
        // multi-byte UTF-8 character contains '<'.
        if (byte == '<')
            markup += literalBracket;
        else
            markup += byte;
    }
    return markup;
}

} // namespace engine
