#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

using SavedValue = std::variant<int64_t, double, std::string>;

/// One table of the save file, held in memory, with the keys that differ from what is on the disk.
class SaveTable {
public:
    using Values = std::map<std::string, SavedValue, std::less<>>;

    const SavedValue* Find(std::string_view key) const;
    void Set(std::string_view key, SavedValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    const Values& All() const { return values; }
    const std::set<std::string, std::less<>>& ChangedKeys() const { return changedKeys; }
    void MarkSaved() { changedKeys.clear(); }

private:
    Values values;
    std::set<std::string, std::less<>> changedKeys;
};

/// Everything that a save file holds.
struct SaveTables {
    SaveTable preferences;
    SaveTable strings;
    /// Values that the game could not read, kept for whoever helps the player get them back.
    SaveTable setAside;

    bool HasChanges() const;
    void MarkSaved();
};

} // namespace engine
