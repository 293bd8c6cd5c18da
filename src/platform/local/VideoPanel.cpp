/*
 * Shows a countdown in place of a video and reports a single result. Play stores the callback,
 * Update shrinks the ring and shows the seconds left rounded up, and Close answers with Finished
 * at zero or Skipped on a cancel.
 */
#include "platform/local/VideoPanel.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/Words.h"

namespace engine {

REGISTER_COMPONENT(VideoPanel);
REGISTER_OPERATION(VideoPanel, Cancel);

void VideoPanel::Play(VideoKind kind, std::function<void(VideoResult)> reply)
{
    cancelButton->SetActive(kind == VideoKind::Rewarded);
    title->SetText(Words::Get("lcl_VideoTitle"));
    note->SetText(Words::Get("lcl_VideoNote"));
    cancelLabel->SetText(Words::Get("dg_CANCEL"));
    onClosed = std::move(reply);
}

void VideoPanel::Cancel()
{
    // The back keys come here too, so a video whose cancel button Play has hidden cannot be
    // skipped with them.
    if (cancelButton->IsActiveSelf())
        Close(VideoResult::Skipped);
}

void VideoPanel::Update()
{
    elapsed += Time::RealDelta();
    const float left = std::max(seconds - elapsed, 0.0f);
    ring->SetFill(left / seconds);
    count->SetText(std::to_string(static_cast<int>(std::ceil(left))));

    if (left == 0)
        Close(VideoResult::Finished);
    else if (Input::WasKeyPressed(Key::Back) || Input::WasKeyPressed(Key::PadLeftShoulder))
        Cancel();
}

void VideoPanel::Close(VideoResult result)
{
    if (!onClosed)
        return;
    // Emptying onClosed makes any second Close return above, and the lambda owns the callback, so
    // the answer does not need the panel.
    Device::Current().AnswerLater([reply = std::exchange(onClosed, {}), result] { reply(result); });
    Destroy(Owner());
}

} // namespace engine
