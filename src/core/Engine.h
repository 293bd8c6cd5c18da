#pragma once

// The engine as the game sees it. Every game header includes this one, and the build precompiles it.

#include "engine/base/Log.h"
#include "engine/base/Precompiled.h"

namespace outgrow {
using namespace engine;
} // namespace outgrow
