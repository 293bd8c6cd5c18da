#pragma once

#include "battle/ItemType.h"

namespace outgrow {

/// An item kind's picture in a frame of its colour. It stands over a dropped item as its sign board, and shows briefly
/// over the ship when something takes effect.
class PowIcon : public Behaviour {
    COMPONENT(PowIcon, Behaviour, iconsData, spRend, frame)

    struct IconData {
        ItemType itemType = ItemType::None;
        TextureRef sprite;
        FIELDS(itemType, sprite)
    };

    /// It destroys itself after `lifeSpan` seconds, unless it loops. An icon that only explains, and upgrades nothing,
    /// is smaller and quieter.
    void Initialize(ItemType kind, bool willUpgradePower, float lifeSpan, bool isLoop);
    void Blink() { isBlinking = true; }
    void Dispose() { Destroy(Owner()); }
    void SetVisible(bool isVisible);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Draw();

    std::vector<IconData> iconsData;
    Ref<SpriteRenderer> spRend;
    Ref<SpriteRenderer> frame;

    bool isInitialized = false;
    bool isLooping = false;
    bool isBlinking = false;
    float lifeDuration = 0;
    float leftLife = 0;
    float scaleMag = 1;
    /// It shrinks and fades over the last 1 / waitRatio of its life.
    float waitRatio = 2;
};

} // namespace outgrow
