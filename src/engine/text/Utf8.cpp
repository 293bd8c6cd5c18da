/*
 * Decodes and encodes UTF-8 one character at a time, with no state between calls. TakeFirst does
 * the reading: it shortens the caller's view and yields a replacement for bytes that form no
 * character. Length, Skip, Repair and WithoutControls loop over it, and Left is worked out from
 * Skip, so they all agree on what counts as one character.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

/// By the length of a sequence, the first character that needs it.
constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr char32_t firstSurrogate = 0xD800;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t lastC0 = 0x1F;
constexpr char32_t del = 0x7F;
constexpr char32_t lastC1 = 0x9F;
constexpr char32_t lineSeparator = 0x2028;
constexpr char32_t paragraphSeparator = 0x2029;

bool IsCharacter(char32_t code)
{
    return code <= lastCharacter && (code < firstSurrogate || code > lastSurrogate);
}

} // namespace

// On a malformed sequence only the lead byte is removed, so decoding resumes at the very next
// byte. E2 82 41 gives two replacements and then 'A', which a longer skip could have swallowed.
char32_t TakeFirst(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading 1 bit marks a continuation byte, which cannot start a character; the size check
    // keeps a sequence cut off at the end from being read past it.
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacement;

    // Keeps the payload bits of the lead. For E2 82 AC the length is 3, the mask 0x0F, and the
    // code grows from 0x2 over 0x82 to 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses sequences longer than needed, such as C0 80 for zero, along with surrogates and
    // codes past the last character.
    if (code < firstOfLength[length] || !IsCharacter(code))
        return replacement;
    text.remove_prefix(length - 1);
    return code;
}

void Append(std::string& text, char32_t character)
{
    const char32_t code = IsCharacter(character) ? character : replacement;
    int length = 4;
    // Ends at length 1 at the latest, as the entry for that length is 0.
    while (code < firstOfLength[length])
        --length;
    // The cast below keeps the low byte: for length 3, 0x1FE0 becomes the lead mark 0xE0.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadMark | code >> 6 * (length - 1));
    for (int left = length - 2; left >= 0; --left)
        text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
}

int Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        TakeFirst(text);
    return length;
}

std::string_view Left(std::string_view text, int count)
{
    return text.substr(0, text.size() - Skip(text, count).size());
}

std::string_view Skip(std::string_view text, int count)
{
    for (; count > 0 && !text.empty(); --count)
        TakeFirst(text);
    return text;
}

std::string Repair(std::string_view text)
{
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty())
        Append(repaired, TakeFirst(text));
    return repaired;
}

bool IsControl(char32_t character)
{
    return character <= lastC0 || (character >= del && character <= lastC1) || character == lineSeparator ||
           character == paragraphSeparator;
}

std::string WithoutControls(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        // Copies the source bytes that TakeFirst consumed instead of encoding its result, which
        // would turn invalid bytes into replacement characters.
        if (!IsControl(TakeFirst(text)))
            kept += rest.substr(0, rest.size() - text.size());
    }
    return kept;
}

} // namespace engine::Utf8
