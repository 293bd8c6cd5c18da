#include "engine/storage/SaveFile.h"

#include "engine/storage/Sqlite.h"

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

    const ReadResult result = ReadWith(Access::ReadWrite, tables);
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
    } catch (const Failure&) {
        Close();
        return false;
    }
}

bool SaveFile::CopyTo(const fs::path& target)
{
    const std::string draft = target.string() + ".new";
    std::error_code error;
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
        // A kill during the very first write leaves a file without tables.
        if (!Statement(database, "SELECT name FROM sqlite_master").NextRow())
            return ReadResult::Absent;
        tables = ReadTables(database);
        return ReadResult::Read;
    } catch (const Failure& failure) {
        // Closing would fold the log into the damaged file and delete it.
        if (database)
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(MeansDamage(failure.code)), nullptr);
        Close();
        return MeansDamage(failure.code) ? ReadResult::Damaged : ReadResult::Inaccessible;
    }
}

fs::path SaveFile::LogPath() const
{
    return path.string() + "-wal";
}

} // namespace engine
