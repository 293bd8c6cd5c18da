#pragma once

#include <span>
#include <string>
#include <vector>

namespace outgrow {
struct UniverseShape;
}

namespace outgrow::digest {

/// One value that a universe's number decides, as text that compares exactly.
struct Entry {
    std::string key;
    std::string value;
};

/// Adds values of a universe. The map table needs the count of sector blueprints, which is content.
using Digester = void (*)(int universe, int blueprintCount, std::vector<Entry>& entries);

/// The numbers of a universe: its shape, prices, growth, hit points and difficulties, where a compiler or a maths
/// library could make one device differ from another.
void AddNumbers(int universe, int blueprintCount, std::vector<Entry>& entries);
/// The integer draws of a universe: its maps, weapons, bosses, perks and carry-overs.
void AddChoices(int universe, int blueprintCount, std::vector<Entry>& entries);
/// A long run of values as "count: hash hash ...", a hash for each block of 1024, so that a change can be told to
/// within a block.
std::string Sequence(std::span<const double> values);
/// Sets the controller's universe as generation does, and gives its shape.
UniverseShape Enter(int universe);

/// The universes of the golden file, with what the code made of each when it was written.
struct Golden {
    int blueprintCount = 0;
    std::vector<int> universes;
    /// By universe, in the order of `universes`.
    std::vector<std::vector<Entry>> entries;
};

Golden ReadGolden(const std::string& path);
void WriteGolden(const std::string& path, const Golden& golden);
/// What the code makes of the golden file's universes now.
std::vector<std::vector<Entry>> Digest(const Golden& golden, std::span<const Digester> digesters);
/// One line for each universe that has changed, naming the first value that did; empty when none has. When not
/// `isWhole`, the values that `now` leaves out are not missed.
std::vector<std::string> Compare(const Golden& golden, const std::vector<std::vector<Entry>>& now, bool isWhole);

} // namespace outgrow::digest
