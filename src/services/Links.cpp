/*
 * Opens addresses built from settings, and encodes text to go inside them.
 */
#include "services/Links.h"

namespace outgrow::Links {

void Open(std::string_view setting, std::string_view prefix, std::string_view suffix)
{
    if (const std::string value = AppSettings::Get(setting); !value.empty())
        Device::Current().OpenAddress(fmt::format("{}{}{}", prefix, value, suffix));
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    std::string encoded;
    // Works byte by byte, so a space becomes %20 and a UTF-8 é becomes %C3%A9.
    for (const char byte : text) {
        if (plain.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return encoded;
}

} // namespace outgrow::Links
