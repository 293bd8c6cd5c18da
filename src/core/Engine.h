#pragma once

// The engine as the game sees it. Every game header includes this one, and the build precompiles it.

#include "engine/base/Log.h"
#include "engine/base/Precompiled.h"
#include "engine/math/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"

namespace outgrow {
using namespace engine;
} // namespace outgrow
