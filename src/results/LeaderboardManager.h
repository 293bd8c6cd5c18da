#pragma once

namespace outgrow {

/// The client of the score boards.
class LeaderboardManager {
public:
    // TODO(daily): a stand-in, with only what the portal screen calls.
    static bool IsAuthed() { return false; }
};

} // namespace outgrow
