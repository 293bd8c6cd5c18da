#pragma once

#include "core/Engine.h"

namespace outgrow {

/// One row of the guide: a picture, a title and a description.
class ItemHelpCatalog : public Component {
    COMPONENT(ItemHelpCatalog, Component, image, label)

    struct Picture {
        std::string sprite;
        Color color = Color::white;

        FIELDS(sprite, color)
    };

    void Awake() override;

    void SetPicture(const Picture& picture);
    void Draw(const std::string& title, const std::string& desc);

private:
    Ref<Image> image;
    Ref<Label> label;
};

} // namespace outgrow
