#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Any enemy's template can serve at any rank. Known elsewhere as `Enemy::RANK`.
NAMED_ENUM(EnemyRank, Normal, MidBoss = 10, Boss = 20);

} // namespace outgrow
