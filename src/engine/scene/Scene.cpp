/*
 * Owns the objects in one flat list, while parents and children hold plain pointers to each other.
 * New objects are allocated, filled in and linked first, and RefreshActivation comes last, so that
 * they wake complete. Destroy merely queues; CarryOutDestruction later tells the components and
 * frees the memory. Removal shuffles the list, so searches go through Roots, which puts the roots
 * in order of creation.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Doomed {
    Ref<Object> object;
    double time = 0;
};

/// Never torn down at exit: Clear does that while the engine's other parts still stand.
std::vector<std::unique_ptr<Object>>& objects = *new std::vector<std::unique_ptr<Object>>;
std::vector<Doomed> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

/// `counterparts` pairs each original with its copy, sorted by original.
void RemapReferences(const Field& field, const auto& counterparts)
{
    if (!field.type->isReference) {
        for (const Field& part : field.Parts())
            RemapReferences(part, counterparts);
        return;
    }
    AnyRef& reference = *static_cast<AnyRef*>(field.value);
    const Referent* target = reference.GetReferent();
    // A target outside the copied tree has no pair here, so the copy goes on pointing to it.
    const auto found = std::ranges::lower_bound(counterparts, target, {}, [](const auto& pair) { return pair.first; });
    if (found != counterparts.end() && found->first == target)
        reference = found->second;
}

Component* FindWithin(const Object& object, const ComponentType& type, Search search)
{
    // An inactive object hides its whole subtree from an active search.
    if (search == Search::Active && !object.IsActive())
        return nullptr;
    for (const auto& component : object.Components()) {
        if (component->Type().IsA(type))
            return component.get();
    }
    for (const Object* child : object.Children()) {
        if (Component* match = FindWithin(*child, type, search))
            return match;
    }
    return nullptr;
}

} // namespace

void Scene::Load(std::string_view path)
{
    Object* holder = TemplateBuilder::BuildScene(path);
    if (!holder)
        return;
    // The objects leave the holder before they wake, yet it still lists them, so that one change wakes them in order.
    for (Object* object : holder->children)
        object->parent = nullptr;
    holder->RefreshActivation();
    // Free takes along whatever the object lists as children, so the loaded ones must be off the
    // list first.
    holder->children.clear();
    Free(*holder);
}

void Scene::Clear()
{
    for (Object* root : Roots())
        root->SetActive(false);
    // Callbacks may create new roots, so this repeats until none is left. In each round the roots
    // are all told before the first of them is freed, so callbacks can still reach the others.
    for (std::vector<Object*> roots = Roots(); !roots.empty(); roots = Roots()) {
        for (Object* root : roots)
            NotifyDestroyed(*root);
        for (Object* root : roots)
            Destroy(*root);
        CarryOutDestruction();
    }
    // What remains belongs to templates, which Roots leaves out. It goes tree by tree, as Free
    // takes the children along.
    while (!objects.empty())
        Free(objects.back()->Root());
    doomedObjects.clear();
}

Object& Scene::Allocate(std::string name, Object* parent)
{
    Object& object = *objects.emplace_back(new Object);
    object.indexInScene = objects.size() - 1;
    object.name = std::move(name);
    object.Link(parent);
    return object;
}

Object& Scene::Create(std::string name, Object* parent)
{
    Object& object = Allocate(std::move(name), parent);
    object.RefreshActivation();
    return object;
}

Object& Scene::CopyTree(const Object& source, Counterparts& counterparts)
{
    Object& copy = Allocate(source.name, nullptr);
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.isActiveSelf = source.isActiveSelf;
    copy.localPosition = source.localPosition;
    copy.localRotation = source.localRotation;
    copy.localScale = source.localScale;
    counterparts.emplace_back(&source, &copy);

    for (const auto& original : source.components) {
        Component& component = copy.Attach(original->Type());
        const FieldList from = original->Fields();
        const FieldList to = component.Fields();
        // Both lists come from the same component type, so position `i` is the same field in each.
        // References still point to the originals until Copy remaps them, as their targets may not
        // have been copied yet.
        for (size_t i = 0; i < to.size(); ++i)
            to[i].type->copy(to[i].value, from[i].value);
        counterparts.emplace_back(original.get(), &component);
    }
    for (const Object* child : source.children)
        CopyTree(*child, counterparts).Link(&copy);
    return copy;
}

Object& Scene::Copy(const Object& source, Object* parent, const std::function<void(Object&)>& prepare)
{
    Counterparts counterparts;
    Object& copy = CopyTree(source, counterparts);
    // RemapReferences does a binary search, which needs this order.
    std::ranges::sort(counterparts);
    copy.ForEachInChildren<Component>(
        [&](Component& component) {
            for (const Field& field : component.Fields())
                RemapReferences(field, counterparts);
        },
        Search::All);
    copy.Link(parent);
    if (prepare)
        prepare(copy);
    copy.RefreshActivation();
    return copy;
}

void Scene::Destroy(Object& object, float delay)
{
    // Templates are not queued. At time 10, a delay of 2 makes the object due at 12; if it dies
    // sooner, the entry's reference reads as absent.
    if (!object.isTemplate)
        doomedObjects.push_back({object, Time::Now() + delay});
}

void Scene::Destroy(Component& component)
{
    doomedComponents.emplace_back(component);
}

void Scene::CarryOutDestruction()
{
    // By index, since a callback may doom more.
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        // Absent if it was doomed twice or has gone with its object.
        if (Component* component = doomedComponents[i].Get()) {
            component->NotifyDestroyed();
            std::erase_if(component->owner->components, [=](const auto& other) { return other.get() == component; });
        }
    }
    doomedComponents.clear();
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        // A copy, since a callback may add to the list and move its storage.
        const Doomed doomed = doomedObjects[i];
        if (doomed.object && doomed.time <= Time::Now())
            Dismantle(*doomed.object);
    }
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
}

void Scene::Dismantle(Object& object)
{
    // A callback may put a new child under an object that has already been told.
    while (NotifyDestroyed(object)) {
    }
    // Free does not unlink the object, so its parent would be left with a dangling pointer.
    object.Link(nullptr);
    Free(object);
}

bool Scene::NotifyDestroyed(Object& object)
{
    // True when this pass tells an object for the first time. If a callback adds a child, the next
    // pass tells it and returns true, and the one after returns false. Components are called again
    // in each pass, so their NotifyDestroyed must bear repeats.
    bool hasToldAny = !std::exchange(object.isDying, true);
    object.RefreshActivation();
    for (size_t i = 0; i < object.components.size(); ++i)
        object.components[i]->NotifyDestroyed();
    for (size_t i = 0; i < object.children.size(); ++i)
        hasToldAny |= NotifyDestroyed(*object.children[i]);
    return hasToldAny;
}

void Scene::Free(Object& object)
{
    for (Object* child : object.children)
        Free(*child);
    // Read after the children are freed, since each removal may move this object. The last entry
    // fills the gap: of 5 objects, freeing index 1 moves the one at 4 to 1.
    const size_t index = object.indexInScene;
    std::swap(objects[index], objects.back());
    objects[index]->indexInScene = index;
    objects.pop_back();
}

std::vector<Object*> Scene::Roots()
{
    std::vector<Object*> roots;
    for (const auto& object : objects) {
        if (!object->parent && !object->isTemplate)
            roots.push_back(object.get());
    }
    std::ranges::sort(roots, {}, &Object::Id);
    return roots;
}

Object* Scene::Find(std::string_view path)
{
    const std::vector<Object*> roots = Roots();
    const size_t slash = path.find('/');
    // The oldest root of that name decides, even if the rest of the path is not found below it. If
    // no root has the name, the whole path is tried below each root in turn.
    if (const auto root = std::ranges::find(roots, path.substr(0, slash), &Object::name); root != roots.end())
        return slash == path.npos ? *root : (*root)->Find(path.substr(slash + 1));
    for (Object* root : roots) {
        if (Object* found = root->Find(path))
            return found;
    }
    return nullptr;
}

Component* Scene::FindFirst(const ComponentType& type, Search search)
{
    for (const Object* root : Roots()) {
        if (Component* match = FindWithin(*root, type, search))
            return match;
    }
    return nullptr;
}

size_t Scene::ObjectCount()
{
    return std::ranges::count_if(objects, [](const auto& object) { return !object->isTemplate; });
}

Object& Instantiate(const Object& source, Object* parent)
{
    return Scene::Copy(source, parent);
}

Object& Instantiate(const Object& source, Vec3 position, Quat rotation, Object* parent)
{
    // The position and rotation are set after linking and before the copy wakes, so callbacks run
    // on waking find it in place.
    return Scene::Copy(source, parent, [&](Object& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

} // namespace engine
