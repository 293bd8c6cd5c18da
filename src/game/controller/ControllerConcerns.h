#pragma once

#include "audio/MusicChoice.h"
#include "battle/BattleCoins.h"
#include "battle/Scaling.h"
#include "core/BaseBehaviour.h"
#include "economy/PowerUpShop.h"
#include "game/controller/BattleFlow.h"
#include "game/controller/Labels.h"
#include "game/controller/MainMenu.h"
#include "game/controller/MementoStore.h"
#include "game/controller/PanelSwitching.h"
#include "game/controller/Saving.h"
#include "services/Prompts.h"
#include "universe/PlayerScaling.h"
#include "universe/SectorRing.h"
#include "universe/ZoneScenery.h"

namespace outgrow {

/// Gathers the controller's concerns, each of which lives in the folder of the area that it serves.
class ControllerConcerns : public BaseBehaviour,
                           public BattleCoins,
                           public BattleFlow,
                           public Labels,
                           public MainMenu,
                           public MementoStore,
                           public MusicChoice,
                           public PanelSwitching,
                           public PlayerScaling,
                           public PowerUpShop,
                           public Prompts,
                           public Saving,
                           public Scaling,
                           public SectorRing,
                           public ZoneScenery {
public:
    /// The shared links, and those of the concerns that have their own.
    void ListFields(FieldList& fields);
};

} // namespace outgrow
