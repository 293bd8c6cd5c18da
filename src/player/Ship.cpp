/*
 * Builds the catalogue of ships at compile time and answers questions about it. Every ship starts
 * as an avatar row, and the main-line table then overwrites its own four. A row's position is its
 * ship's number, and RowOf relies on that. Questions about skills start from the ship being flown
 * and, for an avatar, pass on to the best main-line ship owned.
 */
#include "player/Ship.h"

#include "player/PlayerController.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(Ship);

namespace {

using enum ShipName;

/// Each main-line ship carries the first so many.
constexpr std::array skillLadder{ItemType::Skill_Hellfire, ItemType::Skill_G_Growth, ItemType::Skill_SdwClone,
                                 ItemType::Skill_Critical, ItemType::Skill_G_Finger};

struct MainLineShip {
    ShipName name;
    size_t skillCount;
    int coinPrice;
    double fundPrice;
    Ship::UNLOCK unlock;
    Ship::ERASE erase;
};

// Must run from the weakest to the best, since ArcheType keeps the last one owned. Each purchase
// takes the ship before it off the list and puts the next one on: buying s1_qFighterBeta removes
// s0_qFighterAlpha and lists s6_qFighter.
constexpr MainLineShip mainLine[] = {
    {s0_qFighterAlpha, 2, 0, -1, Ship::UNLOCK::None, Ship::ERASE::betaPurchased},
    {s1_qFighterBeta, 3, 100, 1e7, Ship::UNLOCK::alphaPurchased, Ship::ERASE::qFighterPurchased},
    {s6_qFighter, 4, 200, 1e14, Ship::UNLOCK::betaPurchased, Ship::ERASE::qFighterIIPurchased},
    {s19_qFighterII, 5, 400, 1e21, Ship::UNLOCK::qFighterPurchased, Ship::ERASE::None},
};

constexpr std::array<Ship::Desc, shipCount> Catalogue()
{
    std::array<Ship::Desc, shipCount> rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].name = static_cast<ShipName>(i);
    for (const MainLineShip& ship : mainLine) {
        // The row is replaced whole, so a field not named here falls back to the default in Desc.
        // The skills are only a view into skillLadder, and a count may not exceed its length.
        rows[static_cast<size_t>(ship.name)] = {.name = ship.name,
                                                .skills = std::span(skillLadder).first(ship.skillCount),
                                                .coinPrice = ship.coinPrice,
                                                .fundPrice = ship.fundPrice,
                                                .isAvatar = false,
                                                .unlock = ship.unlock,
                                                .erase = ship.erase};
    }
    return rows;
}

const Ship::Desc& RowOf(ShipName name)
{
    // Throws for a number outside the catalogue.
    return Ship::specs.at(static_cast<size_t>(name));
}

} // namespace

// Ready before any code runs, so other static initialisers may read it.
constinit const std::array<Ship::Desc, Ship::shipLength> Ship::specs = Catalogue();

std::string Ship::GetName(NAME name)
{
    constexpr int firstKey = static_cast<int>(WORD_KEY::itmShip_00qFighterAlpha);
    // The word keys must follow one another in the order of ShipName: s2_Wasp reads the first key
    // plus 2.
    return LanguageManager::Get(static_cast<WORD_KEY>(firstKey + static_cast<int>(name)));
}

int Ship::SpecIndex(NAME name)
{
    const auto row = std::ranges::find(specs, name, &Desc::name);
    return row == specs.end() ? -1 : static_cast<int>(row - specs.begin());
}

bool Ship::HasNoFundPrice(NAME name)
{
    // The index is tested first because RowOf would throw for an unknown name, which gets false
    // here.
    return SpecIndex(name) >= 0 && RowOf(name).fundPrice <= 0;
}

Ship::NAME Ship::ArcheType()
{
    // Also the answer when no main-line ship is owned.
    NAME best = s0_qFighterAlpha;
    for (const MainLineShip& ship : mainLine) {
        if (PlayerController::data.IsInHanger(ship.name))
            best = ship.name;
    }
    return best;
}

bool Ship::HasSkill_Current(ItemType skill)
{
    const Desc& flown = RowOf(PlayerController::CurrentShipType());
    const std::span skills = flown.isAvatar ? RowOf(ArcheType()).skills : flown.skills;
    return std::ranges::find(skills, skill) != skills.end();
}

void Ship::SetUpPerk(NAME name)
{
    const Desc& row = RowOf(name);
    if (row.isAvatar)
        return;
    hasExtraDamagePerk_Current = row.perk == PERK::ExtraDamage;
    extraDamageRatio = hasExtraDamagePerk_Current ? row.perkEffectPercentValue / 100.0 : 0;
}

Object& Ship::GenerateBody(NAME name, Object* parent) const
{
    const auto desc = std::ranges::find(bodyDescs, name, &BodyDesc::name);
    // The fallback needs at least one entry in bodyDescs, or at throws.
    return Instantiate(*(desc != bodyDescs.end() ? *desc : bodyDescs.at(0)).body, parent);
}

} // namespace outgrow
