#pragma once

#include "engine/content/Fields.h"

namespace engine {

std::optional<Node> ParseJson(std::string_view text);
std::string WriteJson(const Node& node);
/// Reads stored text into a field; false, with the field perhaps half changed, when the text does not fit it.
bool ReadJson(std::string_view text, const Field& field);

/// The record's fields in declared order. An infinite amount is written as the largest finite one.
template <class T>
std::string ToJson(const T& record)
{
    return WriteJson(codec::Write(record));
}

/// Absent members keep their defaults and unknown ones are passed over. None for text that is not such a record.
template <class T>
std::optional<T> FromJson(std::string_view text)
{
    T record{};
    if (!ReadJson(text, {"", &record, &FieldTypeOf<T>()}))
        return {};
    return record;
}

} // namespace engine
