#pragma once

#include "player/ShipName.h"

namespace outgrow {

/// The hangar's row of ships, which slides to bring one into the middle. It holds only the bodies near that one, and
/// shows those that the player does not own as silhouettes.
class ShipShowcase : public Component {
    COMPONENT(ShipShowcase, Component, productsRoot, focusedShipType)

    ShipName Focused() const { return focusedShipType; }

    void Open(ShipName focused);
    void Close();
    /// Moves on to the nearest ship on offer to the right (1) or the left (-1), if there is one.
    bool Step(int direction);
    /// Brings the silhouettes up to date.
    void Recolor();

private:
    /// A renderer, and its colour before it was blacked out.
    struct Paint {
        Ref<ModelRenderer> renderer;
        Color color;
    };

    struct Product {
        ShipName shipName;
        Ref<Object> bodyObj;
        std::vector<Paint> paints;
        Sequence turn;
    };

    Product MakeProduct(int ship) const;
    void Extend(int from, int direction);
    void MoveHome();

    Ref<Object> productsRoot;
    ShipName focusedShipType{};
    /// In the order of the ships.
    std::vector<Product> productsInShowCase;
};

} // namespace outgrow
