/*
 * Moves instances of one template round a cycle: made inactive, activated by Create, sent back by
 * their own deactivation, and released for reuse by CleanUp. The node on each instance records its
 * stage, and the lists hold references that are checked against that stage before use. The count
 * covers each instance that belongs to the pool, waiting ones included.
 */
#include "core/PrefabContainer.h"

#include "engine/render/WarmUp.h"

namespace outgrow {

void PrefabContainerNode::OnDisable()
{
    const auto container = pool.lock();
    if (!container)
        return;
    // Otherwise an instance that came back through a parent would reappear with it.
    Owner().SetActive(false);
    container->Return(*this);
}

void PrefabContainerNode::Leave()
{
    // Emptying the pointer first makes a second call harmless: a discarded instance leaves in
    // Return, and its destructor then finds no pool to count down.
    if (const auto container = std::exchange(pool, {}).lock())
        --container->count;
}

PrefabContainer::PrefabContainer(std::string templatePath, PoolCounts counts)
    : templatePath(std::move(templatePath)), counts(counts)
{}

const Object* PrefabContainer::Template()
{
    if (!prefabPrint)
        prefabPrint = LoadTemplate(templatePath);
    return prefabPrint.Get();
}

void PrefabContainer::Preload()
{
    if (!counts.loadsAtStart)
        return;
    while (Template() && count < counts.preload) {
        PrefabContainerNode* node = MakeInactiveInstance();
        // Set by hand, since an instance made inactive has no deactivation to send it through
        // Return.
        node->state = PrefabContainerNode::State::Waiting;
        recycled.emplace_back(node);
    }
}

void PrefabContainer::ReadyPictures()
{
    if (Template())
        WarmUp::QueuePictures(*prefabPrint);
}

void PrefabContainer::LetGoOfPictures()
{
    if (prefabPrint)
        WarmUp::LetGoOfPictures(*prefabPrint);
}

Ref<Object> PrefabContainer::Create(Vec3 position, Quat rotation)
{
    PrefabContainerNode* node = TakeFreeInstance();
    if (!node && (counts.maxInstances < 0 || count < counts.maxInstances))
        node = MakeInactiveInstance();
    if (!node)
        return {};

    Object& instance = node->Owner();
    // Under an inactive parent the instance would stay inactive in the scene despite SetActive
    // below.
    if (instance.Parent() && !instance.Parent()->IsActive())
        instance.SetParent(nullptr);
    // The pose is set before activation, so that its behaviours start in the right place.
    instance.SetRotation(rotation);
    instance.SetPosition(position);
    instance.SetActive(true);
    return instance;
}

void PrefabContainer::CleanUp()
{
    for (const Ref<PrefabContainerNode>& node : recycled) {
        // An instance listed twice is freed once, because the first pass changes its state.
        if (node && node->state == PrefabContainerNode::State::Waiting) {
            node->state = PrefabContainerNode::State::Free;
            free.push_back(node);
        }
    }
    recycled.clear();
}

PrefabContainerNode* PrefabContainer::MakeInactiveInstance()
{
    if (!Template())
        return nullptr;
    auto& node =
        Scene::Copy(*prefabPrint, nullptr, [](Object& copy) { copy.SetActive(false); }).Add<PrefabContainerNode>();
    node.pool = weak_from_this();
    ++count;
    return &node;
}

PrefabContainerNode* PrefabContainer::TakeFreeInstance()
{
    while (!free.empty()) {
        PrefabContainerNode* node = free.back().Get();
        free.pop_back();
        if (node && node->state == PrefabContainerNode::State::Free)
            return node;
    }
    return nullptr;
}

void PrefabContainer::Return(PrefabContainerNode& node)
{
    // With a capacity of 10 and 11 existing, this one is destroyed and 10 remain. Leaving first
    // lowers the count at once, whenever the destruction takes place.
    if (counts.capacity >= 0 && count > counts.capacity) {
        node.Leave();
        Destroy(node.Owner());
        return;
    }
    node.state = PrefabContainerNode::State::Waiting;
    recycled.emplace_back(node);
}

} // namespace outgrow
