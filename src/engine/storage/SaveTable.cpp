/*
 * Keeps saved values in memory and records which keys a write must bring to the disk, deletions
 * included.
 */
#include "engine/storage/SaveTable.h"

namespace engine {

const SavedValue* SaveTable::Find(std::string_view key) const
{
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void SaveTable::Set(std::string_view key, SavedValue value)
{
    // Setting the value already held marks nothing, so it causes no write. The type counts:
    // integer 1 and double 1.0 differ.
    if (const SavedValue* old = Find(key); old && *old == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void SaveTable::Delete(std::string_view key)
{
    if (const auto entry = values.find(key); entry != values.end()) {
        // Recorded before the erase, since `key` may view the very string that the erase destroys.
        changedKeys.emplace(key);
        values.erase(entry);
    }
}

void SaveTable::DeleteAll()
{
    for (const auto& [key, value] : values)
        changedKeys.insert(key);
    values.clear();
}

bool SaveTables::HasChanges() const
{
    return !preferences.ChangedKeys().empty() || !strings.ChangedKeys().empty() || !setAside.ChangedKeys().empty();
}

void SaveTables::MarkSaved()
{
    preferences.MarkSaved();
    strings.MarkSaved();
    setAside.MarkSaved();
}

} // namespace engine
