/*
 * Shows a memento's rarity as a set of turning 3D stars. The stars are created once, up to the
 * highest rarity, and then only switched on or off and moved to the place that the game state
 * calls for. Until they are created, and after they are destroyed, the list is empty and the other
 * methods have nothing to loop over.
 */
#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "universe/Balance.h"

namespace outgrow {
namespace {

constexpr int starsPerRow = 4;
/// Of the spacing within a row.
constexpr float rowSpacing = 0.6f;
constexpr float starScale = 1.25f;
constexpr float rotAmplitudeAngle = 360;
/// Above 1, so that the stars rest between their turns.
constexpr float pulseOverdrive = 1.6f * Balance::BPM / 120;

} // namespace

void Inventory::Generate3D_UI()
{
    // Counts what is already there, so a second call adds no stars.
    while (std::ssize(rarityStars) < rarityLength) {
        Object& star = Instantiate(*rarityStarPrefab, starStage.Get());
        // The template's own layer is for stars that fly over the interface.
        UtilityTool::SetLayerRecursively(star, starStage->layer);
        star.SetLocalScale(star.LocalScale() * starScale);
        rarityStars.emplace_back(star);
    }
}

void Inventory::Destroy3D_UI_IfExists()
{
    // The list is emptied first, so it holds no destroyed stars and the next generation starts
    // from nothing.
    for (const Ref<Object>& star : std::exchange(rarityStars, {}))
        Destroy(star);
}

void Inventory::SetRarityStarsInOrder(Rarity rarity, GAME_STATE state) const
{
    const auto positions = GetRarityStarsGlobalPosInMenu(rarity, state);
    for (int i = 0; i < std::ssize(rarityStars); ++i) {
        // Rarity counts from 0, so the lowest one still shows one star.
        rarityStars[i]->SetActive(i <= static_cast<int>(rarity));
        rarityStars[i]->SetPosition(positions[i]);
    }
}

std::array<Vec3, Inventory::rarityLength> Inventory::GetRarityStarsGlobalPosInMenu(Rarity rarity,
                                                                                   GAME_STATE state) const
{
    const StarPlace& place = state == GAME_STATE::GenUniverse ? portalStars
                             : state == GAME_STATE::MainMenu  ? menuStars
                                                              : showcaseStars;
    const int last = static_cast<int>(rarity);
    std::array<Vec3, rarityLength> positions;
    for (int i = 0; i < rarityLength; ++i) {
        const int row = i / starsPerRow;
        // Centres each row on its own stars. For rarity 5, which is six stars, the full first row
        // has 3 gaps and runs from -1.5 to 1.5; the second has 5 % 4 = 1 gap and puts its two
        // stars at -0.5 and 0.5.
        const int gapsInRow = row < last / starsPerRow ? starsPerRow - 1 : last % starsPerRow;
        const float across = static_cast<float>(i % starsPerRow) - static_cast<float>(gapsInRow) / 2;
        positions[i] = place.center + Vec3(across, 0, -rowSpacing * static_cast<float>(row)) * place.spacing;
    }
    return positions;
}

void Inventory::PulseStars() const
{
    // The clamp holds the sine's peaks at -1 and 1. Those are whole turns of 360 degrees, so the
    // stars rest upright there.
    const float pulse = Clamp(static_cast<float>(std::sin(Time::Now())) * pulseOverdrive, -1, 1);
    for (const Ref<Object>& star : rarityStars)
        star->SetLocalEulerAngles({0, 0, rotAmplitudeAngle * pulse});
}

} // namespace outgrow
