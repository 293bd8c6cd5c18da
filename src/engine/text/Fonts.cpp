/*
 * Sets up Pango with the game's own font folder and names the font families to try for the current
 * language. The shaping context is made on first use and then shared. Typefaces met in shaped text
 * are numbered in a table that only grows, so a number keeps its meaning for the whole run.
 */
#include "engine/text/FontContext.h"

#include "engine/content/Resources.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

namespace engine::Fonts {
namespace {

/// Scanning the East Asian fonts takes longer than the rest of the launch, so the result is cached.
constexpr const char* configuration = R"(<fontconfig><cachedir prefix="xdg">fontconfig</cachedir></fontconfig>)";

// Language tags whose Han characters take another regional form than the default, with the suffix
// that names the CJK family.
constexpr std::pair<std::string_view, std::string_view> hanForms[] = {{"zh-CN", "SC"}, {"zh-TW", "TC"}, {"ko", "KR"}};

struct Typeface {
    std::string file;
    int index = 0;
    cairo_font_face_t* face = nullptr;
};

std::string language = "en";
int revision = 0;
std::vector<Typeface> typefaces;

PangoContext* CreateContext()
{
    // A fresh configuration, rather than the system's, so that only the fonts in the game's folder
    // are added to it.
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration), FcTrue);
    const std::filesystem::path folder = std::filesystem::absolute(Resources::FileOf("Fonts"));
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str()));
    FcConfigSetCurrent(config);

    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    // The map has taken its own reference to the configuration, as the context has to the map
    // below, so both can be let go here.
    FcConfigDestroy(config);
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);
    pango_cairo_context_set_font_options(context, Options());
    pango_context_set_round_glyph_positions(context, false);
    return context;
}

std::string_view HanForm()
{
    for (const auto& [tag, form] : hanForms)
        if (language == tag)
            return form;
    // Every other language gets this form, so "en" leads to "Noto Sans CJK JP" and "zh-TW" to
    // "Noto Sans CJK TC".
    return "JP";
}

} // namespace

void SetLanguage(std::string_view tag)
{
    if (language == tag)
        return;
    language = tag;
    // Goes up only on a real change, so a caller can compare it with an earlier number to learn
    // that the language has changed.
    ++revision;
}

int Revision()
{
    return revision;
}

PangoContext* Context()
{
    static PangoContext* const context = CreateContext();
    // Set on each call, because the context outlives a change of language.
    pango_context_set_language(context, pango_language_from_string(language.c_str()));
    return context;
}

std::string Families(Font font)
{
    // The order decides which font supplies a character that several have. Vietnamese skips Play
    // even for display text and starts with Noto Sans.
    return fmt::format("{}Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans Symbols2,Noto Sans CJK {},"
                       "Noto Sans Symbols,Noto Sans Math",
                       font == Font::Display && language != "vi" ? "Play," : "", HanForm());
}

int FaceId(PangoFont* font)
{
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* path = nullptr;
    // One file can hold several faces, as font collections do, so the path alone does not identify
    // a typeface.
    int index = 0;
    FcPatternGetString(pattern, FC_FILE, 0, &path);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    const std::string_view file = reinterpret_cast<const char*>(path);
    for (size_t id = 0; id < typefaces.size(); ++id)
        if (typefaces[id].index == index && typefaces[id].file == file)
            return static_cast<int>(id);

    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    // The scaled font only lends its face; the added reference keeps the face alive after `font`
    // is gone.
    typefaces.push_back({std::string(file), index, cairo_font_face_reference(cairo_scaled_font_get_font_face(scaled))});
    return static_cast<int>(typefaces.size()) - 1;
}

cairo_font_face_t* Face(int id)
{
    // `id` must come from `FaceId`, as it is used as an index unchecked.
    return typefaces[id].face;
}

const cairo_font_options_t* Options()
{
    static const cairo_font_options_t* const options = [] {
        cairo_font_options_t* created = cairo_font_options_create();
        cairo_font_options_set_antialias(created, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(created, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(created, CAIRO_HINT_METRICS_OFF);
        return created;
    }();
    return options;
}

} // namespace engine::Fonts
