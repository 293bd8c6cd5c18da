#pragma once

#include <string>
#include <string_view>

/// Long saved texts by key, apart from the preferences but committed together with them.
namespace engine::StringStore {

/// Empty when the key is absent.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string_view text);
void Delete(std::string_view key);

/// Moves a text that makes no sense out of the way, so that its replacement does not destroy it. True when the copy
/// from the last good start had another text for the key, which now takes its place and is to be read instead.
bool SetAside(std::string_view key);

} // namespace engine::StringStore
