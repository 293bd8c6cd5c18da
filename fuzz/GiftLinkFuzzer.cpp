// Feeds the gift link reader with hostile input, and checks what it lets through.

#include "core/UtilityTool.h"
#include "game/controller/PlayerRecords.h"
#include "universe/portal/GiftLink.h"

namespace outgrow {
namespace {

const DateTime now(2027, 1, 4);

bool IsSound(const MementoSeed& gift)
{
    const auto isTime = [](float seconds) { return std::isfinite(seconds) && seconds >= -1; };
    return gift.seed >= 0 && gift.seed <= Balance::MAX_EVENT_UNIV_ID &&
           gift.goalIndex == UtilityTool::GetGoalMsecIdFrom(gift.seed) &&
           Utf8::Length(gift.senderName) <= PlayerRecords::nameMaxLength &&
           Utf8::WithoutControls(gift.senderName) == gift.senderName && DateTime::FromPackedText(gift.utcDateString) &&
           isTime(gift.senderClearTime) && isTime(gift.myClearTime) &&
           std::ranges::all_of(gift.othersCleartime, isTime);
}

void Check(std::string_view address)
{
    const std::optional<MementoSeed> gift = GiftLink::Read(address, now);
    if (!gift)
        return;
    const std::optional<MementoSeed> passedOn = GiftLink::Read(GiftLink::Write(*gift), now);
    if (!IsSound(*gift) || !passedOn || ToJson(*passedOn) != ToJson(*gift))
        std::abort();
}

std::string PercentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char character : text)
        encoded += std::isalnum(static_cast<unsigned char>(character)) ? std::string(1, character)
                                                                       : fmt::format("%{:02X}", character);
    return encoded;
}

/// The forms in which messengers, mail and browsers pass a link on read as the link itself.
void CheckForms(const std::string& code)
{
    const std::string link = PlayerRecords::queryStr + code;
    const std::optional<MementoSeed> gift = GiftLink::Read(link, now);
    std::string spaced = code;
    std::ranges::replace(spaced, '+', ' ');
    const std::string forms[] = {
        PlayerRecords::queryStr + PercentEncoded(code),
        PlayerRecords::queryStr + spaced,
        "x?utm_source=share&giftCode=" + PercentEncoded(spaced) + "&utm_medium=chat#oWXo",
        " \"" + link + "\"\n",
        "https://l.example.com/l.php?u=" +
            PercentEncoded(std::string("x") + PlayerRecords::queryStr + PercentEncoded(code)),
    };
    for (const std::string& form : forms) {
        const std::optional<MementoSeed> read = GiftLink::Read(form, now);
        if (read.has_value() != gift.has_value() || (read && ToJson(*read) != ToJson(*gift)))
            std::abort();
    }
}

} // namespace
} // namespace outgrow

/// The reader is told the time, and has no business with the device.
engine::Device& engine::Device::Current()
{
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Resources::SetFolder(ASSETS_FOLDER);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace outgrow;
    const std::string input(data, data + size);
    Check(input);
    Check(PlayerRecords::queryStr + input);
    // Chance would never get past the cipher, but anyone who has the game has its key.
    const std::string code = TextCipher::Encipher(input);
    Check(PlayerRecords::queryStr + code);
    CheckForms(code);
    return 0;
}
