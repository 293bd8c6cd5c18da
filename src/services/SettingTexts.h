#pragma once

#include "core/Engine.h"

/// The texts that the settings screen puts together.
namespace outgrow::SettingTexts {

/// A line for each option.
std::string Status();
/// "Auto" or "Manual".
std::string LevelUpMode();
/// With the amounts' units sized for `label`.
std::string Statistics(const Label& label);
/// The pad's buttons, in battle, in the menu and in a dialog.
std::string ControllerManual();

} // namespace outgrow::SettingTexts
