/*
 * Carries out changes to an object's activation, place in the hierarchy, pose and components.
 * Activation takes two passes: PropagateActivation settles the flags down the tree and queues the
 * components, then RefreshActivation runs their callbacks. Poses are lazy: a change only marks the
 * branch as moved, and the world pose is worked out from the parents when next read. Attach and
 * Link also pass the marks of component classes up to the ancestors, where searches use them to
 * skip branches.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

struct PendingRefresh {
    int executionOrder = 0;
    // Breaks ties between equal orders, since the sort is not stable: parents were queued before
    // their children and stay ahead of them.
    size_t arrival = 0;
    Component* component = nullptr;
};

/// The components whose objects have just changed state. A change made from a callback stacks its own on top.
std::vector<PendingRefresh> pendingRefreshes;

Vec3 DivideOrZero(Vec3 value, Vec3 divisor)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-30f ? value[axis] / divisor[axis] : 0;
    return value;
}

Object* FindNearest(Object& root, std::string_view name)
{
    // The list grows while it is walked, level by level, so the match is the nearest one. The root
    // itself is not considered.
    std::vector<Object*> queue = root.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->name == name)
            return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

} // namespace

void Object::SetActive(bool value)
{
    isActiveSelf = value;
    RefreshActivation();
}

void Object::RefreshActivation()
{
    // Every flag is settled before the first callback, so that a callback finds the whole tree in its new state.
    const size_t first = pendingRefreshes.size();
    PropagateActivation();
    const size_t end = pendingRefreshes.size();
    // Entries before `first` belong to an outer call that is still working through them, so they
    // are neither sorted nor removed here.
    std::ranges::sort(std::span(pendingRefreshes).subspan(first), {},
                      [](const PendingRefresh& entry) { return std::pair(entry.executionOrder, entry.arrival); });
    // By index, since a callback that changes activation appends to this same vector and may move
    // its storage. Such a nested call cuts the vector back to where it found it, which leaves
    // these entries in place.
    for (size_t i = first; i < end; ++i)
        pendingRefreshes[i].component->Refresh();
    pendingRefreshes.resize(first);
}

void Object::PropagateActivation()
{
    const bool shouldBeActive = isActiveSelf && !isTemplate && !isDying && (!parent || parent->isActive);
    // An unchanged flag ends the descent, because the objects below depend on this one through
    // nothing but that flag.
    if (std::exchange(isActive, shouldBeActive) == shouldBeActive)
        return;
    for (const auto& component : components) {
        if (!isActive && component->Type().isBehaviour)
            static_cast<Behaviour&>(*component).StopRoutines();
        pendingRefreshes.push_back({component->Type().executionOrder, pendingRefreshes.size(), component.get()});
    }
    for (Object* child : children)
        child->PropagateActivation();
}

Object& Object::Root()
{
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Object* newParent, Keep keep)
{
    if (newParent == parent || isDying)
        return;
    // IsWithin also holds for the object itself, so this refuses loops of any length, as well as
    // mixing templates with other objects.
    if (newParent && (newParent->IsWithin(*this) || newParent->isTemplate != isTemplate)) {
        Log::Fault("{} cannot become a child of {}", Path(), newParent->Path());
        return;
    }
    // The pose must be read before Link, after which it would be derived from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(newParent);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale tells what the new parent contributes: a world scale
        // of 6 under a parent scaled by 2 becomes a local 3. The rotation has to be set first, as
        // the measured scale depends on it.
        SetLocalScale(1);
        SetLocalScale(parent ? DivideOrZero(scale, WorldScale()) : scale);
    }
    RefreshActivation();
}

void Object::Link(Object* newParent)
{
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        parent->MarkTypesBelow(typesBelow);
    }
    MarkMoved();
}

void Object::MarkTypesBelow(const TypeMarks& marks)
{
    // An ancestor that already has all the marks ends the climb, since those above it then have
    // them too.
    for (Object* object = this; object && (object->typesBelow | marks) != object->typesBelow; object = object->parent)
        object->typesBelow |= marks;
}

int Object::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    std::erase(parent->children, this);
    // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A.
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), this);
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Takes one name at a time and commits to its nearest match: if that one lacks the rest of the
// path, the result is null even where another object of the same name has it. "." stays here, and
// ".." gives null at a root.
Object* Object::Find(std::string_view path)
{
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* found = first == "." ? this : first == ".." ? parent : FindNearest(*this, first);
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

std::string Object::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

void Object::SetLocalRotation(Quat rotation)
{
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    MarkMoved();
}

void Object::ComputeWorld() const
{
    const Mat3 axes = glm::mat3_cast(localRotation);
    world = {{axes[0] * localScale.x, axes[1] * localScale.y, axes[2] * localScale.z}, localPosition, localRotation};
    if (parent) {
        const WorldPose& above = parent->World();
        // The rotation is carried apart from the basis, because uneven scales above a turned child
        // can skew the basis until no rotation can be read from it.
        world = {above.basis * world.basis, above.position + above.basis * localPosition,
                 above.rotation * localRotation};
    }
    hasMoved = false;
}

Vec3 Object::WorldScale() const
{
    if (!parent)
        return localScale;
    const WorldPose& pose = World();
    const Mat3 axes = glm::mat3_cast(pose.rotation);
    // Projecting each column on its turned axis keeps the sign of a mirrored scale and leaves out
    // any skew.
    return {glm::dot(axes[0], pose.basis[0]), glm::dot(axes[1], pose.basis[1]), glm::dot(axes[2], pose.basis[2])};
}

Mat4 Object::WorldMatrix() const
{
    Mat4 matrix(World().basis);
    // The call to World above has brought `world` up to date, so it can be read directly here.
    matrix[3] = Vec4(world.position, 1);
    return matrix;
}

void Object::SetRotation(Quat rotation)
{
    // The conjugate is the inverse only for unit rotations, which SetLocalRotation ensures by
    // normalising.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 target, Vec3 up)
{
    if (const Vec3 direction = Normalized(target - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const
{
    // Undoes the ancestors from the root down, then position, rotation and scale here, the reverse
    // of how ComputeWorld applies them.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Component& Object::Attach(const ComponentType& type)
{
    Component& component = *components.emplace_back(type.create());
    component.owner = this;
    component.type = &type;
    static int marksGiven = 0;
    TypeMarks marks;
    for (const ComponentType* kind = &type; kind; kind = kind->base) {
        // After 256 classes the marks are shared. That costs a search some needless visits but
        // gives no wrong match, as As still compares the types.
        if (kind->searchMark < 0)
            kind->searchMark = marksGiven++ % searchMarks;
        marks.set(size_t(kind->searchMark));
    }
    MarkTypesBelow(marks);
    return component;
}

Component& Object::Add(const ComponentType& type)
{
    Component& component = Attach(type);
    // Refresh reads the owner and the type, so it has to follow Attach. On an inactive object it
    // wakes nothing yet.
    component.Refresh();
    return component;
}

} // namespace engine
