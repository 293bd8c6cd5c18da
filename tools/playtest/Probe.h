#pragma once

#include "playtest/Line.h"

namespace playtest {

/// A probe's value as a script sees it: enumerations and flags as numbers, records and lists as JSON. None while
/// there is no such field.
std::optional<std::string> ReadProbe(std::string_view path);
/// Like `ReadProbe`, but fails when there is no such field.
std::string RequireProbe(std::string_view path);
/// `value` is written as in a template. Fails when it does not fit the field.
void WriteProbe(std::string_view path, const std::string& value);

/// "PROBE OP VALUE". Numbers compare as numbers; anything else can only be equal or not.
class Condition {
public:
    explicit Condition(Line& line);

    bool Holds() const;
    [[noreturn]] void FailAsUnmet(std::string_view remark = {}) const;

private:
    std::string probe;
    std::string sign;
    std::string wanted;
};

/// A hash of the probes, of where every active object is, and of what is saved, deciphered.
uint64_t HashOfState();
/// A hash of what is saved, as it is stored.
uint64_t HashOfSaves();

} // namespace playtest
