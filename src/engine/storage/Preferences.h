#pragma once

#include <string>
#include <string_view>

/// The player's saved values by key. Writes are cheap: they reach the disk together at the end of the frame. Reading
/// a key that holds another type sets its value aside and gives the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

/// Moves a value that makes no sense out of the way, so that its replacement does not destroy it.
void SetAside(std::string_view key);

} // namespace engine::Preferences
