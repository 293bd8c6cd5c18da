#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveTable.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StringStore.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Moves an unreadable value aside, and puts the last good copy's value for the key in its place where there is one.
/// True when there is, and the caller is to read again.
bool SetAsideFrom(SaveTable SaveTables::* which, std::string_view key)
{
    SaveTable& table = Storage::Tables().*which;
    const SavedValue* value = table.Find(key);
    if (!value)
        return false;
    SaveTable& setAside = Storage::Tables().setAside;
    setAside.Set(fmt::format("{} #{}", key, setAside.All().size() + 1), *value);
    const std::optional<SavedValue> lastGood = Storage::TakeLastGood(which, key, *value);
    if (lastGood)
        table.Set(key, *lastGood);
    else
        table.Delete(key);
    Storage::NoteDamage();
    Log::Warning(fmt::format("the saved value \"{}\" is unreadable and has been set aside{}", key,
                             lastGood ? "; the last good copy's takes its place" : ""));
    return lastGood.has_value();
}

/// The value under `key` when it holds a `Value` that `fits` the type asked for, else the fallback.
template <class Value>
Value Read(SaveTable SaveTables::* table, std::string_view key, Value fallback, bool (*fits)(Value) = nullptr)
{
    do {
        const Value* value = std::get_if<Value>((Storage::Tables().*table).Find(key));
        if (value && (!fits || fits(*value)))
            return *value;
    } while (SetAsideFrom(table, key));
    return fallback;
}

// Only a damaged file holds such values, since the setters take the narrower types.
bool FitsInt(int64_t value)
{
    return std::in_range<int>(value);
}
bool FitsFloat(double value)
{
    return !std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max();
}

} // namespace

bool Preferences::Has(std::string_view key)
{
    return Storage::Tables().preferences.Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return int(Read<int64_t>(&SaveTables::preferences, key, fallback, FitsInt));
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return float(Read<double>(&SaveTables::preferences, key, fallback, FitsFloat));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Read(&SaveTables::preferences, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Storage::Tables().preferences.Set(key, int64_t(value));
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Storage::Tables().preferences.Set(key, double(value));
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Storage::Tables().preferences.Set(key, std::string(value));
}

void Preferences::Delete(std::string_view key)
{
    Storage::Tables().preferences.Delete(key);
}

void Preferences::DeleteAll()
{
    Storage::Tables().preferences.DeleteAll();
}

bool Preferences::SetAside(std::string_view key)
{
    return SetAsideFrom(&SaveTables::preferences, key);
}

std::string StringStore::Get(std::string_view key)
{
    return Read(&SaveTables::strings, key, std::string());
}

void StringStore::Set(std::string_view key, std::string_view text)
{
    Storage::Tables().strings.Set(key, std::string(text));
}

void StringStore::Delete(std::string_view key)
{
    Storage::Tables().strings.Delete(key);
}

bool StringStore::SetAside(std::string_view key)
{
    return SetAsideFrom(&SaveTables::strings, key);
}

} // namespace engine
