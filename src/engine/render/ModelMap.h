#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a landscape from a map of letters, each of which stands for a model. The middle of the bottom row sits at the
/// object's position.
class ModelMap : public Renderer {
    COMPONENT(ModelMap, Renderer, cell, key, rows)

    struct Tile {
        ModelRef model;
        /// In degrees, clockwise.
        float turn = 0;
        float scale = 1;
        /// Above 0, each copy faces any of four ways, and differs in size and place by up to this share.
        float vary = 0;

        FIELDS(model, turn, scale, vary)
    };

    ModelMap() : Renderer(SolidMaterial()) {}

    void Awake() override;
    void Draw(DrawList& list) override;

private:
    struct Copy {
        const Model* model;
        Mat4 pose;
    };

    /// From one letter to the next, in the object's units.
    float cell = 1;
    std::map<std::string, Tile> key;
    /// From the top down; `.` is blank.
    std::vector<std::string> rows;

    std::vector<Copy> copies;
};

} // namespace engine
