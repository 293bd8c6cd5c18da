/*
 * Waits on an object of its own until the game state is no longer Battle, then destroys the listed
 * objects and its holder in the same update.
 */
#include "universe/CleanSectorAfterBattle.h"

#include "game/controller/FlowState.h"

namespace outgrow {

REGISTER_COMPONENT(CleanSectorAfterBattle);

Object& CleanSectorAfterBattle::CreateFor(Object& stray)
{
    Object& holder = Scene::Create(stray.name + " holder");
    holder.Add<CleanSectorAfterBattle>().toBeKilled.emplace_back(stray);
    return holder;
}

void CleanSectorAfterBattle::Update()
{
    if (FlowState::gameState == GAME_STATE::Battle)
        return;
    for (const Ref<Object>& object : toBeKilled)
        Destroy(object);
    Destroy(Owner());
}

} // namespace outgrow
