#include "universe/portal/GiftLink.h"

#include "core/UtilityTool.h"
#include "game/controller/PlayerRecords.h"

namespace outgrow {
namespace {

constexpr std::string_view queryPrefix = PlayerRecords::queryStr;
static_assert(queryPrefix.starts_with('?') && queryPrefix.ends_with('='));
constexpr std::string_view giftCodeKey = queryPrefix.substr(1, queryPrefix.size() - 2);

/// What a link may be wrapped in when it is pasted: white space, straight or curly quotes, and the angle brackets
/// that mail puts around an address in plain text.
constexpr std::string_view wrappings[] = {" ", "\t", "\r", "\n", "\u00A0", "\"", "'", "“", "”", "‘", "’", "<", ">"};

std::string_view Unwrapped(std::string_view address)
{
    for (bool isCut = true; isCut;) {
        isCut = false;
        for (const std::string_view wrapping : wrappings) {
            for (; address.starts_with(wrapping); isCut = true)
                address.remove_prefix(wrapping.size());
            for (; address.ends_with(wrapping); isCut = true)
                address.remove_suffix(wrapping.size());
        }
    }
    return address;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    const char lower = static_cast<char>(digit | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// A '%' that is not followed by two hexadecimal digits stands for itself.
std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return decoded;
}

/// Raw Base64, the only form in which the writer puts a code into a link.
bool IsBase64(std::string_view code)
{
    return !code.empty() && std::ranges::all_of(code, [](char digit) {
        return std::isalnum(static_cast<unsigned char>(digit)) || digit == '+' || digit == '/' || digit == '=';
    });
}

/// The code of the first "giftCode" among the parameters that follow a '?' or a '&', or nothing.
std::optional<std::string> FindGiftCode(std::string_view address)
{
    address = Unwrapped(address);
    address = address.substr(0, address.find('#'));
    const size_t query = address.find('?');
    if (query == address.npos)
        return {};
    for (std::string_view rest = address.substr(query); !rest.empty();) {
        rest.remove_prefix(1);
        const size_t end = std::min(rest.find_first_of("&?"), rest.size());
        const std::string parameter = PercentDecoded(rest.substr(0, end));
        rest = rest.substr(end);
        const size_t equals = parameter.find('=');
        if (equals == parameter.npos || std::string_view(parameter).substr(0, equals) != giftCodeKey)
            continue;
        std::string code = parameter.substr(equals + 1);
        std::ranges::replace(code, ' ', '+');
        if (IsBase64(code))
            return code;
    }
    return {};
}

/// The code is raw Base64, which holds no '&', '?', '#', '%', space or quote. Messengers, mail and browsers pass a
/// link on percent-encoded, with each '+' turned into a space, among parameters of their own, or in quotes; each of
/// these is undone here, and the code is then as it was written. A link encoded whole, or once more inside another
/// link's parameter, shows its '?' and '&' only once the address is decoded, so each layer of encoding is tried.
std::optional<std::string> GetGiftCodeFromAbsoluteUrl(std::string_view address)
{
    constexpr int mostEncodings = 3;
    if (address.size() > GiftLink::maxLength)
        return {};
    std::string text(address);
    for (int layer = 0; layer < mostEncodings; ++layer) {
        if (std::optional<std::string> code = FindGiftCode(text))
            return code;
        std::string decoded = PercentDecoded(text);
        if (decoded == text)
            break;
        text = std::move(decoded);
    }
    return {};
}

void RepairClearTime(float& seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = -1;
}

} // namespace

std::string GiftLink::Write(const MementoSeed& gift)
{
    return PlayerRecords::CustomSchemeUrl() + PlayerRecords::queryStr + TextCipher::Encipher(ToJson(gift));
}

std::optional<MementoSeed> GiftLink::Read(std::string_view address, DateTime now)
{
    const std::optional<std::string> code = GetGiftCodeFromAbsoluteUrl(address);
    const auto json = code ? TextCipher::Decipher(*code) : std::nullopt;
    auto gift = json ? FromJson<MementoSeed>(*json) : std::nullopt;
    if (!gift || gift->seed < 0 || gift->seed > Balance::MAX_EVENT_UNIV_ID)
        return {};

    gift->Repair();
    gift->isReceived = true;
    gift->goalIndex = UtilityTool::GetGoalMsecIdFrom(gift->seed);
    gift->utcDateString = DateTime::FromPackedText(gift->utcDateString).value_or(now).ToPackedText();
    RepairClearTime(gift->senderClearTime);
    RepairClearTime(gift->myClearTime);
    std::ranges::for_each(gift->othersCleartime, RepairClearTime);
    return gift;
}

} // namespace outgrow
