#pragma once

#include <functional>
#include <string>

namespace engine {

/// A rewarded video can be cancelled; an interstitial runs to its end.
enum class VideoKind { Rewarded, Interstitial };
enum class VideoResult { Finished, Skipped, Failed };

/// Full-screen videos that the player chooses to watch. A placement, named by the publisher, holds one at a time.
class Videos {
public:
    virtual ~Videos() = default;

    /// Replies when the attempt is over, whether or not the placement has a video then.
    virtual void Load(const std::string& placement, std::function<void()> reply) = 0;
    virtual bool IsLoaded(const std::string& placement) const = 0;
    /// Uses up the placement's video, and replies once it has left the screen.
    virtual void Show(const std::string& placement, VideoKind kind, std::function<void(VideoResult)> reply) = 0;
    virtual bool IsOnScreen() const = 0;
};

} // namespace engine
