#pragma once

#include "core/PoolTags.h"

/// Which princess a universe has, and how she looks.
namespace outgrow::Princess {

enum class NAME {
    RookieGaea,
    RookieLuna,
    RookieSol,
    ChampionGaea,
    ChampionLuna,
    ChampionSol,
    UltimateGaea,
    UltimateLuna,
    UltimateSol
};

NAME CurrentPrincess();
/// Re-seeds the shared generator, except for universe 0.
NAME PRNG_GetName(int universeNumber, int rarity);
/// The same princess, leaving the shared generator as it is.
NAME Of(int universeNumber, int rarity);
CharactersTag GetCharacterTag(NAME name);
Chr2DsTag GetChara2DTag(NAME name);

} // namespace outgrow::Princess
