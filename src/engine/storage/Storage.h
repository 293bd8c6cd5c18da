#pragma once

#include "engine/storage/SaveTable.h"

#include <filesystem>
#include <optional>

/// Keeps the preferences and the string store on the disk. Whatever goes wrong there, both go on working in memory.
namespace engine::Storage {

enum class OpenResult {
    Opened,
    /// The file was damaged. It has been set aside, and the copy from the last good start, if any, takes its place.
    Recovered,
    /// There is a file that can be neither read nor set aside. Nothing will be written over it.
    Inaccessible,
    /// Another copy of the game has the folder. Nothing is read or written.
    InUse,
};

OpenResult Open(const std::filesystem::path& folder);
/// Writes what has changed in one transaction. After a failure it tries again now and then.
void Commit();
/// Asks the next commit to move the log into the file as well, so that damage to the log can cost little. For the
/// moments after which a kill should cost nothing: the end of a battle, a new universe, the game going away.
void Checkpoint();
/// Commits, lets go of the folder and forgets the values.
void Close();

/// Deletes every value, with those that were set aside and the copy from the last good start.
void EraseAll();

/// What the player is to be told about the saves. Each is given out once.
enum class Notice {
    None,
    /// Something saved could not be read. It has been set aside, and the game goes on from what could be.
    FoundDamage,
    /// Saving has begun to fail, for this reason.
    DiskFull,
    ReadOnly,
    WriteFailed,
    /// After a failure, everything has been saved again.
    SavedAgain,
};
Notice TakeNotice();

/// For a value that cannot be read: the one that the copy from the last good start holds under the same key, when it
/// differs. Each key is offered once, so that a reader that cannot read this one either ends with its fallback.
std::optional<SavedValue> TakeLastGood(SaveTable SaveTables::* table, std::string_view key, const SavedValue& damaged);
/// Something has been set aside. The player is told, and this start's files will not become the last good copy.
void NoteDamage();

SaveTables& Tables();

} // namespace engine::Storage
