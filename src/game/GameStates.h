#pragma once

#include "core/Engine.h"

namespace outgrow {

/// What the game as a whole is doing. All but the first two mean that a panel of that name is open.
NAMED_ENUM(GAME_STATE, MainMenu, Battle, Inventory, SettingMenu, GenUniverse, CoinCenter, ShipSetting, ModeSelect);

enum class BATTLE_SUBSTATE { None, Starting, Playing, Ending };
enum class MAINMENU_SUBSTATE { None, LeaderBoard, PrepareBattle, StartingBattle };

/// The direction of a cross-fade: open the target panel, or go back to the one beneath it.
NAMED_ENUM(FADE, inTarget, toBase);
/// Whether a cross-fade also activates and deactivates the target panel's object.
enum class WHEN_CROSSFADE_ENDS { AsItiS, ChangeTargetActiveself };

} // namespace outgrow
