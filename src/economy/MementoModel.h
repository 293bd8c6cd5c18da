#pragma once

#include "economy/MementoBodies.h"
#include "economy/MementoSeed.h"
#include "economy/Perks.h"

namespace outgrow {

/// A memento as it is shown. Whoever has one built disposes of it.
struct Memento {
    /// A copy of the record that it was built from.
    MementoSeed mmntSd;
    /// Worked out from the universe's number, whatever the record says.
    int goalMetaSector = -1;
    Ref<Object> body;
    std::vector<PerkData> perks;
    std::string myName;
    Rarity myRarity = Rarity::R0None;
    std::string myCreator;
    float hue = 0;

    void Dispose() const { Destroy(body); }
};

/// Builds mementos from their records. The `Inventory` derives from this.
class MementoModel {
public:
    using RARITY = Rarity;
    using MEMENTO_BODY = MementoKind;
    using Memento = outgrow::Memento;
    using MementoSeed = outgrow::MementoSeed;

    static constexpr int rarityLength = 8;

    /// Puts its body where the menus show 3D objects, and leaves the shared generator seeded with the frame count.
    static Memento GenerateMementoFrom(const MementoSeed& mSeed);
    /// A blank one, for an empty box.
    static Memento GenerateMementoFrom();

    static std::string MementoName(Rarity displayRarity, MementoKind bodyType, PerkType firstPerk);
    static std::string GetRarityAdjectives(Rarity rarity);
    /// In the style of players' names.
    static std::string NameText(std::string_view richText);
    /// The player, or whoever sent the memento, as rich text for a label of that size.
    static std::string GetHolderNameFrom(const MementoSeed& mSeed, int fontSize);
    static std::string GetHolderNameFrom(const Memento& memento, int fontSize)
    {
        return GetHolderNameFrom(memento.mmntSd, fontSize);
    }
};

} // namespace outgrow
