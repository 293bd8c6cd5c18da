/*
 * Remembers which placements are loaded, and plays a panel from a template as the video. Load
 * replies in either case, so only IsLoaded tells whether it worked.
 */
#include "platform/local/LocalVideos.h"

#include "engine/scene/Scene.h"
#include "platform/local/VideoPanel.h"

namespace engine {

void LocalVideos::Load(const std::string& placement, std::function<void()> reply)
{
    line.Send([this, placement, reply](bool isThrough) {
        if (isThrough)
            loaded.insert(placement);
        reply();
    });
}

void LocalVideos::Show(const std::string& placement, VideoKind kind, std::function<void(VideoResult)> reply)
{
    // The load is used up at once, even if showing fails later, so each Show needs a Load before
    // it.
    const bool wasLoaded = loaded.erase(placement) > 0;
    line.Send([this, wasLoaded, kind, reply](bool isThrough) {
        const Object* panelTemplate = LoadTemplate("Prefabs/Platform/VideoPanel");
        // Checked when the request runs, since another panel may have appeared after Show was
        // called.
        if (!isThrough || !wasLoaded || !panelTemplate || IsOnScreen())
            return reply(VideoResult::Failed);
        panel = Instantiate(*panelTemplate);
        panel->Require<VideoPanel>().Play(kind, reply);
    });
}

bool LocalVideos::IsOnScreen() const
{
    return static_cast<bool>(panel);
}

} // namespace engine
