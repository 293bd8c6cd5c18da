#pragma once

#include "engine/content/Json.h"
#include "engine/storage/TextCipher.h"

#include <string>
#include <string_view>

/// The player's saved values by key. Writes are cheap: they reach the disk together at the end of the frame. Reading
/// a key that holds another type, or a number too large for the type asked for, sets its value aside and gives the
/// last good copy's value, if that one can be read, or else the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

/// Moves a value that makes no sense out of the way, so that its replacement does not destroy it. True when the copy
/// from the last good start had another value for the key, which now takes its place and is to be read instead.
bool SetAside(std::string_view key);

enum class Form { Plain, Enciphered };

/// The record stored as JSON under a key, or else the last good copy's. None when it is absent, or unreadable and now
/// set aside.
template <class T>
std::optional<T> GetRecord(std::string_view key, Form form = Form::Plain)
{
    std::optional<T> record;
    do {
        const std::string text = GetString(key);
        const std::optional<std::string> json = form == Form::Enciphered ? TextCipher::Decipher(text) : text;
        record = json ? FromJson<T>(*json) : std::nullopt;
    } while (!record && SetAside(key));
    return record;
}

template <class T>
void SetRecord(std::string_view key, const T& record, Form form = Form::Plain)
{
    const std::string json = ToJson(record);
    SetString(key, form == Form::Enciphered ? TextCipher::Encipher(json) : json);
}

} // namespace engine::Preferences
