#pragma once

#include "core/Engine.h"

/// The addresses that the game opens outside itself. The publisher sets them all.
namespace outgrow::Links {

/// Opens the setting of that name, between the two texts. An empty setting opens nothing.
void Open(std::string_view setting, std::string_view prefix = {}, std::string_view suffix = {});
/// Makes a text fit to stand as a value in an address's query.
std::string PercentEncode(std::string_view text);

} // namespace outgrow::Links
