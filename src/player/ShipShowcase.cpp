/*
 * Builds, slides and colours the hangar's row of ships. A body stands at a fixed place given by
 * its ship number, and the root moves the opposite way to bring the focused ship to the middle.
 * Open makes the first bodies, Step looks for the next ship on offer and has Extend make bodies
 * ahead and drop them behind, and Close destroys them all. The row stays sorted by ship number,
 * without duplicates and with nine bodies at most, which Extend relies on when it compares a new
 * ship with the ends.
 */
#include "player/ShipShowcase.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "player/Ship.h"
#include "services/PlatformSetUp.h"

namespace outgrow {

REGISTER_COMPONENT(ShipShowcase);

namespace {

constexpr int displayingProductsNum = 9;
/// How many places ahead of the middle a body is made.
constexpr int lookAhead = 3;
constexpr float distanceBetweenCases = 2.125f;
constexpr float selectedScale = 2;
constexpr Vec3 nonSelectedObjRotation{60, 0, 0};
/// Without the halo of the higher graphics levels, a silhouette keeps a little of its lights.
constexpr float plainSilhouetteGlow = 0.25f;

bool IsValid(int ship)
{
    return ship >= 0 && ship < Ship::shipLength;
}

// A ship without an unlock condition counts as unlocked, so the default is true.
bool IsMet(Ship::UNLOCK condition)
{
    switch (condition) {
    case Ship::UNLOCK::betaPurchased: return PlayerController::data.IsBetaPurchased();
    case Ship::UNLOCK::qFighterPurchased: return PlayerController::data.IsQfighterPurchased();
    case Ship::UNLOCK::qFighterIIPurchased: return PlayerController::data.IsQfighterIIPurchased();
    default: return true;
    }
}

// The default is the reverse of the one for unlocking: a ship without an erase condition is never
// taken off the row.
bool IsMet(Ship::ERASE condition)
{
    switch (condition) {
    case Ship::ERASE::betaPurchased: return PlayerController::data.IsBetaPurchased();
    case Ship::ERASE::qFighterPurchased: return PlayerController::data.IsQfighterPurchased();
    case Ship::ERASE::qFighterIIPurchased: return PlayerController::data.IsQfighterIIPurchased();
    default: return false;
    }
}

// The range check must come first, because the conditions index the specs with the number.
bool IsDisplayable(int ship)
{
    return IsValid(ship) && IsMet(Ship::specs[ship].unlock) && !IsMet(Ship::specs[ship].erase);
}

// Ship 4 stands at 8.5. A ship that is not displayed still has its place, so it leaves a gap.
float PlaceOf(int ship)
{
    return static_cast<float>(ship) * distanceBetweenCases;
}

} // namespace

void ShipShowcase::Open(ShipName focused)
{
    focusedShipType = focused;
    // Focus on ship 5 tries ships 2 to 10, and focus on ship 1 tries 0 to 8. Numbers past the last
    // ship fail IsDisplayable, so the row may start shorter than nine.
    const int first = std::max(static_cast<int>(focused) - lookAhead, 0);
    for (int ship = first; ship < first + displayingProductsNum; ++ship) {
        if (IsDisplayable(ship))
            productsInShowCase.push_back(MakeProduct(ship));
    }
    Recolor();
    MoveHome();
}

void ShipShowcase::Close()
{
    // The row is emptied as well as destroyed, since Open appends to it.
    for (const Product& product : std::exchange(productsInShowCase, {}))
        Destroy(product.bodyObj);
}

bool ShipShowcase::Step(int direction)
{
    const int next = static_cast<int>(focusedShipType) + direction;
    // Skips ships that are not on offer: from 5 to the right, with 6 and 7 hidden, the target is
    // 8. Running off either end leaves the focus unchanged.
    int target = next;
    while (IsValid(target) && !IsDisplayable(target))
        target += direction;
    if (!IsValid(target))
        return false;

    // Looks ahead from each number passed, not just from the target. A move from 5 to 8 tries 9,
    // 10 and 11, where the target alone would try 11 and leave holes. The != test serves both
    // directions.
    for (int passed = next; passed != target + direction; passed += direction)
        Extend(passed, direction);
    focusedShipType = static_cast<ShipName>(target);
    MoveHome();
    return true;
}

ShipShowcase::Product ShipShowcase::MakeProduct(int ship) const
{
    const auto name = static_cast<ShipName>(ship);
    Object& body = Ship::Instance->GenerateBody(name, productsRoot.Get());
    body.SetLocalPosition({PlaceOf(ship), 0, 0});
    UtilityTool::SetLayerRecursively(body, productsRoot->layer);

    std::vector<Paint> paints;
    // The colours must be read before Recolor blackens the body, as this is the copy that it
    // restores from.
    body.ForEachInChildren<ModelRenderer>(
        [&](ModelRenderer& renderer) { paints.push_back({renderer, renderer.CurrentMaterial().color}); });
    return {name, body, std::move(paints), {}};
}

void ShipShowcase::Extend(int from, int direction)
{
    std::vector<Product>& row = productsInShowCase;
    const bool isRight = direction > 0;
    const int ship = from + direction * lookAhead;
    const auto name = static_cast<ShipName>(ship);
    // Does nothing if the row already reaches that far. With ships 2 to 10 in the row, a step to 6
    // asks for 9, which is there. A step to 8 asks for 11, which is added, and ship 2 is dropped.
    if (!IsDisplayable(ship) ||
        (!row.empty() && (isRight ? name <= row.back().shipName : name >= row.front().shipName)))
        return;

    row.insert(isRight ? row.end() : row.begin(), MakeProduct(ship));
    if (std::ssize(row) > displayingProductsNum) {
        // Found after the insertion, which invalidates earlier iterators into the vector.
        const auto farthest = isRight ? row.begin() : row.end() - 1;
        Destroy(farthest->bodyObj);
        row.erase(farthest);
    }
    Recolor();
}

void ShipShowcase::MoveHome()
{
    const float seconds = GameController::FadeTime();
    Tweens::MoveLocal(productsRoot, Along::X, -PlaceOf(static_cast<int>(focusedShipType)), seconds);
    for (Product& product : productsInShowCase) {
        const bool isFocused = product.shipName == focusedShipType;
        // Stops a turn that is still running from the last step, so that two tweens do not pull
        // the same body to different sizes.
        product.turn.Kill();
        product.turn = Tweens::NewSequence(product.bodyObj);
        product.turn.Then(Tweens::Scale(product.bodyObj, isFocused ? selectedScale : 1.0f, seconds))
            .With(Tweens::RotateLocal(product.bodyObj, isFocused ? Vec3(0) : nonSelectedObjRotation, seconds));
    }
}

// Works from the saved colours and the record alone, so it can be repeated at will, and a ship
// just bought gets its colour back.
void ShipShowcase::Recolor()
{
    const float silhouetteGlow = PlatformSetUp::curretGQ < PlatformSetUp::G_QUALITY::High ? plainSilhouetteGlow : 0;
    for (const Product& product : productsInShowCase) {
        const bool isOwned = PlayerController::data.IsInHanger(product.shipName);
        for (const Paint& paint : product.paints) {
            Material& material = paint.renderer->OwnMaterial();
            material.color = isOwned ? paint.color : Color::black;
            material.glowTexStrength = isOwned ? 1 : silhouetteGlow;
        }
    }
}

} // namespace outgrow
