/*
 * Finds which colliders touch in a physics step, pushes overlapping bodies apart and tells
 * behaviours about it. Step first files the solid colliders in a grid, then sweeps triggers along
 * their bodies' travel, then tests solids against each other, gathering all contacts in `found`.
 * Callbacks run only after the search, when ReportAll compares the contacts with those of the last
 * step in `touching` to tell a beginning from a stay. Snapshots hold each collider's life, because
 * a callback may disable one that is still waiting its turn.
 */
#include "engine/physics/Contacts.h"

#include "engine/content/Resources.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// The share of an overlap that one step undoes. All of it would overshoot when several contacts push the same way.
constexpr float pushPerStep = 0.5f;
constexpr float maxPushSpeed = 10;
/// Bodies come to rest this share of the smaller one's size inside each other, so that their contact stays.
constexpr float restingOverlap = 0.05f;

// Covers the shape at both ends of its travel, and so everything it passed between them.
Extent ExtentOf(const Shape& shape, Vec3 travel = {})
{
    const Vec3 reach = shape.Reach();
    const Vec3 start = shape.center - travel;
    return {glm::min(start, shape.center) - reach, glm::max(start, shape.center) + reach};
}

Body* NearestBody(const Object* object)
{
    for (; object; object = object->Parent()) {
        if (Body* body = object->Get<Body>(); body && body->IsLive())
            return body;
    }
    return nullptr;
}

/// The way across the stage in which `a` leaves `b`.
Vec3 PushDirection(const Shape& a, const Shape& b, const Gap& gap)
{
    constexpr Vec3 acrossStage{1, 0, 1};
    // Tries the gap's normal first, then the line between centres. A normal straight up flattens
    // to nothing, and so do centres one above the other, which leaves the fixed direction below.
    for (const Vec3& direction : {gap.normal, a.center - b.center}) {
        if (const Vec3 flat = Normalized(direction * acrossStage); flat != Vec3(0))
            return flat;
    }
    return Axis::forward;
}

void TellBehaviours(const Object& object, Collider& other, bool isNew)
{
    // By index, since a callback may add a component.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsLive() || !component.Type().isBehaviour)
            continue;
        auto& behaviour = static_cast<Behaviour&>(component);
        behaviour.Guarded([&] { isNew ? behaviour.OnContactBegin(other) : behaviour.OnContactStay(other); });
    }
}

void Tell(const Collider& collider, const Body* body, Collider& other, bool isNew)
{
    TellBehaviours(collider.Owner(), other, isNew);
    // When the body sits on the collider's own object, its behaviours have been told already.
    if (body && &body->Owner() != &collider.Owner())
        TellBehaviours(body->Owner(), other, isNew);
}

} // namespace

Contacts::Contacts()
{
    for (const Node& row : Resources::Yaml("Physics").Map()) {
        const int one = Layer::Named(row.key).index;
        for (const Node& name : row.List()) {
            const int other = Layer::FromNode(name).index;
            // Each pair is noted both ways, so a single look-up in CanMeet will do: layers 2 and 5
            // set bit 5 in entry 2 and bit 2 in entry 5.
            layersMet[one] |= 1u << other;
            layersMet[other] |= 1u << one;
        }
    }
}

void Contacts::Step()
{
    found.clear();
    PlaceSolids();
    for (Collider* collider : Collider::live) {
        if (collider->isTrigger)
            FindTriggerContacts(*collider);
    }
    // Has to stand between the two searches: triggers need the travel gathered since the last
    // step, and the solid search adds up new pushes from zero.
    for (Body* body : Body::live)
        body->travel = body->pushVelocity = {};
    FindSolidContacts();
    ReportAll();
}

Contacts::Snapshot Contacts::TakeSnapshot(Collider& collider, const Shape& shape)
{
    Body* const body = NearestBody(&collider.Owner());
    // Climbs on to the topmost live body, so that colliders anywhere beneath the same one never
    // meet each other.
    Body* outerBody = body;
    for (Body* above = body; above; above = NearestBody(above->Owner().Parent()))
        outerBody = above;
    return {shape, &collider, collider.life, collider.Owner().layer, body, outerBody};
}

bool Contacts::CanMeet(const Snapshot& a, const Snapshot& b) const
{
    return LayerMask{layersMet[a.layer.index]}.Has(b.layer) && (!a.outerBody || a.outerBody != b.outerBody);
}

void Contacts::PlaceSolids()
{
    solids.clear();
    extents.clear();
    for (Collider* collider : Collider::live) {
        if (collider->isTrigger)
            continue;
        if (const Shape shape = collider->WorldShape(); shape.IsTangible()) {
            // Both lists grow together, so an index from the grid fits either.
            solids.push_back(TakeSnapshot(*collider, shape));
            extents.push_back(ExtentOf(shape));
        }
    }
    grid.Build(extents);
}

void Contacts::FindTriggerContacts(Collider& collider)
{
    const Shape shape = collider.WorldShape();
    if (!shape.IsTangible())
        return;
    const Snapshot trigger = TakeSnapshot(collider, shape);
    const Vec3 travel = trigger.body ? trigger.body->travel : Vec3(0);
    const size_t first = found.size();
    grid.ForEachOverlap(ExtentOf(shape, travel), [&](int index) {
        const Snapshot& solid = solids[index];
        if (!CanMeet(trigger, solid))
            return;
        // The sweep starts where the shape was before its travel. If it flew 10 units and touched
        // after 0.3 of them, the way back to the touch is 10 * (0.3 - 1) = -7 units.
        Shape atStart = shape;
        atStart.center -= travel;
        if (const std::optional<float> share = FirstTouch(atStart, travel, solid.shape))
            found.push_back({trigger, solid, *share, travel * (*share - 1)});
    });
    if (found.size() > first + 1) {
        // Sorts this trigger's own contacts by when they were touched, so the first thing hit is
        // told first; equal shares go by the order in which the colliders were enabled.
        std::ranges::sort(std::span(found).subspan(first), {},
                          [](const Contact& contact) { return std::pair(contact.share, contact.second.life); });
    }
}

void Contacts::FindSolidContacts()
{
    for (int i = 0; i < std::ssize(solids); ++i) {
        grid.ForEachOverlap(extents[i], [&](int j) {
            // Takes each pair once, and skips a solid's overlap with itself.
            if (j <= i || !CanMeet(solids[i], solids[j]))
                return;
            if (const Gap gap = GapBetween(solids[i].shape, solids[j].shape); gap.distance <= 0) {
                PushApart(solids[i], solids[j], gap);
                found.push_back({solids[i], solids[j], 1, {}});
            }
        });
    }
}

void Contacts::PushApart(const Snapshot& a, const Snapshot& b, const Gap& gap)
{
    if (!a.body || !b.body || a.body != a.outerBody || b.body != b.outerBody)
        return;
    const float inverseMasses = a.body->InverseMass() + b.body->InverseMass();
    // Two bodies that cannot be pushed would otherwise divide by zero below.
    if (inverseMasses <= 0)
        return;

    const Vec3 away = PushDirection(a.shape, b.shape, gap);
    // With an overlap of 0.3 and a smaller size of 1, 0.25 is left to undo; half of that in a step
    // of 0.02 seconds makes 6.25 units a second. Overlaps within the resting share give no push.
    const float depth = -gap.distance - restingOverlap * std::min(a.shape.Size(), b.shape.Size());
    const float partingSpeed = Clamp(depth * pushPerStep / Time::FixedDelta(), 0, maxPushSpeed);
    // Bodies that are already parting keep their speeds.
    const float closingSpeed = std::max(glm::dot(b.body->velocity - a.body->velocity, away), 0.0f);
    for (const auto& [body, direction] : {std::pair(a.body, away), std::pair(b.body, -away)}) {
        // Masses of 1 and 3 take 0.75 and 0.25 of the change. At a closing speed of 4, the light
        // one gains 3 and the heavy one 1 the other way, which leaves nothing closing.
        const Vec3 share = direction * (body->InverseMass() / inverseMasses);
        body->pushVelocity = ClampLength(body->pushVelocity + share * partingSpeed, maxPushSpeed);
        body->velocity += share * closingSpeed;
    }
}

void Contacts::ReportAll()
{
    for (const Contact& contact : found) {
        // An earlier callback may have ended either of them, or ended and reused it.
        if (contact.first.collider->life == contact.first.life && contact.second.collider->life == contact.second.life)
            Report(contact, !std::ranges::binary_search(touching, KeyOf(contact)));
    }
    // Replaced only after all reports, which still need the last step's keys, and sorted for the
    // binary search of the next step.
    touching.resize(found.size());
    std::ranges::transform(found, touching.begin(), KeyOf);
    std::ranges::sort(touching);
}

void Contacts::Report(const Contact& contact, bool isNew)
{
    const auto tellBoth = [&] {
        Tell(*contact.first.collider, contact.first.body, *contact.second.collider, isNew);
        Tell(*contact.second.collider, contact.second.body, *contact.first.collider, isNew);
    };
    // A way back exists only where a trigger's body has travelled, so the first body is there to
    // be moved below.
    if (!isNew || contact.backToTouch == Vec3(0))
        return tellBoth();

    Object& projectile = contact.first.body->Owner();
    const Vec3 arrival = projectile.LocalPosition();
    projectile.Move(contact.backToTouch);
    const Vec3 touch = projectile.LocalPosition();
    tellBoth();
    // The projectile goes on to where it had arrived, unless a callback moved it, in which case
    // its new place stands.
    if (projectile.LocalPosition() == touch)
        projectile.SetLocalPosition(arrival);
}

} // namespace engine
