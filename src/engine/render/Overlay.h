#pragma once

#include <vector>

namespace engine {

class Painter;

/// Something painted straight on the screen, such as a canvas. It takes part in every drawn frame while it exists.
class Overlay {
public:
    Overlay();
    Overlay(const Overlay&);
    Overlay& operator=(const Overlay&) = default;
    virtual ~Overlay();

    /// Overlays and cameras are drawn together, lowest order first; a camera goes before an overlay of its order.
    virtual int DrawOrder() const = 0;
    virtual void Paint(Painter& painter) = 0;

    /// Oldest first.
    static const std::vector<Overlay*>& All();
};

} // namespace engine
