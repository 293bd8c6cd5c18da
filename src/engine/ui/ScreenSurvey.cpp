/*
 * Lists the labels that can be seen and the controls that can be pressed on the showing canvases,
 * with boxes in screen pixels. Controls are gathered in two steps: a walk over the canvases
 * collects the usable ones with the part of their box left by clipping, then `Reach` asks
 * `Interface` whether a press there would arrive. The point that succeeded stays in the result.
 */
#include "engine/ui/ScreenSurvey.h"

#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"

namespace engine::ScreenSurvey {
namespace {

constexpr float faintestVisible = 0.02f;
/// The empty room above and below a line may leave the screen unseen.
constexpr float edgeTolerance = 4;
// The centre is tried first, then points near the corners, so a control covered only in the middle
// still counts.
constexpr std::array<Vec2, 5> probeShares{
    {{0.5f, 0.5f}, {0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}}};

bool LeavesScreen(const Object& object, const Box& box, const Box& clip)
{
    const Box inner = box.Inset(Vec4(edgeTolerance));
    // Under a `Mask` being cut off is not held against a label. Elsewhere the box without its
    // tolerance must lie wholly inside the clip.
    return !object.GetInParents<Mask>() && inner.Intersection(clip) != inner;
}

bool Reach(PressableControl& control)
{
    for (const Vec2& share : probeShares) {
        control.point = control.box.At(share);
        // Fails at a point where something else would take the press, including a child with a
        // handler of its own. After a failure `point` holds the last probe.
        if (Interface::HandlerAt(control.point) == control.object.Get())
            return true;
    }
    return false;
}

bool HasName(const Object* object, std::string_view path)
{
    const size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is compared.
    if (object->name != path.substr(slash + 1))
        return false;
    if (slash == path.npos)
        return true;
    // The rest of the path may match any ancestor, not just the parent: "Shop/Buy" finds Buy
    // inside a Panel inside Shop.
    while ((object = object->Parent())) {
        if (HasName(object, path.substr(0, slash)))
            return true;
    }
    return false;
}

std::vector<PressableControl> UsableControls()
{
    std::vector<PressableControl> controls;
    for (Canvas* canvas : Canvas::Showing()) {
        canvas->Walk(Canvas::Skip::Untouchable, [&](Object& object, const Placement& placement) {
            const Control* control = object.Get<Control>();
            // Clipping the box here keeps the later probes within the part that shows.
            const Box box = placement.ToPixels(Rect::BoundsOf(object)).Intersection(placement.clip);
            if (control && control->IsUsable() && !box.IsEmpty())
                controls.push_back({object, box});
        });
    }
    return controls;
}

} // namespace

std::vector<VisibleLabel> Labels()
{
    std::vector<VisibleLabel> labels;
    for (Canvas* canvas : Canvas::Showing()) {
        canvas->Walk(Canvas::Skip::Invisible, [&](Object& object, const Placement& placement) {
            Label* label = object.Get<Label>();
            if (!label || !label->IsLive() || label->Alpha() * placement.tint.a < faintestVisible)
                return;
            const Box box = placement.ToPixels(label->TextBounds());
            const Box shown = box.Intersection(placement.clip);
            // A label cut off in part is still listed, with its full and its visible box. Its text
            // comes from the markup, so a mark reads "v" and not as the check mark drawn.
            if (!shown.IsEmpty())
                labels.push_back(
                    {object, RichText::Parse(label->Text()).text, box, shown,
                     label->Overflows() || label->BreaksWords() || LeavesScreen(object, box, placement.clip)});
        });
    }
    return labels;
}

std::vector<PressableControl> Controls()
{
    std::vector<PressableControl> controls;
    for (PressableControl& control : UsableControls()) {
        if (Reach(control))
            controls.push_back(control);
    }
    return controls;
}

std::optional<PressableControl> FindControl(std::string_view name)
{
    std::optional<PressableControl> found;
    for (PressableControl& control : UsableControls()) {
        // The name is compared first, so only matches are probed. If several can be reached, the
        // last one in walking order wins.
        if (HasName(control.object.Get(), name) && Reach(control))
            found = control;
    }
    return found;
}

} // namespace engine::ScreenSurvey
