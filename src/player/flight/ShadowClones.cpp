/*
 * Builds, drops and moves the chain of clones. Add puts a new body at the end of the list and
 * DisposeOldest takes the one at the front, so the order of the list is also the order of the
 * chain. Follow aims its tweens at where the leaders are now, so it has to be called again as the
 * ship moves.
 */
#include "player/flight/ShadowClones.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

namespace {

/// Clones fly in from this far out, from the right and the left by turns.
constexpr float entrySide = 5;

} // namespace

void ShadowClones::Add(const Object& ship, const Object& bodyTemplate, const Object& weapon,
                       const MaterialRef& material)
{
    if (clonedBodiesList.size() >= cloneUpperLimNum)
        return;
    Object& body = Instantiate(bodyTemplate, ship.Parent());
    clonedBodiesList.push_back({body});
    UtilityTool::ResetTransformLocal(body);
    // The size already counts this clone: the first enters at +5, the second at -5.
    body.SetLocalPosition({clonedBodiesList.size() % 2 == 1 ? entrySide : -entrySide, 0, 0});
    body.ForEachInChildren<ModelRenderer>([&](ModelRenderer& renderer) { renderer.SetMaterial(material); });

    // A child of the body, so that it moves, hides and is destroyed with it.
    Object& gun = Instantiate(weapon, &body);
    gun.name = weapon.name + "_Cloned";
    gun.SetActive(true);
}

void ShadowClones::DisposeOldest()
{
    if (clonedBodiesList.empty())
        return;
    Destroy(clonedBodiesList.front().body);
    clonedBodiesList.erase(clonedBodiesList.begin());
}

void ShadowClones::SetActive(bool isActive)
{
    for (const Clone& clone : clonedBodiesList) {
        if (clone.body)
            clone.body->SetActive(isActive);
    }
}

void ShadowClones::Follow(const Object& ship)
{
    Vec3 leader = ship.Position();
    for (Clone& clone : clonedBodiesList) {
        clone.move.Add(Tweens::Move(clone.body, leader, GameController::FadeTime()));
        clone.turn.Add(Tweens::Rotate(clone.body, ship.Rotation(), GameController::FadeTime()));
        // The next clone chases this one and not the ship, though all of them turn to the ship's
        // rotation.
        leader = clone.body->Position();
    }
}

} // namespace outgrow
