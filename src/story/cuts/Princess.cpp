/*
 * Works out a universe's princess from its number and rarity: the number seeds the draw of a
 * sister, and the rarity sets her rank. The same pair therefore gives the same princess each time,
 * and her enum value doubles as an index into the tables.
 */
#include "story/cuts/Princess.h"

#include "game/GameController.h"

namespace outgrow::Princess {
namespace {

/// Gaea, Luna and Sol, who each come in three ranks.
constexpr int sisters = 3;
constexpr int raritiesPerRank = 2;
constexpr int highestRank = 2;

constexpr std::array costumes{CharactersTag::chr_PrincessGaea, CharactersTag::chr_PrincessLunar,
                              CharactersTag::chr_PrincessPink};

using enum Chr2DsTag;
// One for each `NAME`, in the same order. The two lower ranks share their three pictures.
constexpr std::array pictures{Champion_Igraine, Champion_Ganieda, Rookie_Guinevere, Champion_Igraine,  Champion_Ganieda,
                              Rookie_Guinevere, Ultimate_Igraine, Ultimate_Ganieda, Champion_Guinevere};

NAME Named(int rarity, int sister)
{
    // Rarity 5 gives rank 2, and with sister 1 that is 2 * 3 + 1 = 7, `UltimateLuna`. The clamp
    // keeps higher rarities inside the enum.
    const int rank = Clamp(rarity / raritiesPerRank, 0, highestRank);
    return static_cast<NAME>(rank * sisters + sister);
}

} // namespace

NAME CurrentPrincess()
{
    // Remembered, so that asking for her does not keep re-seeding the shared generator.
    static int chosenFor = -1;
    static NAME current = NAME::RookieGaea;
    const int universe = GameController::universeNumber_Univ;
    // Only a new universe number leads to a new draw; a change of rarity alone keeps the princess.
    if (std::exchange(chosenFor, universe) != universe)
        current = PRNG_GetName(universe, GameController::Rarity_Univ());
    return current;
}

NAME PRNG_GetName(int universeNumber, int rarity)
{
    if (universeNumber == 0)
        return NAME::RookieGaea;
    Random::Seed(universeNumber);
    return Named(rarity, Random::Int(0, sisters));
}

NAME Of(int universeNumber, int rarity)
{
    // Must use the same seed, range and first draw as `PRNG_GetName`, or the two would name
    // different princesses.
    return universeNumber == 0 ? NAME::RookieGaea : Named(rarity, RandomStream(universeNumber).Int(0, sisters));
}

CharactersTag GetCharacterTag(NAME name)
{
    return costumes[static_cast<size_t>(name) % sisters];
}

Chr2DsTag GetChara2DTag(NAME name)
{
    return pictures[static_cast<size_t>(name)];
}

} // namespace outgrow::Princess
