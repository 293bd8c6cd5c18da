#include "engine/storage/Base64.h"

#include <openssl/evp.h>

namespace engine::Base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    int(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text)
{
    // The library takes padding anywhere in the text and decodes it as zeros, so the form is checked here.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(alphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    int(text.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace engine::Base64
