/*
 * Draws one row of the result screen: SetUp returns it to its uncounted look, and the medal images
 * are then switched on as the count proceeds.
 */
#include "results/UnivResultCatalog.h"

namespace outgrow {

REGISTER_COMPONENT(UnivResultCatalog);

void UnivResultCatalog::SetUp(float hue, std::string_view title, std::string_view value) const
{
    constexpr float frameShade = 0.8f;
    frameImage->SetSprite(plainFrame);
    PaintFrame(Color::FromHsv(hue, frameShade, frameShade));
    titleLabel->SetText(title);
    valueLabel->SetText(value);
}

void UnivResultCatalog::SetStarsVisible(int count, int places) const
{
    // With a count of 2 and 3 places, two medals show, the third place is empty and any further
    // places are hidden.
    for (int i = 0; i < std::ssize(medals); ++i) {
        medals[i]->SetEnabled(i < count);
        medals[i]->Owner().Parent()->SetActive(i < places);
    }
}

} // namespace outgrow
