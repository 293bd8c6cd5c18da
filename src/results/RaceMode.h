#pragma once

namespace outgrow {

/// What a day's runs are ranked by, known elsewhere as `DailyPlay::RACE_MODE`.
enum class RaceMode { ScoreAttack, TimeAttack };

} // namespace outgrow
