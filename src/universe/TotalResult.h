#pragma once

#include "economy/PowerUP.h"

namespace outgrow {

/// The panel of what the player brings from the universe just left: the souls' damage bonus, starting levels and the
/// new memento's perks. It shows them in turn while the new universe is generated, and together on the cover
/// afterwards.
class TotalResult : public Behaviour {
    COMPONENT(TotalResult, Behaviour, cnvsGrp, panel, contentsPivot, contents, frameHeight, inGenerationPosition,
              inGenerationHeight, scrollDistance, titleLabel, damageTitleLabel, damageNextLabel, carryOverLabels,
              abilities, perkRows, dailyRunLabel)

    enum class LAYOUT { InGeneration, AfterGeneration };

    static inline Ref<TotalResult> Instance;

    /// It stays hidden when there is nothing to tell. The contents share `duration` when they take turns.
    void Display(LAYOUT layout, bool isActive, float duration);
    void Hide();
    bool IsDisplaying() const { return cnvsGrp->Alpha() > 0; }

    void Awake() override;

private:
    enum Content { Damage, Levels, Perks, contentCount };
    using ContentFlags = std::array<bool, contentCount>;

    struct PerkRow {
        Ref<Label> name, value;

        FIELDS(name, value)
    };

    static ContentFlags AvailableContents();
    void ShowTogether(ContentFlags hasContents);
    void ScrollContents(ContentFlags hasContents, float duration);
    void ShowAlone(int content) const;

    void SetText(ContentFlags hasContents, bool isSummary) const;
    void SetDamageText(bool isSummary) const;
    void SetCarryOverText(bool isSummary) const;
    void SetPerkText(bool isSummary) const;

    Ref<CanvasGroup> cnvsGrp;
    Ref<Rect> panel, contentsPivot;
    std::array<Ref<Rect>, contentCount> contents;
    /// What the panel needs beyond the height of its contents.
    float frameHeight = 0;
    Vec2 inGenerationPosition{0};
    float inGenerationHeight = 0;
    /// From how far below a content slides in.
    float scrollDistance = 0;

    Ref<Label> titleLabel, damageTitleLabel, damageNextLabel;
    PerPowerUp<Ref<Label>> carryOverLabels;
    Ref<Object> abilities;
    std::vector<PerkRow> perkRows;
    Ref<Label> dailyRunLabel;

    Tween scrolling;
};

} // namespace outgrow
