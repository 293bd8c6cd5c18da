#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Grid.h"

namespace engine {

/// Finds which colliders touch, pushes bodies apart and tells the behaviours. Each trigger's contacts are
/// reported in the order in which it reached them, and the solid pairs after those.
class Contacts {
public:
    Contacts();

    void Step();

private:
    /// A collider as it stood when the step began.
    struct Snapshot {
        Shape shape;
        Collider* collider;
        uint64_t life;
        Layer layer;
        Body* body;
        /// The topmost body above it; the same as `body` unless that is nested.
        Body* outerBody;
    };

    struct Contact {
        Snapshot first, second;
        /// How far along its travel a trigger first touched.
        float share;
        /// From where the trigger is now to that place.
        Vec3 backToTouch;
    };

    using Key = std::pair<uint64_t, uint64_t>;

    static Snapshot TakeSnapshot(Collider& collider, const Shape& shape);
    static Key KeyOf(const Contact& contact) { return std::minmax(contact.first.life, contact.second.life); }
    static void PushApart(const Snapshot& a, const Snapshot& b, const Gap& gap);
    static void Report(const Contact& contact, bool isNew);

    bool CanMeet(const Snapshot& a, const Snapshot& b) const;
    void PlaceSolids();
    void FindSolidContacts();
    void FindTriggerContacts(Collider& collider);
    void ReportAll();

    std::array<uint32_t, Layer::count> layersMet{};
    std::vector<Snapshot> solids;
    std::vector<Extent> extents; ///< Of the solids.
    Grid grid;
    std::vector<Contact> found;
    std::vector<Key> touching; ///< As of the last step, sorted.
};

} // namespace engine
