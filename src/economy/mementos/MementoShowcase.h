#pragma once

#include "core/HeldArrows.h"
#include "economy/MementoModel.h"

#include <deque>

namespace outgrow {

/// A row of boxes that slides along the list of found mementos. The one in the middle is large, and turns.
class MementoShowcase : public Behaviour {
    COMPONENT(MementoShowcase, Behaviour, mementoParent, prevArrowCnvsG, nextArrowCnvsG, firstNeighbor,
              unitDistanceBetweenMementos, centerScale, sideScale)

    static constexpr int boxNum = 9;
    static constexpr int CenterBoxId = boxNum / 2;

    /// Fills every box anew; those beyond the ends of the list stay blank.
    void Build();
    /// The place in the list of the memento in the middle.
    int CenterIndex() const { return centerIndex; }
    /// Shows at the next `Build`.
    void SetCenterIndex(int index) { centerIndex = Clamp(index, 0, std::max(LastIndex(), 0)); }
    Memento& Center() { return mementosInShowcase.at(CenterBoxId); }

    /// A held arrow steps faster and faster.
    void PushDownB(bool isNext);
    void PushUp(bool isNext);

    void Update() override;
    void OnDisable() override { arrows.ReleaseBoth(); }

private:
    /// -1 while there is no memento.
    static int LastIndex();
    Vec3 HomePosition(int box) const;
    Memento Fill(int box) const;
    void ChangeCurrentMementoToNext(bool isNext);
    void KeepOnChanging();
    void MoveBoxes() const;

    Ref<Object> mementoParent;
    Ref<CanvasGroup> prevArrowCnvsG, nextArrowCnvsG;
    /// The home of the box to the right of the middle one.
    Vec3 firstNeighbor{0};
    float unitDistanceBetweenMementos = 1;
    float centerScale = 1;
    float sideScale = 1;

    /// From left to right.
    std::deque<Memento> mementosInShowcase;
    int centerIndex = 0;
    HeldArrows arrows;
};

} // namespace outgrow
