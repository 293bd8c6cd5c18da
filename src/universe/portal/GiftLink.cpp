#include "universe/portal/GiftLink.h"

#include "core/UtilityTool.h"
#include "game/controller/PlayerRecords.h"

namespace outgrow {
namespace {

/// The code is raw Base64, in which a plus sign is a digit: it must not be percent-decoded.
std::optional<std::string_view> GetGiftCodeFromAbsoluteUrl(std::string_view address)
{
    constexpr std::string_view prefix = PlayerRecords::queryStr;
    const size_t query = address.find('?');
    if (address.size() > GiftLink::maxLength || query == address.npos || !address.substr(query).starts_with(prefix))
        return {};
    return address.substr(query + prefix.size());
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
    const auto code = GetGiftCodeFromAbsoluteUrl(address);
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
