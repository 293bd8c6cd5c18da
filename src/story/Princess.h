#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// The princesses.
class Princess {
public:
    // TODO(cast): a stand-in, with only what the enemies need.
    enum class NAME {};
    static NAME CurrentPrincess() { return {}; }
    static CharactersTag GetCharacterTag(NAME /*name*/) { return CharactersTag::chr_PrincessPink; }
};

} // namespace outgrow
