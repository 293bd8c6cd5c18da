#pragma once

#include "engine/content/NamedEnum.h"

#include <string_view>

namespace engine {

/// `Display` is for titles and numbers.
NAMED_ENUM(Font, Body, Display);

/// The game's private font set.
namespace Fonts {

/// Names the language of the texts from now on, as a tag such as "en", "ja", "zh-CN" or "zh-TW". Chinese, Japanese
/// and Korean share characters but not their shapes, and the display face lacks Vietnamese.
void SetLanguage(std::string_view tag);

/// Changes whenever text that was already laid out has to be laid out again.
int Revision();

} // namespace Fonts
} // namespace engine
