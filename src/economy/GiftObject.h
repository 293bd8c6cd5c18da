#pragma once

#include "economy/Gift.h"

namespace outgrow {

/// Marks its object as the button of a timed stock, which the `GiftTimer` then keeps up to date, even while it is
/// hidden. Each of the three links may be left out.
class GiftObject : public Component {
    COMPONENT(GiftObject, Component, id, giftNumLabel, giftLeftTimeLabel, button)

    GiftName id = GiftName::None;
    Ref<Label> giftNumLabel;
    Ref<Label> giftLeftTimeLabel;
    Ref<Button> button;

    /// Such as "1:0:5", "2:3" or "7".
    static std::string GetLeftTimeText(TimeSpan left);

    /// One of the object's children is a lock that has not been broken.
    bool IsLocked() const;
    void Show(const Gift& gift) const;
    /// Blank, and not to be pressed.
    void Clear() const;

private:
    void Write(std::string_view count, std::string_view leftTime, bool isPressable) const;
};

} // namespace outgrow
