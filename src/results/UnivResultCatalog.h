#pragma once

#include "core/Engine.h"

namespace outgrow {

/// One row of the universe result: a challenge with its medals, their total, or the bonus.
class UnivResultCatalog : public Component {
    COMPONENT(UnivResultCatalog, Component, frameImage, titleLabel, valueLabel, medals, plainFrame, filledFrame)

    Ref<Label> titleLabel, valueLabel;

    /// With a plain frame of that hue.
    void SetUp(float hue, std::string_view title, std::string_view value) const;
    /// Marks the row as counted.
    void FillFrame() const { frameImage->SetSprite(filledFrame); }
    void PaintFrame(Color color) const { frameImage->SetColor(color); }
    /// Shows `count` medals, and empty places up to `places`.
    void SetStarsVisible(int count, int places) const;

private:
    Ref<Image> frameImage;
    /// Each is the child of its place.
    std::vector<Ref<Image>> medals;
    std::string plainFrame, filledFrame;
};

} // namespace outgrow
