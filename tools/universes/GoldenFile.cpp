/*
 * Keeps a text record of what universes are made of, works out the same entries afresh and tells
 * where the two differ. The lists run in parallel: the entries at an index belong to the universe
 * at that index, in the record and in a fresh digest alike. Entries are matched by key and not by
 * place, and each universe yields one change at most. A record that cannot be opened or parsed
 * ends in an exception.
 */
#include "UniverseDigest.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

namespace outgrow::digest {
namespace {

constexpr std::string_view header =
    "# What the game's code makes of these universes. A change of any line changes universes that players share.\n"
    "# Written by `universes write` (tools/universes); the long runs of values are hashed in blocks of 1024.\n";

int ReadInt(std::string_view text, const std::string& path)
{
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text. "12a" stops at the "a" and is refused, and so are an
    // empty text and a number too large for an int.
    if (fault != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("{}: \"{}\" is not a whole number", path, text));
    return value;
}

/// For a run of values, the block in which it first differs.
std::string Where(const std::string& before, const std::string& after)
{
    const auto words = [](const std::string& text) {
        std::vector<std::string> list;
        for (size_t start = 0; start < text.size();) {
            // The last word has no space after it, so the end is capped at the text's size; the
            // next start then lies past it and ends the loop.
            const size_t end = std::min(text.find(' ', start), text.size());
            list.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return list;
    };
    const std::vector<std::string> was = words(before), is = words(after);
    // A run of values begins with its count and a colon, as in "2048:". For anything else the
    // empty result makes the caller print both values in full.
    if (was.empty() || !was.front().ends_with(':') || is.empty() || !is.front().ends_with(':'))
        return {};
    if (was.front() != is.front())
        return fmt::format(" (it had {} values and has {})", was.front().substr(0, was.front().size() - 1),
                           is.front().substr(0, is.front().size() - 1));
    // Word 0 is the count, so the hashes begin at word 1: a difference in word 3 is reported as
    // values 2048 to 3071.
    for (size_t block = 1; block < std::min(was.size(), is.size()); ++block)
        if (was[block] != is[block])
            return fmt::format(" (from value {} to {})", (block - 1) * 1024, block * 1024 - 1);
    return {};
}

} // namespace

Golden ReadGolden(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("{} cannot be read", path));
    Golden golden;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        // Only the first space parts key from value, so a value keeps its own spaces. A line
        // without a space is all key, with an empty value.
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "blueprints")
            golden.blueprintCount = ReadInt(value, path);
        else if (key == "universe") {
            // Both lists grow together here, which keeps their indices in step. The lines that
            // follow go to this universe until the next one opens.
            golden.universes.push_back(ReadInt(value, path));
            golden.entries.emplace_back();
        } else if (golden.entries.empty())
            throw std::runtime_error(fmt::format("{}: \"{}\" comes before the first universe", path, line));
        else
            golden.entries.back().push_back({key, value});
    }
    return golden;
}

void WriteGolden(const std::string& path, const Golden& golden)
{
    std::ofstream file(path);
    file << header << "blueprints " << golden.blueprintCount << '\n';
    for (size_t index = 0; index < golden.universes.size(); ++index) {
        file << "universe " << golden.universes[index] << '\n';
        for (const Entry& entry : golden.entries.at(index))
            file << entry.key << ' ' << entry.value << '\n';
    }
    // A stream that failed to open stays failed through the writes, so this one check covers that
    // as well.
    if (!file)
        throw std::runtime_error(fmt::format("{} cannot be written", path));
}

std::vector<std::vector<Entry>> Digest(const Golden& golden, std::span<const Digester> digesters)
{
    std::vector<std::vector<Entry>> all;
    for (const int universe : golden.universes) {
        all.emplace_back();
        // The digesters run in the order given and share one list for each universe.
        for (const Digester digester : digesters)
            digester(universe, golden.blueprintCount, all.back());
    }
    return all;
}

std::vector<std::string> Compare(const Golden& golden, const std::vector<std::vector<Entry>>& now, bool isWhole)
{
    std::vector<std::string> changes;
    for (size_t index = 0; index < golden.universes.size(); ++index) {
        std::map<std::string, std::string> was;
        for (const Entry& entry : golden.entries.at(index))
            was[entry.key] = entry.value;
        const auto change = [&]() -> std::string {
            // The first difference returns at once, so later ones in the same universe go
            // unreported until it is settled.
            for (const Entry& entry : now.at(index)) {
                const auto found = was.find(entry.key);
                if (found == was.end())
                    return fmt::format("{} is new: {}", entry.key, entry.value);
                if (found->second != entry.value) {
                    const std::string where = Where(found->second, entry.value);
                    return where.empty() ? fmt::format("{} was {}, is now {}", entry.key, found->second, entry.value)
                                         : fmt::format("{} changed{}", entry.key, where);
                }
                // Matched entries are taken out, so what is left at the end is what the fresh
                // digest no longer has.
                was.erase(found);
            }
            // Leftovers count as a change only when the caller says the digest is whole; a partial
            // one lacks keys as a matter of course. The map is sorted, so the key named is the
            // first in order of text.
            return isWhole && !was.empty() ? fmt::format("{} is gone", was.begin()->first) : "";
        }();
        if (!change.empty())
            changes.push_back(fmt::format("universe {}: {}", golden.universes[index], change));
    }
    return changes;
}

} // namespace outgrow::digest
