#pragma once

#include "engine/storage/SaveTable.h"

#include <sqlite3.h>

#include <filesystem>

/// The little of SQLite that the files on disk need. For .cpp files only.
namespace engine::sqlite {

/// Thrown by any step that fails, and caught by whoever owns the database.
struct Failure {
    int code;
};

inline void Check(int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Failure{code};
}

inline void Execute(sqlite3* database, const std::string& sql)
{
    Check(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const std::string& sql)
    {
        Check(sqlite3_prepare_v2(database, sql.c_str(), -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Texts are not copied, and must last until the rows have been read.
    template <class... Values>
    void BindAll(const Values&... values)
    {
        int index = 0;
        (Bind(++index, values), ...);
    }

    template <class... Values>
    void Run(const Values&... values)
    {
        BindAll(values...);
        NextRow();
        sqlite3_reset(handle);
    }

    bool NextRow()
    {
        const int code = sqlite3_step(handle);
        Check(code);
        return code == SQLITE_ROW;
    }

    int64_t Integer(int column) { return sqlite3_column_int64(handle, column); }

    std::string Text(int column)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    SavedValue Value(int column)
    {
        switch (sqlite3_column_type(handle, column)) {
        case SQLITE_INTEGER: return Integer(column);
        case SQLITE_FLOAT: return sqlite3_column_double(handle, column);
        default: return Text(column);
        }
    }

private:
    void Bind(int index, int64_t value) { Check(sqlite3_bind_int64(handle, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& text)
    {
        Check(sqlite3_bind_text(handle, index, text.data(), int(text.size()), SQLITE_STATIC));
    }
    void Bind(int index, const SavedValue& value)
    {
        std::visit([&](const auto& held) { Bind(index, held); }, value);
    }

    sqlite3_stmt* handle = nullptr;
};

/// A plain error here means that a table or a column is missing.
inline bool MeansDamage(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// The name under which to set a damaged file aside.
inline std::string UnusedDamagedName(const std::filesystem::path& path)
{
    std::error_code error;
    std::string name;
    for (int number = 1; name.empty() || std::filesystem::exists(name, error); ++number)
        name = path.string() + ".damaged-" + std::to_string(number);
    return name;
}

} // namespace engine::sqlite
