#pragma once

#include "engine/device/services/Videos.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

/// The countdown that plays in place of a video. It covers the screen, and runs on real time.
class VideoPanel : public Behaviour {
    COMPONENT(VideoPanel, Behaviour, seconds, ring, count, cancelButton, title, note, cancelLabel)

    void Play(VideoKind kind, std::function<void(VideoResult)> reply);
    void Cancel();

    void Update() override;

private:
    void Close(VideoResult result);

    float seconds = 0;
    Ref<Image> ring;
    Ref<Label> count;
    Ref<Object> cancelButton;
    Ref<Label> title, note, cancelLabel;

    float elapsed = 0;
    std::function<void(VideoResult)> onClosed;
};

} // namespace engine
