/*
 * Looks up a key without inserting it, and returns a copy of its value or else of the default.
 */
#pragma once

namespace outgrow::DictionaryExtensions {

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                       const typename Map::mapped_type& defaultValue = {})
{
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

} // namespace outgrow::DictionaryExtensions
