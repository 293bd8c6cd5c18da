#include "story/cuts/GivesWayToCutScenes.h"

#include "game/GameController.h"
#include "story/cuts/Cut_Kidnap.h"
#include "story/cuts/Cut_Rescue.h"

namespace outgrow {

REGISTER_COMPONENT(GivesWayToCutScenes);

namespace {

/// In fade times of real time: the kidnap's saucer takes over two to reach the top of the screen.
constexpr float fadeFT = 0.5f;

} // namespace

void GivesWayToCutScenes::Awake()
{
    group = Owner().Get<CanvasGroup>();
    if (!group)
        group = Owner().Add<CanvasGroup>();
}

void GivesWayToCutScenes::OnEnable()
{
    group->SetAlpha(IsGivingWay() ? 0 : 1);
}

void GivesWayToCutScenes::Update()
{
    const float step = Time::RealDelta() / (fadeFT * GameController::FadeTime());
    group->SetAlpha(MoveTowards(group->Alpha(), IsGivingWay() ? 0 : 1, step));
}

bool GivesWayToCutScenes::IsGivingWay() const
{
    // The kidnap lets the battle go on before its panel has faded, and the rescue ends it.
    const bool isKidnapHolding = Cut_Kidnap::Instance && Cut_Kidnap::Instance->act != Cut_Kidnap::ACT::None;
    return (duringKidnap && isKidnapHolding) || Cut_Rescue::Instance;
}

} // namespace outgrow
