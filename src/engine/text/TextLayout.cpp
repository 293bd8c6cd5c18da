#include "engine/text/TextLayout.h"

#include "engine/text/FontContext.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// In font sizes. Lines keep these whatever fonts they fall back on, so a screen holds its shape in every script.
constexpr float ascent = 0.96f;
constexpr float descent = 0.24f;
/// The empty room above and below a line, which may stick out of a box without harm.
constexpr float leading = 0.2f;

constexpr float widthTolerance = 0.5f;

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

int ToPango(float units)
{
    return static_cast<int>(units * PANGO_SCALE);
}

bool IsRightToLeftScript(char32_t character)
{
    switch (g_unichar_get_script(character)) {
    case G_UNICODE_SCRIPT_ARABIC:
    case G_UNICODE_SCRIPT_HEBREW:
    case G_UNICODE_SCRIPT_SYRIAC:
    case G_UNICODE_SCRIPT_THAANA:
    case G_UNICODE_SCRIPT_NKO: return true;
    default: return false;
    }
}

/// A line that holds any right-to-left writing reads right to left, also where it opens with a Latin word or a
/// number, so that a list of "name : value" lines keeps one order. A mark at its start, which shows nothing, says so.
/// Lines without such writing keep their own direction, and so does a line that opens with a left-to-right mark: its
/// writer has said which way it reads. Returns whether it marked any.
bool MarkRightToLeftLines(RichText& rich)
{
    constexpr std::string_view mark = "\u200F";
    constexpr std::string_view leftToRightMark = "\u200E";
    bool isMarked = false;
    for (size_t begin = 0; begin < rich.text.size();) {
        const size_t end = std::min(rich.text.find('\n', begin), rich.text.size());
        std::string_view line = std::string_view(rich.text).substr(begin, end - begin);
        if (line.starts_with(leftToRightMark))
            line = {};
        bool hasRightToLeft = false;
        while (!line.empty() && !hasRightToLeft)
            hasRightToLeft = IsRightToLeftScript(Utf8::TakeFirst(line));
        if (hasRightToLeft) {
            rich.text.insert(begin, mark);
            for (RichText::Span& span : rich.spans)
                span.end += span.end > begin ? mark.size() : 0;
            isMarked = true;
        }
        begin = end + (hasRightToLeft ? mark.size() : 0) + 1;
    }
    return isMarked;
}

/// Lays out one text, at one size after another while looking for the best fit.
class Shaper {
public:
    Shaper(std::string_view markup, const TextStyle& style, glm::vec2 box);
    Shaper(const Shaper&) = delete;
    ~Shaper() { g_object_unref(layout); }

    TextLayout Shape(float size, PangoWrapMode wrapMode);

private:
    float SpanSize(const RichText::Span& span) const;
    const RichText::Span& SpanAt(size_t byte) const;
    void ApplySpans();
    float LineSize(const PangoLayoutLine& line) const;
    float AddGlyphs(const PangoLayoutLine& line, float baseline, TextLayout& result) const;

    const TextStyle style;
    const glm::vec2 box;
    RichText rich;
    /// Some of its lines read right to left.
    const bool isRightToLeft = MarkRightToLeftLines(rich);
    PangoLayout* const layout = pango_layout_new(Fonts::Context());
    float baseSize = 0;
};

Shaper::Shaper(std::string_view markup, const TextStyle& style, glm::vec2 box)
    : style(style), box(box), rich(RichText::Parse(markup))
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, Fonts::Families(style.font).c_str());
    if (style.bold || style.font == Font::Display)
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, rich.text.c_str(), -1);
    pango_layout_set_width(layout, style.wrap && box.x > 0 ? ToPango(box.x + widthTolerance) : -1);
}

/// Whole sizes only, since every distinct size loads its own fonts.
float Shaper::SpanSize(const RichText::Span& span) const
{
    return std::max(1.f, std::round(span.size ? *span.size * baseSize / style.size : baseSize));
}

const RichText::Span& Shaper::SpanAt(size_t byte) const
{
    static const RichText::Span plain;
    const auto found = std::ranges::upper_bound(rich.spans, byte, {}, &RichText::Span::end);
    return found == rich.spans.end() ? plain : *found;
}

void Shaper::ApplySpans()
{
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    size_t begin = 0;
    for (const RichText::Span& span : rich.spans) {
        const auto apply = [&](PangoAttribute* attribute) {
            attribute->start_index = begin;
            attribute->end_index = span.end;
            pango_attr_list_change(attributes, attribute);
        };
        apply(pango_attr_size_new_absolute(ToPango(SpanSize(span))));
        if (span.bold)
            apply(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        begin = span.end;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

float Shaper::LineSize(const PangoLayoutLine& line) const
{
    float largest = line.runs ? 0 : SpanSize(SpanAt(line.start_index));
    for (const GSList* run = line.runs; run; run = run->next)
        largest = std::max(largest, SpanSize(SpanAt(static_cast<PangoGlyphItem*>(run->data)->item->offset)));
    return largest;
}

/// Returns the line's width.
float Shaper::AddGlyphs(const PangoLayoutLine& line, float baseline, TextLayout& result) const
{
    int pen = 0;
    for (const GSList* node = line.runs; node; node = node->next) {
        const PangoGlyphItem& run = *static_cast<PangoGlyphItem*>(node->data);
        if (!run.item->analysis.font)
            continue;
        const int face = Fonts::FaceId(run.item->analysis.font);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            const RichText::Span& span = SpanAt(run.item->offset + run.glyphs->log_clusters[i]);
            const glm::vec2 origin(FromPango(pen + info.geometry.x_offset),
                                   baseline + FromPango(info.geometry.y_offset));
            const unsigned index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
            if (info.glyph != PANGO_GLYPH_EMPTY)
                result.glyphs.push_back({face, index, SpanSize(span), origin, span.color, span.italic || style.italic});
            pen += info.geometry.width;
        }
    }
    return FromPango(pen);
}

TextLayout Shaper::Shape(float size, PangoWrapMode wrapMode)
{
    baseSize = size;
    ApplySpans();
    pango_layout_set_wrap(layout, wrapMode);

    const int anchor = static_cast<int>(style.alignment);
    glm::vec2 align = glm::vec2(anchor % 3, anchor / 3) / 2.f;
    const GSList* const lines = pango_layout_get_lines_readonly(layout);
    // Lines that read right to left begin at the right, once there are several of them.
    if (align.x == 0 && isRightToLeft && (pango_layout_is_wrapped(layout) || lines->next))
        align.x = 1;

    // Line breaks after the last word draw nothing, and take no room.
    const GSList* last = lines;
    for (const GSList* node = lines; node; node = node->next) {
        if (static_cast<PangoLayoutLine*>(node->data)->runs)
            last = node;
    }

    TextLayout result;
    float baseline = 0;
    float lineSize = 0;
    for (const GSList* node = lines; node != last->next; node = node->next) {
        const PangoLayoutLine& line = *static_cast<PangoLayoutLine*>(node->data);
        const float sizeAbove = std::exchange(lineSize, LineSize(line));
        baseline += (sizeAbove * descent + lineSize * ascent) * (node == lines ? 1 : style.lineSpacing);
        const size_t first = result.glyphs.size();
        const float width = AddGlyphs(line, baseline, result);
        for (TextLayout::Glyph& glyph : std::span(result.glyphs).subspan(first))
            glyph.origin.x += (box.x - width) * align.x;
        result.size.x = std::max(result.size.x, width);
    }
    result.size.y = baseline + lineSize * descent;
    result.corner = (box - result.size) * align;
    for (TextLayout::Glyph& glyph : result.glyphs)
        glyph.origin.y += result.corner.y;
    result.overflows =
        (box.x > 0 && result.size.x > box.x + widthTolerance) || (box.y > 0 && result.size.y > box.y + size * leading);
    return result;
}

} // namespace

TextLayout TextLayout::Shape(std::string_view markup, const TextStyle& style, glm::vec2 box)
{
    if (markup.empty() || style.size <= 0)
        return {};
    Shaper shaper(markup, style, box);
    TextLayout best = shaper.Shape(style.size, PANGO_WRAP_WORD);
    if (!best.overflows)
        return best;

    // Words stay whole at any size that lets them; only at the smallest are they broken.
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    best = shaper.Shape(smallest, PANGO_WRAP_WORD);
    if (best.overflows) {
        best = shaper.Shape(smallest, PANGO_WRAP_WORD_CHAR);
        best.breaksWords = true;
        return best;
    }
    for (float fits = smallest, tooBig = style.size; tooBig - fits > 1;) {
        const float size = std::round((fits + tooBig) / 2);
        TextLayout attempt = shaper.Shape(size, PANGO_WRAP_WORD);
        (attempt.overflows ? tooBig : fits) = size;
        if (!attempt.overflows)
            best = std::move(attempt);
    }
    return best;
}

} // namespace engine
