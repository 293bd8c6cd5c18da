#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

namespace outgrow {

struct RulerUnits;

/// Gives the player a sense of scale. Before a battle it is a bar as long as some real thing; in battle it is the
/// milestone banner that names each zone and its allies, and that the ship flies past.
class Ruler : public Behaviour {
    COMPONENT(Ruler, Behaviour, label, img, rulerCnvsGrp, milestoneLabel, mileFlavorLabel, mileStoneLine,
              milestoneCanvasGroup, allySlots)

    struct AllySlot {
        Ref<CanvasGroup> group;
        Ref<Image> frame, icon;

        FIELDS(group, frame, icon)
    };

    static inline Ref<Ruler> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnStartBattle();
    void OnExitBattle();
    static void ApplyCurrentLanguage();

    /// A full banner reuses its slots in turn.
    static void AddFriendWeaponUIToMilestoneUI(ShopItem item);
    void InitializeFriendWeaponUI();
    /// The larger the ship, the lower the banner comes to meet it.
    static float GetMilestonePauseY(float shipScale);

private:
    void UpdateRuler();
    void SelectRulerFor(int zone);
    Routine ShowMilestone(int zone);
    void WriteMilestone(int zone);

    Ref<Label> label;
    /// The bar, one world unit long at scale 1.
    Ref<Object> img;
    Ref<CanvasGroup> rulerCnvsGrp;
    Ref<Label> milestoneLabel, mileFlavorLabel;
    Ref<Image> mileStoneLine;
    Ref<CanvasGroup> milestoneCanvasGroup;
    std::vector<AllySlot> allySlots;

    const RulerUnits* usingRuler_Msec = nullptr;
    int prevMetasecIndex = -1;
    RoutineHandle milestone;
    size_t nextAllySlot = 0;
    int zoneOfAllies = -1;
};

} // namespace outgrow
