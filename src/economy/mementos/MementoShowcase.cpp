/*
 * Keeps nine boxes in a row as a window on the list of mementos. A step changes the centre index,
 * drops the box at one end and fills a new one at the other, so every remaining box gets a new
 * number and with it a new home. Nothing is animated at that moment: each update moves the boxes a
 * share of the way to wherever their number now belongs. Held arrows repeat the step from the same
 * update.
 */
#include "economy/mementos/MementoShowcase.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

/// Degrees a second.
const Vec3 rotCenterInshowcase{0, 0, 30};
/// The share of the way home that a box would cover in one fade time, if it kept its speed.
constexpr float glideRate = 6;

} // namespace

REGISTER_COMPONENT(MementoShowcase);
REGISTER_OPERATION(MementoShowcase, PushDownB);
REGISTER_OPERATION(MementoShowcase, PushUp);

int MementoShowcase::LastIndex()
{
    // The found count can differ from the length of the stored list, and the smaller one keeps the
    // index valid for both.
    return std::min(GameController::foundMementosNum, static_cast<int>(GameController::dataForSave.seeds.size())) - 1;
}

void MementoShowcase::Build()
{
    for (const Memento& memento : std::exchange(mementosInShowcase, {}))
        memento.Dispose();
    // Clamps the old index again, as the list may have become shorter since the last build.
    SetCenterIndex(centerIndex);
    for (int box = 0; box < boxNum; ++box)
        mementosInShowcase.push_back(Fill(box));
}

Vec3 MementoShowcase::HomePosition(int box) const
{
    if (box == CenterBoxId)
        return Vec3(0);
    const auto offset = static_cast<float>(box - CenterBoxId);
    // The first neighbour has its own distance and the rest follow in equal steps. Box 6 is two
    // from the middle, at `firstNeighbor.x` plus one unit; box 2 mirrors it on the left.
    const float distance = firstNeighbor.x + (std::abs(offset) - 1) * unitDistanceBetweenMementos;
    return {Sign(offset) * distance, firstNeighbor.y, firstNeighbor.z};
}

Memento MementoShowcase::Fill(int box) const
{
    // With the first memento in the middle, box 4 shows index 0, and boxes 0 to 3 fall below the
    // list and stay blank.
    const int index = centerIndex + box - CenterBoxId;
    Memento memento = index < 0 || index > LastIndex()
                          ? MementoModel::GenerateMementoFrom()
                          : MementoModel::GenerateMementoFrom(GameController::dataForSave.seeds[index]);
    Object& body = *memento.body;
    body.SetParent(mementoParent.Get(), Keep::LocalPose);
    body.SetLocalPosition(HomePosition(box));
    body.SetLocalScale(sideScale);
    UtilityTool::SetLayerRecursively(body, mementoParent->layer);
    return memento;
}

void MementoShowcase::Update()
{
    if (GameController::gameState != GAME_STATE::Inventory || mementosInShowcase.empty())
        return;
    MoveBoxes();
    KeepOnChanging();
    UtilityTool::SetCanvasGroup(prevArrowCnvsG, centerIndex > 0);
    UtilityTool::SetCanvasGroup(nextArrowCnvsG, centerIndex < LastIndex());
}

void MementoShowcase::MoveBoxes() const
{
    // The share is taken from the distance that is left, so a box slows as it nears home. At 60
    // frames a second and a fade time of 0.5 it is 6 / 60 / 0.5 = 0.2 a frame. The clamp keeps a
    // long frame from overshooting.
    const float share = Clamp01(glideRate * Time::Delta() / GameController::FadeTime());
    for (int box = 0; box < boxNum; ++box) {
        Object& body = *mementosInShowcase[box].body;
        const bool isCenter = box == CenterBoxId;
        body.SetLocalPosition(Lerp(body.LocalPosition(), HomePosition(box), share));
        body.SetLocalScale(Lerp(body.LocalScale().x, isCenter ? centerScale : sideScale, share));
        if (isCenter)
            body.Rotate(rotCenterInshowcase * Time::Delta());
        else
            body.SetLocalRotation(glm::slerp(body.LocalRotation(), Euler(0, 0, 0), share));
    }
}

void MementoShowcase::PushDownB(bool isNext)
{
    arrows.Press(isNext);
    // At once, since a quick finger may be gone again before the next update.
    KeepOnChanging();
}

void MementoShowcase::PushUp(bool isNext)
{
    arrows.Release(isNext);
}

void MementoShowcase::KeepOnChanging()
{
    arrows.Repeat([this](int direction) { ChangeCurrentMementoToNext(direction > 0); });
}

void MementoShowcase::ChangeCurrentMementoToNext(bool isNext)
{
    const int index = centerIndex + (isNext ? 1 : -1);
    if (index < 0 || index > LastIndex())
        return;
    // Has to be set before `Fill`, which works out the new box's memento from it.
    centerIndex = index;
    if (isNext) {
        mementosInShowcase.front().Dispose();
        mementosInShowcase.pop_front();
        mementosInShowcase.push_back(Fill(boxNum - 1));
    } else {
        mementosInShowcase.back().Dispose();
        mementosInShowcase.pop_back();
        mementosInShowcase.push_front(Fill(0));
    }
    AudioManager::PlaySE("Collect_Point_00");
}

} // namespace outgrow
