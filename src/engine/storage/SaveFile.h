#pragma once

#include "engine/storage/SaveTable.h"

#include <filesystem>

struct sqlite3;

namespace engine {

/// One SQLite file of saved values. It takes no locks: its owner holds the lock on the whole folder.
class SaveFile {
public:
    enum class ReadResult {
        Read,
        /// Read as far as a damage in the log, of which a copy has been set aside.
        ReadBeforeDamagedLog,
        Absent,
        /// There is a file, but it holds nothing: one of no length, or one that a kill during its very first write left
        /// without tables.
        Empty,
        Damaged,
        Inaccessible,
    };
    enum class Cause { DiskFull, ReadOnly, Other };

    explicit SaveFile(std::filesystem::path path) : path(std::move(path)) {}
    ~SaveFile() { Close(); }
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Replaces `tables` with the file's, in which every key counts as changed. Any other result leaves them alone.
    ReadResult Read(SaveTables& tables);
    /// Writes all of the changed keys or none of them, making the file if need be.
    bool Write(const SaveTables& tables);
    /// Moves the log into the file and empties it.
    bool Checkpoint();
    /// Replaces another file with a copy of this one, in one step.
    bool CopyTo(const std::filesystem::path& target);
    /// Renames the file to a name that nothing has yet.
    bool SetAside();

    /// Why the last write or read failed.
    Cause LastFailure() const { return lastFailure; }

private:
    enum class Access { ReadWrite, Frozen };

    void Open(Access access);
    void Close();
    ReadResult ReadWith(Access access, SaveTables& tables);
    void NoteFailure(int code);
    std::filesystem::path LogPath() const;

    std::filesystem::path path;
    sqlite3* database = nullptr;
    Cause lastFailure = Cause::Other;
};

} // namespace engine
