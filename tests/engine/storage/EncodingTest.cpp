/*
 * Checks the encodings that stored text passes through: Base64, zlib streams and the text cipher.
 * Each is tested for reading back what it writes and for answering damaged input with no value.
 * The cipher is also compared with the openssl command in both directions, so that an error shared
 * by its two halves cannot hide.
 */
#include "engine/device/AppSettings.h"
#include "engine/storage/Base64.h"
#include "engine/storage/TextCipher.h"
#include "engine/storage/Zlib.h"
#include "tests/support/Shell.h"

namespace engine {
namespace {

std::string Hex(std::string_view bytes)
{
    std::string hex;
    // Taken as unsigned, since a negative char would be widened with its sign and print more than
    // two digits.
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string ReferenceAes(std::string_view flag, std::string_view vector, std::string_view input)
{
    // AES-128 takes a key of 16 bytes, so the phrase is cut to that.
    const std::string key = AppSettings::Get("passPhrase").substr(0, 16);
    // The input crosses the shell as Base64, so zero bytes and quotes in it do no harm.
    return RunShell(fmt::format("printf %s '{}' | base64 -d | openssl enc -aes-128-cbc {} -K {} -iv {}",
                                Base64::Encode(input), flag, Hex(key), Hex(vector)))
        .output;
}

TEST(Base64, ReadsWhatItWritesAndNothingMalformed)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xfb\xff\xbf\0", 4), "+/+/AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding missing or short, padding without data, data after padding, a space, a byte
    // beyond ASCII and the URL alphabet.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm 9", "Zm9\xff", "-_-_"})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

TEST(Zlib, RefusesDamagedShortAndOversizedStreams)
{
    const std::string text(100'000, 'x');
    const std::string stream = Zlib::Deflate(text);
    EXPECT_TRUE(stream.starts_with("\x78\xda"));
    EXPECT_TRUE(Zlib::Inflate(stream, text.size()) == text);
    EXPECT_FALSE(Zlib::Inflate(stream, text.size() - 1));
    EXPECT_EQ(Zlib::Inflate(Zlib::Deflate("")), "");

    for (size_t size = 0; size < stream.size(); ++size)
        EXPECT_FALSE(Zlib::Inflate(stream.substr(0, size))) << size;
    std::string damaged = stream;
    // A zlib stream ends in a checksum of the data. The text still inflates whole, and only that
    // check can refuse it.
    damaged.back() ^= 1;
    EXPECT_FALSE(Zlib::Inflate(damaged));
}

TEST(TextCipher, AgreesWithTheReferenceBothWays)
{
    const std::string vector = "0123456789abcdef";
    for (const std::string text : {"", "exactly 16 bytes", "{\"senderName\":\"宇宙の旅人\",\"seed\":42}"}) {
        // A message is the 16 bytes of the vector followed by the ciphertext, all in Base64. The
        // 16-byte text matters because padding adds a whole block to it.
        EXPECT_EQ(TextCipher::Decipher(Base64::Encode(vector + ReferenceAes("-e", vector, text))), text);

        const std::string ours = Base64::Decode(TextCipher::Encipher(text)).value();
        EXPECT_EQ(ReferenceAes("-d", ours.substr(0, 16), ours.substr(16)), text);
        // A new vector is drawn each time, so equal texts give different messages.
        EXPECT_NE(TextCipher::Encipher(text), TextCipher::Encipher(text));
    }
}

TEST(TextCipher, RefusesWhatIsNotACiphertext)
{
    const std::string good = Base64::Decode(TextCipher::Encipher("short")).value();
    std::string badPadding = good;
    // In CBC mode a bit flipped in the vector flips the same bit of the first block. "short" is
    // padded with eleven bytes of 0x0b, and the last becomes 0x4b, which is no valid padding.
    badPadding[15] ^= 0x40;
    for (const std::string& bytes : {std::string(), good.substr(0, 16), good + "x", badPadding})
        EXPECT_EQ(TextCipher::Decipher(Base64::Encode(bytes)), std::nullopt) << Hex(bytes);
    EXPECT_EQ(TextCipher::Decipher("not Base64!"), std::nullopt);
}

} // namespace
} // namespace engine
