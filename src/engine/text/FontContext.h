#pragma once

// The font set as the shaper and the glyph atlas see it. Private to this folder.

#include "engine/text/Fonts.h"

#include <pango/pangocairo.h>

#include <string>

namespace engine::Fonts {

PangoContext* Context();

/// The families to try for each character, best first.
std::string Families(Font font);

/// A small number that stands for the font's typeface, at any size.
int FaceId(PangoFont* font);
cairo_font_face_t* Face(int id);

/// Unhinted, so that text takes the same room at every resolution.
const cairo_font_options_t* Options();

} // namespace engine::Fonts
