#pragma once

#include <filesystem>

namespace engine {
struct SaveTables;
}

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
/// Commits, lets go of the folder and forgets the values.
void Close();

/// Deletes every value, with those that were set aside and the copy from the last good start.
void EraseAll();

/// True once when saving has begun to fail, so that the game can tell the player.
bool TakeWriteFailure();

SaveTables& Tables();

} // namespace engine::Storage
