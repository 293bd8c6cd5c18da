#pragma once

#include "core/Engine.h"

namespace outgrow {

class PrefabContainer;

/// How many instances of a template to make ahead of time, to keep, and to allow. -1 means no limit.
struct PoolCounts {
    int preload = 0;
    int capacity = -1;
    int maxInstances = -1;
    /// Otherwise the template and its pictures wait until they are readied or asked for, and no instance is made ahead.
    bool loadsAtStart = true;
    FIELDS(preload, capacity, maxInstances, loadsAtStart)
};

/// Rides on every pooled instance, and hands it back to its pool when it becomes inactive.
class PrefabContainerNode : public Component {
    COMPONENT(PrefabContainerNode, Component)

    /// First, so that it also sees an instance that deactivates itself as it wakes.
    static constexpr int executionOrder = -10000;

    void OnEnable() override { state = State::InUse; }
    void OnDisable() override;
    ~PrefabContainerNode() override { Leave(); }

private:
    friend class PrefabContainer;
    enum class State { InUse, Waiting, Free };

    void Leave();

    /// Expired on a copy of a pooled instance, on a discarded one, and once the pool is gone.
    std::weak_ptr<PrefabContainer> pool;
    State state = State::InUse;
};

/// The pool of one template. An instance comes back by being deactivated, keeps its fields and parent, and can be taken
/// again after the next `CleanUp`.
class PrefabContainer : public std::enable_shared_from_this<PrefabContainer> {
public:
    PrefabContainer(std::string templatePath, PoolCounts counts);

    /// Loads the template and makes the instances that are wanted ahead of time, unless it waits to be readied.
    void Preload();
    /// Loads the template, and gets its pictures ready for drawing over the next frames.
    void ReadyPictures();
    /// Its pictures give up their pixels, in turn with the warm-up, until they are readied or drawn again. The template
    /// and instances stay.
    void LetGoOfPictures();
    /// The instance returned last, or a new one; none at the pool's maximum.
    Ref<Object> Create(Vec3 position, Quat rotation);
    void CleanUp();

    /// Never wakes: for reading the values that instances start with.
    const Object* Template();
    /// The instances that exist, in use or not.
    int Count() const { return count; }

private:
    friend class PrefabContainerNode;

    PrefabContainerNode* MakeInactiveInstance();
    PrefabContainerNode* TakeFreeInstance();
    void Return(PrefabContainerNode& node);

    std::string templatePath;
    Ref<Object> prefabPrint;
    PoolCounts counts;
    int count = 0;
    /// Either list may hold nodes that have since been destroyed or woken by hand; those are passed over.
    std::vector<Ref<PrefabContainerNode>> free;
    std::vector<Ref<PrefabContainerNode>> recycled;
};

} // namespace outgrow
