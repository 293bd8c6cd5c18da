#pragma once

namespace engine {

/// Makes an OpenGL ES 3.0 context without a window or a display current, for the rest of the process. Calls after the
/// first do nothing. Throws when the machine has none to give.
void RequireOffscreenContext();

} // namespace engine
