// Pins what the game's code makes of a set of universe numbers, which players share as bare numbers.
//
//     universes check FILE    names, for each universe that has changed, the first value that did
//     universes write FILE    writes the values that the code makes now, for the universes that FILE lists
//     universes maths         compares the game's sines and powers with this machine's maths library
//     universes maths write DIR   writes, into DIR, the tables of the values that universes keep from it
//
// Built for another processor with OUTGROW_NUMBERS_ONLY, it leaves out the maps, weapons, bosses, perks and
// carry-overs: they are integer draws alone, and the map table needs the game's content.

#include "UniverseDigest.h"

#if !OUTGROW_NUMBERS_ONLY
#include "MathsCheck.h"
#include "battle/waves/MapTable.h"
#endif

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <string_view>

using namespace outgrow::digest;

int main(int argc, char** argv)
{
    const std::string_view usage = "usage: universes check|write FILE, universes maths [write DIR]\n";
#if !OUTGROW_NUMBERS_ONLY
    if (argc >= 2 && std::string_view(argv[1]) == "maths") {
        if (argc == 2)
            return CheckMaths("");
        if (argc == 4 && std::string_view(argv[2]) == "write")
            return CheckMaths(argv[3]);
        fmt::print(stderr, "{}", usage);
        return 2;
    }
#endif
    if (argc != 3 || (std::string_view(argv[1]) != "check" && std::string_view(argv[1]) != "write")) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    try {
        Golden golden = ReadGolden(argv[2]);
#if OUTGROW_NUMBERS_ONLY
        constexpr bool isWhole = false;
        constexpr std::array<Digester, 1> digesters{AddNumbers};
        const int blueprintCount = golden.blueprintCount;
#else
        constexpr bool isWhole = true;
        constexpr std::array<Digester, 2> digesters{AddNumbers, AddChoices};
        const int blueprintCount = outgrow::MapTable::BlueprintCount();
#endif
        if (std::string_view(argv[1]) == "write") {
            golden.blueprintCount = blueprintCount;
            golden.entries = Digest(golden, digesters);
            WriteGolden(argv[2], golden);
            fmt::print("{} universes written to {}\n", golden.universes.size(), argv[2]);
            return 0;
        }
        std::vector<std::string> changes = Compare(golden, Digest(golden, digesters), isWhole);
        if (blueprintCount != golden.blueprintCount)
            changes.insert(changes.begin(), fmt::format("the sector blueprints were {}, are now {}: every map table "
                                                        "changes",
                                                        golden.blueprintCount, blueprintCount));
        for (const std::string& change : changes)
            fmt::print("{}\n", change);
        fmt::print("{} of {} universes changed\n", changes.size(), golden.universes.size());
        return changes.empty() ? 0 : 1;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 2;
    }
}
