/*
 * Writes a stock's state on its button: the count, the time to the next permission, and whether it
 * can be pressed. Showing and clearing share one writer, which skips the links left out.
 */
#include "economy/GiftObject.h"

#include "economy/UnlockNew.h"

namespace outgrow {

REGISTER_COMPONENT(GiftObject);

namespace {

std::string CountText(const Gift& gift)
{
    const std::string count = std::to_string(gift.CurrentPermissions());
    // The launch shows both numbers, such as 2/5, even at zero. The others show nothing at zero,
    // and a stock above its maximum shows its number, not "max".
    if (gift.id == GiftName::StartButton)
        return count + "/" + std::to_string(gift.CurrentMaxPermissionNum());
    if (gift.CurrentPermissions() == 0)
        return {};
    return gift.HasStockMaxed() ? "max" : count;
}

} // namespace

std::string GiftObject::GetLeftTimeText(TimeSpan left)
{
    // An overdue permission has a negative time left, which is shown as 0.
    left = std::max(left, TimeSpan());
    std::string text;
    if (left.Hours() > 0)
        text += std::to_string(left.Hours()) + ":";
    // Zero minutes are written once there are hours, or 1:0:5 would read as 1:5.
    if (left.Hours() > 0 || left.Minutes() > 0)
        text += std::to_string(left.Minutes()) + ":";
    return text + std::to_string(left.Seconds());
}

bool GiftObject::IsLocked() const
{
    return std::ranges::any_of(Owner().Children(),
                               [](const Object* child) { return child->IsActiveSelf() && child->Get<UnlockNew>(); });
}

void GiftObject::Show(const Gift& gift) const
{
    // Without a permission the launch button still works: it offers more.
    const bool isLaunch = gift.id == GiftName::StartButton;
    const std::string leftTime = isLaunch && gift.HasStockMaxed() ? "" : GetLeftTimeText(gift.LeftTimeSpan());
    Write(CountText(gift), leftTime, isLaunch || gift.CurrentPermissions() > 0);
}

void GiftObject::Clear() const
{
    Write({}, {}, false);
}

void GiftObject::Write(std::string_view count, std::string_view leftTime, bool isPressable) const
{
    if (giftNumLabel)
        giftNumLabel->SetText(count);
    if (giftLeftTimeLabel)
        giftLeftTimeLabel->SetText(leftTime);
    if (button)
        button->SetInteractable(isPressable);
}

} // namespace outgrow
