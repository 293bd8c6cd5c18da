/*
 * Holds one look-up function for the whole program, which SetLookup replaces and Get calls,
 * handing back the key while none is set.
 */
#include "engine/text/Words.h"

namespace engine::Words {
namespace {

std::function<std::string(std::string_view)>& Lookup()
{
    static std::function<std::string(std::string_view)> lookup;
    return lookup;
}

} // namespace

void SetLookup(std::function<std::string(std::string_view key)> lookup)
{
    Lookup() = std::move(lookup);
}

std::string Get(std::string_view key)
{
    return Lookup() ? Lookup()(key) : std::string(key);
}

} // namespace engine::Words
