#pragma once

// What most of the game's files include, and the build therefore precompiles. No file includes this one.

#include "audio/AudioManager.h"
#include "core/Engine.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"
