#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"

namespace engine {

/// Looks straight down on its object's position, without perspective; its height and rotation do not matter.
/// The picture keeps its height on any screen, and its width follows.
class Camera : public Component {
    COMPONENT(Camera, Component, isMain, height, width, layers, order, clears, backgroundColor, target, resolution,
              crowdLayer, crowd, underlay, underlayColor, underlayTint)

    /// The live camera that `isMain`, if any.
    static Ref<Camera> Main();
    static const std::vector<Camera*>& Live() { return live; }

    bool isMain = false;
    /// World units from the bottom of the picture to its top.
    float height = 20;
    /// If set, the width does not follow the screen: for a render texture that is shown at a fixed size.
    float width = 0;
    LayerMask layers;
    /// Cameras and overlays are drawn from the lowest order to the highest.
    int order = 0;
    /// If not, it draws over what is already on the screen.
    bool clears = true;
    /// Its alpha is ignored.
    Color backgroundColor = Color::black;
    /// A render texture to draw into instead of the screen.
    TextureRef target;
    /// For a camera that clears: the share of the screen's pixels, each way, that it draws. The picture is stretched.
    float resolution = 1;
    /// The things on `crowdLayer` show at full strength while there are up to `crowd` of them; beyond that they all
    /// fade together, so that however many overlap, their sum stays bounded. 0 bounds nothing.
    Layer crowdLayer;
    int crowd = 0;
    /// For a camera that clears: a camera whose world it draws beneath its own, as that camera would draw it, wherever
    /// it sees what that camera shows; that camera then draws nothing by itself. Nothing of it glows, and its colours
    /// are multiplied by `underlayColor` and `underlayTint`, which code can set apart.
    Ref<Camera> underlay;
    Color underlayColor = Color::white;
    Color underlayTint = Color::white;

    // A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point counts pixels from there.
    // World points come back on the stage, where y is 0.
    Vec2 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const;
    /// The world units that it shows across and up.
    Vec2 ViewSize() const;

    View ViewFor(glm::ivec2 screenSize) const;

    void OnEnable() override { live.push_back(this); }
    void OnDisable() override { std::erase(live, this); }

private:
    Vec2 Centre() const;
    Vec2 ViewSize(Vec2 screenSize) const { return {width > 0 ? width : height * screenSize.x / screenSize.y, height}; }

    static inline std::vector<Camera*> live;
};

} // namespace engine
