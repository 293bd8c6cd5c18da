#pragma once

#include "core/Engine.h"

/// Takes the picture that goes with a shared gift link.
namespace outgrow::CaptureScreen {

std::filesystem::path PictureFile();
/// Replaces the picture with the screen as this frame draws it. The player is told if that fails.
Routine CaptureAndWaitFinish();

} // namespace outgrow::CaptureScreen
