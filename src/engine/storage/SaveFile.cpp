#include "engine/storage/SaveFile.h"

#include "engine/storage/Sqlite.h"
#include "engine/storage/WriteAheadLog.h"

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace sqlite;

constexpr std::pair<std::string_view, SaveTable SaveTables::*> tableNames[] = {
    {"preferences", &SaveTables::preferences},
    {"strings", &SaveTables::strings},
    {"set_aside", &SaveTables::setAside},
};

SaveTables ReadTables(sqlite3* database)
{
    if (Statement check(database, "PRAGMA integrity_check"); !check.NextRow() || check.Text(0) != "ok")
        throw Failure{SQLITE_CORRUPT};

    SaveTables tables;
    for (const auto& [name, table] : tableNames) {
        Statement rows(database, fmt::format("SELECT key, value FROM {}", name));
        while (rows.NextRow())
            (tables.*table).Set(rows.Text(0), rows.Value(1));
    }
    return tables;
}

void WriteChanges(sqlite3* database, std::string_view name, const SaveTable& table)
{
    Execute(database, fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value)", name));
    if (table.ChangedKeys().empty())
        return;
    Statement replace(database, fmt::format("REPLACE INTO {} VALUES (?, ?)", name));
    Statement remove(database, fmt::format("DELETE FROM {} WHERE key = ?", name));
    for (const std::string& key : table.ChangedKeys()) {
        if (const SavedValue* value = table.Find(key))
            replace.Run(key, *value);
        else
            remove.Run(key);
    }
}

std::string ContentsOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Also when it is absent.
bool IsEmpty(const fs::path& file)
{
    std::error_code error;
    return fs::file_size(file, error) == 0 || error;
}

bool CopyFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    return fs::copy_file(from, to, error) && !error;
}

std::string UriOf(const fs::path& path)
{
    std::string uri = "file:";
    for (const char c : path.string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
    return uri;
}

} // namespace

SaveFile::ReadResult SaveFile::Read(SaveTables& tables)
{
    std::error_code error;
    if (!fs::exists(path, error) && !error)
        return ReadResult::Absent;
    // Opening a file of no length would begin to write to it.
    if (IsEmpty(path) && IsEmpty(LogPath()))
        return ReadResult::Empty;

    // SQLite would read the log only as far as the damage, and then write over the rest.
    const bool isLogDamaged = WriteAheadLog::HoldsDamage(ContentsOf(LogPath()));
    if (isLogDamaged && !CopyFile(LogPath(), UnusedDamagedName(LogPath())))
        return ReadResult::Inaccessible;

    const ReadResult result = ReadWith(Access::ReadWrite, tables);
    if (result == ReadResult::Read && isLogDamaged)
        return ReadResult::ReadBeforeDamagedLog;
    // A read-only folder has no room for a log. Without one the file alone is the whole truth, and can be read as it
    // is.
    if (result != ReadResult::Inaccessible || fs::exists(LogPath(), error))
        return result;
    const ReadResult frozenResult = ReadWith(Access::Frozen, tables);
    Close();
    return frozenResult;
}

bool SaveFile::Write(const SaveTables& tables)
{
    try {
        Open(Access::ReadWrite);
        Execute(database, "BEGIN");
        for (const auto& [name, table] : tableNames)
            WriteChanges(database, name, tables.*table);
        Execute(database, "COMMIT");
        return true;
    } catch (const Failure& failure) {
        NoteFailure(failure.code);
        Close();
        return false;
    }
}

bool SaveFile::Checkpoint()
{
    try {
        Open(Access::ReadWrite);
        Statement checkpoint(database, "PRAGMA wal_checkpoint(TRUNCATE)");
        return checkpoint.NextRow() && checkpoint.Integer(0) == 0;
    } catch (const Failure& failure) {
        NoteFailure(failure.code);
        Close();
        return false;
    }
}

bool SaveFile::CopyTo(const fs::path& target)
{
    const std::string draft = target.string() + ".new";
    std::error_code error;
    // A journal that a kill left beside an earlier draft would be played back into this one.
    fs::remove(draft + "-journal", error);
    fs::remove(draft, error);
    try {
        Open(Access::ReadWrite);
        Statement(database, "VACUUM INTO ?").Run(draft);
    } catch (const Failure&) {
        fs::remove(draft, error);
        return false;
    }
    fs::rename(draft, target, error);
    return !error;
}

bool SaveFile::SetAside()
{
    Close();
    std::error_code error;
    const std::string name = UnusedDamagedName(path);
    fs::rename(LogPath(), name + "-wal", error);
    fs::rename(path, name, error);
    return !error;
}

void SaveFile::Open(Access access)
{
    if (database)
        return;
    const bool isFrozen = access == Access::Frozen;
    const std::string uri = UriOf(path) + (isFrozen ? "?immutable=1" : "");
    const int flags = SQLITE_OPEN_URI | (isFrozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Check(sqlite3_open_v2(uri.c_str(), &database, flags, "unix-none"));
    // Exclusive mode keeps the log's index in memory, where a full disk cannot get in the way of reading.
    if (!isFrozen)
        Execute(database, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SaveFile::Close()
{
    sqlite3_close(std::exchange(database, nullptr));
}

SaveFile::ReadResult SaveFile::ReadWith(Access access, SaveTables& tables)
{
    try {
        Open(access);
        if (!Statement(database, "SELECT name FROM sqlite_master").NextRow())
            return ReadResult::Empty;
        tables = ReadTables(database);
        return ReadResult::Read;
    } catch (const Failure& failure) {
        NoteFailure(failure.code);
        // Closing would fold the log into the damaged file and delete it.
        if (database)
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(MeansDamage(failure.code)), nullptr);
        Close();
        return MeansDamage(failure.code) ? ReadResult::Damaged : ReadResult::Inaccessible;
    }
}

void SaveFile::NoteFailure(int code)
{
    // SQLite does not always keep the error of the call that failed, but nothing since has changed it.
    const int lastError = errno;
    const int systemError = database && sqlite3_system_errno(database) ? sqlite3_system_errno(database) : lastError;
    const int primaryCode = code & 0xff;
    if (primaryCode == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
        lastFailure = Cause::DiskFull;
    else if (primaryCode == SQLITE_READONLY || primaryCode == SQLITE_PERM || systemError == EROFS ||
             systemError == EACCES || systemError == EPERM)
        lastFailure = Cause::ReadOnly;
    else
        lastFailure = Cause::Other;
}

fs::path SaveFile::LogPath() const
{
    return path.string() + "-wal";
}

} // namespace engine
