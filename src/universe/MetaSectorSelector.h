#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The arrows that choose the zone at which the next battle starts, and the look of the start button, which tells
/// whether a launch can be paid and whether that zone's boss reward is still to be won.
class MetaSectorSelector : public Behaviour {
    COMPONENT(MetaSectorSelector, Behaviour, nextArrow, previousArrow, startLabel, zoneLabel, startFrame, life)

    static inline Ref<MetaSectorSelector> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeStartMetaSectorNum(int num);

private:
    static std::string StartButtonLabelText();
    std::string ZoneNumLabelText() const;
    void UpdateUI();
    void UpdateLabels();
    void TintStartButton();

    /// Each has a canvas group beside it.
    Ref<Button> nextArrow, previousArrow;
    Ref<Label> startLabel, zoneLabel;
    Ref<Image> startFrame;
    /// The launches in stock, shown while a battle is being prepared.
    Ref<Object> life;
    Sequence changeColSq;
};

} // namespace outgrow
