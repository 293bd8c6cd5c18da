/*
 * Copies the outer list from the same component on the parent object, then hangs each of those
 * parts under its inner counterpart, once, at the start of a battle.
 */
#include "core/components/ImportChildObjectToInnerTransformTree.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(ImportChildObjectToInnerTransformTree);

void ImportChildObjectToInnerTransformTree::Start()
{
    const Self* outer = Owner().Parent() ? Owner().Parent()->Get<Self>() : nullptr;
    // A list that is already filled marks the outer copy, which adopts nothing.
    if (!outer || !outerTransforms.empty() || GameController::gameState != GameController::GAME_STATE::Battle)
        return;
    outerTransforms = outer->outerTransforms;
    // Parts pair up by index; extras in the longer list stay where they are.
    for (size_t i = 0; i < std::min(innerTransforms.size(), outerTransforms.size()); ++i)
        outerTransforms[i]->SetParent(innerTransforms[i].Get());
}

} // namespace outgrow
