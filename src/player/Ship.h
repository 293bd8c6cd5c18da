#pragma once

#include "battle/ItemType.h"
#include "player/ShipName.h"

namespace outgrow {

/// The catalogue of ships. The four of the main line are bought in turn, each with more skills than the last; the
/// others are avatars, which only change the look and fly with the skills of the best main-line ship owned.
class Ship : public Component {
    COMPONENT(Ship, Component, bodyDescs)

    using NAME = ShipName;
    enum class PERK { None, ExtraDamage, ExtraTime };
    /// The purchase that lists a ship in the hangar, and the one that removes it.
    enum class UNLOCK { None, alphaPurchased, betaPurchased, qFighterPurchased, qFighterIIPurchased };
    enum class ERASE { None, betaPurchased, qFighterPurchased, qFighterIIPurchased };

    /// A row of the catalogue. The defaults are an avatar's.
    struct Desc {
        static constexpr int defaultPrice = 100;

        NAME name{};
        PERK perk = PERK::None;
        int perkEffectPercentValue = 0;
        std::span<const ItemType> skills{};
        int coinPrice = defaultPrice;
        /// -1 if the fund cannot buy it.
        double fundPrice = -1;
        bool isAvatar = true;
        UNLOCK unlock = UNLOCK::alphaPurchased;
        ERASE erase = ERASE::None;
    };

    /// The templates of a ship's look and of its colliders.
    struct BodyDesc {
        NAME name{};
        Ref<Object> body;
        Ref<Object> collider;
        FIELDS(name, body, collider)
    };

    static constexpr int shipLength = shipCount;
    /// In the order of `NAME`.
    static const std::array<Desc, shipLength> specs;
    static inline Ref<Ship> Instance;
    static inline double extraDamageRatio = 0;

    /// In the order of `NAME`.
    std::vector<BodyDesc> bodyDescs;

    /// In the current language.
    static std::string GetName(NAME name);
    /// -1 for a number that is no ship.
    static int SpecIndex(NAME name);
    static bool HasNoFundPrice(NAME name);
    /// The best main-line ship that the player owns.
    static NAME ArcheType();
    static bool HasSkill_Current(ItemType skill);
    static bool HasExtraDamagePerk_Current() { return hasExtraDamagePerk_Current; }
    /// An avatar leaves the perk as it was.
    static void SetUpPerk(NAME name);
    /// A ship that has no body gets the first one.
    Object& GenerateBody(NAME name, Object* parent) const;

    void Awake() override { Instance = this; }

private:
    static inline bool hasExtraDamagePerk_Current = false;
};

} // namespace outgrow
