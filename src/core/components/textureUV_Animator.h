#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// Scrolls its renderer's texture, and fades it as the scenery it belongs to grows past half size.
class textureUV_Animator : public BaseBehaviour {
    COMPONENT(textureUV_Animator, BaseBehaviour, scrollSpeedU, scrollSpeedV)

    void Start() override { rend = Owner().Get<Renderer>(); }
    void Update() override;

private:
    static constexpr float largestOpaqueScale = 0.5f;

    float scrollSpeedU = 0;
    float scrollSpeedV = 0.01f;
    Vec2 offset{};
    Ref<Renderer> rend;
};

} // namespace outgrow
