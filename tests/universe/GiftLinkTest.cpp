/*
 * Checks that a gift record survives the trip through a link, that other texts are refused, and
 * that values out of range are tamed. Write enciphers a record's JSON into the giftCode parameter,
 * and Read finds, deciphers and checks it. Tests that need JSON which Write would not produce
 * build the link themselves with LinkHolding. Read is given the time, so the results do not depend
 * on the day of the run.
 */
#include "universe/portal/GiftLink.h"

#include "core/UtilityTool.h"
#include "tests/support/EngineTest.h"

namespace outgrow {
namespace {

const DateTime now(2027, 3, 1);

std::string LinkHolding(std::string_view json)
{
    return "outgrow://gift/space?giftCode=" + TextCipher::Encipher(json);
}

using GiftLinks = EngineTest;

TEST_F(GiftLinks, CarryARecordUnchanged)
{
    // The name mixes characters that mean something in an address with letters outside ASCII. Read
    // marks a record as received and works out the goal from the seed, so both are set that way
    // here for the comparison to hold.
    const MementoSeed gift{.seed = 4711,
                           .senderName = "Zoë+?/ 星",
                           .isReceived = true,
                           .senderClearTime = 93.5f,
                           .othersCleartime = {120, -1, -1, -1, -1, -1, -1, 7},
                           .goalIndex = UtilityTool::GetGoalMsecIdFrom(4711)};
    const std::string link = GiftLink::Write(gift);
    EXPECT_THAT(link, testing::StartsWith("outgrow://gift/space?giftCode="));
    EXPECT_EQ(ToJson(GiftLink::Read(link, now).value()), ToJson(gift));
}

TEST_F(GiftLinks, AnythingElseIsNoGift)
{
    const std::string code = TextCipher::Encipher(R"({"seed":5})");
    // The plain code is shown to be readable first, so each refusal below comes from what was
    // changed around it or in it.
    ASSERT_TRUE(GiftLink::Read("x?giftCode=" + code, now));
    // Cutting four characters removes one whole Base64 group, so what remains is still well
    // formed. Seed 1100000001 is one above the largest that the last test accepts. The final entry
    // holds a valid record, padded beyond the maximum length.
    const std::string addresses[] = {
        "",
        "x?",
        "x?giftCode=",
        code,
        "x?giftcode=" + code,
        "x?giftCode=%" + code,
        "x?giftCode=" + code.substr(4),
        "x?utm_source=share",
        "x?giftCode" + code,
        "x?code=" + code,
        "x#?giftCode=" + code,
        "x?giftCode=" + code.substr(0, 8) + "%0A" + code.substr(8),
        LinkHolding("hello"),
        LinkHolding("{}"),
        LinkHolding(R"({"seed":-2})"),
        LinkHolding(R"({"seed":1100000001})"),
        LinkHolding(R"({"seed":5})" + std::string(GiftLink::maxLength, ' ')),
    };
    for (const std::string& address : addresses)
        EXPECT_FALSE(GiftLink::Read(address, now)) << address;
}

/// Each '+', '/' and '=' of the code as a browser or a mail writes it.
std::string PercentEncoded(std::string_view code)
{
    std::string encoded;
    // The cast matters because isalnum is undefined for a negative char. A '%' is encoded as well,
    // so encoding twice turns '+' into %2B and then %252B.
    for (const char character : code)
        encoded += std::isalnum(static_cast<unsigned char>(character)) ? std::string(1, character)
                                                                       : fmt::format("%{:02X}", character);
    return encoded;
}

TEST_F(GiftLinks, AreReadInTheFormsThatMessengersPassThemOn)
{
    const MementoSeed gift{.seed = 4711, .senderName = "Ada", .goalIndex = UtilityTool::GetGoalMsecIdFrom(4711)};
    // The loop below counts on Encipher giving another code for the same record at each try; with
    // a fixed one it would end at once or not at all.
    std::string code;
    // A code with each of Base64's signs in it.
    while (code.find_first_of("+/") == code.npos || !code.ends_with('='))
        code = TextCipher::Encipher(ToJson(gift));
    const std::string site = "outgrow://gift/space";
    std::string spaced = code;
    // Form decoding turns '+' into a space, so a code may arrive with spaces in it.
    std::ranges::replace(spaced, '+', ' ');
    // Each address wraps the same code differently: other parameters, a fragment, quotes, no-break
    // spaces, or one or two rounds of percent encoding. All must give back the same seed.
    const std::string addresses[] = {
        site + "?giftCode=" + PercentEncoded(code),
        site + "?giftCode=" + spaced,
        site + "?giftCode=" + PercentEncoded(spaced),
        site + "?utm_source=share&giftCode=" + code,
        site + "?giftCode=" + code + "&utm_source=share&utm_medium=mail",
        site + "?giftCode=" + code + "#oWXo",
        site + "?ref=a%26b&gift=1&giftCode=" + PercentEncoded(code) + "&x",
        site + "?giftCode%3D" + PercentEncoded(code),
        " \t\"" + site + "?giftCode=" + code + "\"\r\n",
        "“" + site + "?giftCode=" + code + "’ ",
        "'" + site + "?giftCode=" + spaced + "'",
        "\u00A0" + site + "?giftCode=" + code + "\u00A0",
        "<" + site + "?giftCode=" + code + ">",
        // Encoded whole, its '?' or its '&' encoded too, or inside another link's parameter.
        PercentEncoded(site + "?giftCode=" + code),
        site + "%3FgiftCode%3D" + PercentEncoded(code),
        site + "?utm_source=share%26giftCode%3D" + PercentEncoded(code),
        "https://l.example.com/l.php?u=" + PercentEncoded(site + "?giftCode=" + PercentEncoded(code)) + "&h=AT0",
    };
    for (const std::string& address : addresses) {
        const auto received = GiftLink::Read(address, now);
        ASSERT_TRUE(received) << address;
        EXPECT_EQ(received->seed, gift.seed);
        EXPECT_EQ(received->utcDateString, gift.utcDateString);
    }
    // Reading leniently must not change what is written: no percent signs, spaces, quotes or
    // further parameters.
    EXPECT_EQ(GiftLink::Write(gift).find_first_of("% &\"'"), std::string::npos) << "the writer is as it was";
}

TEST_F(GiftLinks, AForgedRecordIsBroughtWithinLimits)
{
    // The seed is the largest one accepted, while the goal, the date, the name and the times are
    // all unusable as they stand.
    const auto gift = GiftLink::Read(LinkHolding(R"({"seed":1100000000, "goalIndex":34000, "utcDateString":"soon",
        "senderName":"\n\u0000é\u2028é\u0085ééééééééééééé", "othersCleartime":[1e99,-5,3,4,5,6,7,8,9,10]})"),
                                     now);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->goalIndex, UtilityTool::GetGoalMsecIdFrom(1'100'000'000));
    EXPECT_EQ(gift->utcDateString, now.ToPackedText());
    // Control characters and line separators are dropped, and the remaining letters are cut to a
    // limited length.
    EXPECT_EQ(gift->senderName, "ééééééééééé");
    EXPECT_TRUE(gift->isReceived);
    // 1e99 is beyond the range of a float and would become infinite if merely converted.
    EXPECT_TRUE(std::isfinite(gift->othersCleartime[0]));
    // A negative time becomes -1, the value that the first test uses between real times.
    EXPECT_EQ(gift->othersCleartime[1], -1);
}

} // namespace
} // namespace outgrow
