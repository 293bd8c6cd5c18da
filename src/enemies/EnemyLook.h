#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The colours of an enemy's body: its hue for this life, the flash of a hit, and the red glow of its wounds.
class EnemyLook {
public:
    /// Takes the models that are on and below `object` now, and not those that are mounted on it later.
    void Collect(const Object& object);
    void SetVisible(bool isVisible);

    /// Wipes out what the last life left. The hue is in turns.
    void Reset(float hue, bool isGreyed, bool isBoss);
    /// `share` of the hit points has been lost.
    void ShowWound(float share);
    /// One frame of the throb of a body that is nearly done for.
    void Flicker();
    /// Whitens the body, by 0 to 1, until `FadeFlash` has worn it off.
    void Flash(float strength);
    void FadeFlash();

private:
    struct Part {
        Ref<ModelRenderer> renderer;
        Material original;
    };

    void Paint(auto Material::* property, auto value);

    std::vector<Part> parts;
    Color originGlowColor = Color::gray;
    float originGlowPower = 0;
    Color currentFlickerColor;
    float flickerInterval = 0;
    float flash = 0;
};

} // namespace outgrow
