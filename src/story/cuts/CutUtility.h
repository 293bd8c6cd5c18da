#pragma once

#include "story/cuts/EchoingSoul.h"

namespace outgrow {

/// What the two cut-scenes share: their crowd of souls and the princess's caption. Each carries one.
class CutUtility : public Behaviour {
    COMPONENT(CutUtility, Behaviour)

    static constexpr float soulSpiralDurationUFT = 3;

    /// The area is x from, x to, z from, z to.
    void ScatterSouls(EchoingSoul::CUT kind, Vec4 area) { Run(IenumScatterSouls(kind, area)); }
    void SetScatteringSoulsTarget(Object& target) const;
    void ShowCaption(std::string_view text);
    void RemoveCaption() const { Destroy(goalCaption); }

    void OnDestroy() override { RemoveCaption(); }

private:
    Routine IenumScatterSouls(EchoingSoul::CUT kind, Vec4 area);

    std::vector<Ref<EchoingSoul>> scatteringSouls;
    Ref<Object> goalCaption;
};

} // namespace outgrow
