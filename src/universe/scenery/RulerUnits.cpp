/*
 * Chooses a real thing of about a zone's size and writes its caption. The zone becomes a power of
 * ten, the sorted table is narrowed to the entries with that exponent, and the seed draws one of
 * them. The caption joins the symbol for the kind of measure to the name, which is either fixed
 * text or a key looked up in the current language.
 */
#include "universe/scenery/RulerUnits.h"

#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum RulerUnits::MEASURE_TYPE;
// Indexed by the value of MEASURE_TYPE, so the symbols must keep the order of the enum, and a new
// measure needs a new symbol here.
constexpr std::array measureSymbols{"L", "W", "H", "DST", "φ"};

/// In order of exponent.
constexpr RulerUnits allUnits[] = {
    {0, WORD_KEY::ruler_e0_0, 0.75f},
    {0, WORD_KEY::ruler_e0_1, 0.3f},
    {0, "1 feet", 0.3048f},
    {0, WORD_KEY::ruler_e0_2, 1.2f},
    {0, "1 m", 1},
    {0, WORD_KEY::ruler_e0_3, 1.2f, Width},
    {0, WORD_KEY::ruler_e0_4, 4},
    {1, WORD_KEY::ruler_e1_0, 2.6f},
    {1, WORD_KEY::ruler_e1_1, 0.895f},
    {1, WORD_KEY::ruler_e1_2, 2.377f},
    {1, WORD_KEY::ruler_e1_3, 1.28f},
    {1, WORD_KEY::ruler_e1_4, 1.2f},
    {1, "F-22A Raptor", 1.356f},
    {1, "10 m", 1},
    {1, "10 feet", 0.3048f},
    {2, WORD_KEY::ruler_e2_0, 0.93f, Height},
    {2, "100 m", 1},
    {2, "100 feet", 0.3048f},
    {2, WORD_KEY::ruler_e2_1, 0.8674f},
    {2, WORD_KEY::ruler_e2_2, 1.335f},
    {2, WORD_KEY::ruler_e2_3, 2.63f},
    {2, WORD_KEY::ruler_e2_4, 2.705f},
    {3, "1 km", 1},
    {3, WORD_KEY::ruler_e3_0, 0.828f, Height},
    {3, "1 mile", 1.6093f},
    {3, WORD_KEY::ruler_e3_1, 1.28f},
    {4, WORD_KEY::ruler_e4_0, 0.88f, Height},
    {4, "10 km", 1},
    {4, "10 mile", 1.6093f},
    {4, WORD_KEY::ruler_e4_1, 2.1f},
    {4, WORD_KEY::ruler_e4_2, 0.8f, Diameter},
    {4, WORD_KEY::ruler_e4_3, 4.2195f, Distance},
    {5, "100 km", 1},
    {5, WORD_KEY::ruler_e5_0, 0.5385f},
    {5, WORD_KEY::ruler_e5_1, 1.2f, Distance},
    {5, "100 mile", 1.6093f},
    {5, WORD_KEY::ruler_e5_2, 1.933f},
    {5, WORD_KEY::ruler_e5_3, 3.84f, Distance},
    {6, WORD_KEY::ruler_e6_0, 3.5f, Diameter},
    {6, "1,000 km", 1},
    {6, "1,000 mile", 1.6093f},
    {6, WORD_KEY::ruler_e6_1, 2, Distance},
    {6, WORD_KEY::ruler_e6_2, 3},
    {6, WORD_KEY::ruler_e6_3, 3.755f},
    {7, WORD_KEY::ruler_e7_0, 1.28f, Diameter},
    {7, WORD_KEY::ruler_e7_1, 0.6779f, Diameter},
    {7, WORD_KEY::ruler_e7_2, 0.8852f},
    {7, WORD_KEY::ruler_e7_3, 0.9724f, Distance},
    {7, "10,000 km", 1},
    {7, "10,000 mile", 1.6093f},
    {8, WORD_KEY::ruler_e8_0, 1.42f, Diameter},
    {8, "100,000 km", 1},
    {8, "100,000 mile", 1.6093f},
    {8, WORD_KEY::ruler_e8_1, 1.20536f, Diameter},
    {8, "1 Light Second", 2.99792f},
    {9, WORD_KEY::ruler_e9_0, 1.39f, Diameter},
    {9, "1,000,000 km", 1},
    {9, "1,000,000 mile", 1.6093f},
    {10, "10,000,000 km", 1},
    {10, "Sagittarius A*", 0.9f, Diameter},
    {10, "10,000,000 mile", 1.6093f},
    {10, "1 Light Minute", 1.799f},
    {11, "1 AU [Earth to Sun]", 1.496f},
    {11, "Rigel of Orion", 0.86f, Diameter},
    {11, "Betelgeuse of Orion", 3.5f, Diameter},
    {12, "Antares of Scorpius", 1.22737f, Diameter},
    {12, "1 Light Hour", 1.079f},
    {13, "19 LH [Earth to Voyager1]", 2, Distance},
    {13, "1 Light Day", 2.59f},
    {14, "1 Light Week", 1.813f},
    {14, "Total Length of Human DNA", 2},
    {15, "1,000,000,000,000 km", 1},
    {15, "1,000,000,000,000 mile", 1.6093f},
    {16, "1 Light Year", 0.946f},
    {16, "Outer Oort Cloud", 3, Distance},
    {16, "1 Parsec", 3.0857f},
    {17, "10 Light Year", 0.946f},
    {17, "20.4 LY, Earth to Gliese581d", 1.93f, Distance},
    {18, "100 Light Year", 0.946f},
    {18, "67 LY, Earth to Aldebaran", 0.6338f, Distance},
    {19, "642 LY, Earth to Betelgeuse", 0.546f, Distance},
    {19, "1,000 Light Year", 0.946f},
    {20, "10,000 Light Year", 0.946f},
    {20, "Small Magellanic Cloud", 1.42f, Diameter},
    {21, "100,000 Light Year", 0.946f},
    {21, "Milky Way Galaxy", 0.946f, Diameter},
    {22, "1 Million Light Year", 0.946f},
    {22, "2.36M LY, Earth to Andromeda Galacy", 2.4f, Distance},
    {23, "10 Million Light Year", 0.946f},
    {23, "Largest known Galaxy IC1101", 0.6f, Diameter},
    {24, "100 Million Light Year", 0.946f},
    {24, "Virgo SuperCluster", 1.9f, Diameter},
    {25, "1 Billion Light Year", 0.946f},
    {25, "Eridanus Supervoid", 0.95f, Diameter},
    {25, "2B LY, Earth to Great Attracter", 2, Distance},
    {26, "Hercules-Corona Borealis Great Wall", 0.946f},
    {26, "10 Billion Light Year", 0.946f},
    {27, "Observable Universe", 0.9f, Diameter},
};

} // namespace

// Relies on two rules of the table: it is sorted by exponent, and every exponent from 0 to the
// last has an entry. An entry out of order could be missed by the search, and a gap would leave
// nothing to draw from. Zone 0 gives exponent 0, zones 1 and 2 give 1, and from zone 53 on it
// stays at 27. A zone below -2 would give a negative exponent, which has no entries.
const RulerUnits& RulerUnits::PRNG_For(int zone, int seed)
{
    // The world grows tenfold in two zones.
    const int exponent = std::min((zone + 1) / 2, std::rbegin(allUnits)->exponent);
    // A binary search for the run of entries with this exponent. Zones 23 and 24 both give 12,
    // which leaves two entries, Antares of Scorpius and 1 Light Hour.
    const auto suitable = std::ranges::equal_range(allUnits, exponent, {}, &RulerUnits::exponent);
    Random::Seed(seed);
    // Refers to an entry of the constant table, so the reference stays valid for the whole run.
    // The same zone and seed pick the same entry.
    return suitable[Random::Int(0, static_cast<int>(suitable.size()))];
}

// A key is looked up on each call, so a caption made before a change of language has to be asked
// for again. Fixed text goes in as it stands, as in "[φ] Rigel of Orion".
std::string RulerUnits::Caption() const
{
    const WORD_KEY* key = std::get_if<WORD_KEY>(&unitName);
    // at() throws for a measure without a symbol rather than reading past the array.
    return fmt::format("[{}] {}", measureSymbols.at(static_cast<size_t>(mType)),
                       key ? LanguageManager::Get(*key) : std::string(std::get<std::string_view>(unitName)));
}

} // namespace outgrow
