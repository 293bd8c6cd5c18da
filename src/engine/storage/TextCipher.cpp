/*
 * Enciphers text with OpenSSL under a key from the settings and wraps the result in Base64. Both
 * directions share one AES routine. The random vector travels as the first 16 bytes, so
 * deciphering splits it off again before it runs the cipher on the rest.
 */
#include "engine/storage/TextCipher.h"

#include "engine/device/AppSettings.h"
#include "engine/storage/Base64.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace engine::TextCipher {
namespace {

/// The size of a block, of the key and of the initialisation vector.
constexpr size_t blockSize = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> RunAes(Direction direction, std::string_view vector, std::string_view input)
{
    std::string key = AppSettings::Get("passPhrase");
    // A longer pass phrase is cut and a shorter one filled up with zero bytes, as OpenSSL reads
    // exactly 16.
    key.resize(blockSize);

    // Padding adds 1 to 16 bytes, so 16 bytes of text become 32 and the extra block is needed.
    std::string output(input.size() + blockSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> aes(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!EVP_CipherInit_ex(aes.get(), EVP_aes_128_cbc(), nullptr, BytesOf(key), BytesOf(vector), int(direction)) ||
        !EVP_CipherUpdate(aes.get(), bytes, &bodySize, BytesOf(input), int(input.size())) ||
        !EVP_CipherFinal_ex(aes.get(), bytes + bodySize, &tailSize))
        return std::nullopt;
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

std::string Encipher(std::string_view text)
{
    std::string vector(blockSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(vector.data()), blockSize) != 1)
        throw std::runtime_error("the system has no source of random numbers");
    return Base64::Encode(vector + RunAes(Direction::Encipher, vector, text).value());
}

std::optional<std::string> Decipher(std::string_view ciphertext)
{
    const std::optional<std::string> bytes = Base64::Decode(ciphertext);
    // Even an empty text has a vector and one block of padding, 32 bytes in all.
    if (!bytes || bytes->size() < 2 * blockSize)
        return std::nullopt;
    const std::string_view whole = *bytes;
    return RunAes(Direction::Decipher, whole.substr(0, blockSize), whole.substr(blockSize));
}

} // namespace engine::TextCipher
