#include "player/flight/PlayerScaler.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerScaler);

void PlayerScaler::Update()
{
    // Setting a scale has everything below work out its pose anew, and there may be a thousand shots.
    const Vec3 scale(GameController::playerScaleMagOnDraw.Get());
    if (Owner().LocalScale() != scale)
        Owner().SetLocalScale(scale);
}

} // namespace outgrow
