/*
 * Places an instance of a template in the scene and leaves its removal to a tween, so callers have
 * nothing to clean up.
 */
#include "platform/local/Notice.h"

#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace engine {

void ShowNotice(const std::string& text)
{
    constexpr float seconds = 5;
    const Object* noticeTemplate = LoadTemplate("Prefabs/Platform/Notice");
    // Without the template the text is dropped, and the caller is not told.
    if (!noticeTemplate)
        return;
    const Ref<Object> notice = Instantiate(*noticeTemplate);
    notice->GetInChildren<Label>()->SetText(RichText::Literal(text));
    Tweens::After(notice, seconds, [notice] { Destroy(notice); }).OnRealTime();
}

} // namespace engine
