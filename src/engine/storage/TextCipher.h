#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns text into Base64 ciphertext and back. Gift links carry it between devices, so its form is fixed: AES-128 in
/// CBC mode with PKCS#7 padding, keyed by the first 16 bytes of the settings' pass phrase, with a fresh
/// initialisation vector in front. It deters casual editing; it does not prove who wrote a text.
namespace engine::TextCipher {

std::string Encipher(std::string_view text);
/// Nothing if the Base64, the length or the padding is wrong.
std::optional<std::string> Decipher(std::string_view ciphertext);

} // namespace engine::TextCipher
