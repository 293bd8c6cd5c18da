/*
 * Keeps the live behaviours in one group per class and walks the groups in order to deliver
 * callbacks. Becoming live appends a behaviour to its group and, if it has not started, queues its
 * start. Each pass closes a group's gaps, runs the queued starts, whichever class they belong to,
 * and only then calls the group's members.
 */
#include "engine/scene/Scheduler.h"

#include <list>
#include <tuple>

namespace engine {

/// The live behaviours of one class. One that leaves makes a gap, so that a running pass keeps its place.
struct UpdateGroup {
    const ComponentType* type = nullptr;
    std::vector<Behaviour*> members;
    size_t gaps = 0;
};

namespace {

struct PendingStart {
    int executionOrder = 0;
    size_t arrival = 0;
    Ref<Behaviour> behaviour;
};

// A list, because each type keeps a pointer to its group and a new group may be inserted while a
// pass is walking them.
std::list<UpdateGroup> groups;
std::vector<PendingStart> pendingStarts;

UpdateGroup& GroupOf(const ComponentType& type)
{
    if (!type.group) {
        const auto later = std::ranges::find_if(groups, [&](const UpdateGroup& group) {
            return std::tie(group.type->executionOrder, group.type->name) > std::tie(type.executionOrder, type.name);
        });
        type.group = &*groups.insert(later, {&type});
    }
    return *type.group;
}

} // namespace

void Scheduler::SetLive(Behaviour& behaviour, bool isLive)
{
    UpdateGroup& group = GroupOf(behaviour.Type());
    if (!isLive) {
        // The slot is emptied rather than erased, since erasing would shift later members under a
        // running pass and make it skip one.
        group.members[behaviour.indexInGroup] = nullptr;
        ++group.gaps;
        return;
    }
    behaviour.indexInGroup = group.members.size();
    group.members.push_back(&behaviour);
    if (!behaviour.hasStarted)
        pendingStarts.push_back({group.type->executionOrder, pendingStarts.size(), behaviour});
}

void Scheduler::CloseGaps(UpdateGroup& group)
{
    if (std::exchange(group.gaps, 0) == 0)
        return;
    // Erasing moves later members down, so their indices are renewed: in [A, null, C], C goes from
    // 2 to 1.
    std::erase(group.members, nullptr);
    for (size_t i = 0; i < group.members.size(); ++i)
        group.members[i]->indexInGroup = i;
}

void Scheduler::RunStarts()
{
    std::ranges::sort(pendingStarts, {},
                      [](const PendingStart& start) { return std::pair(start.executionOrder, start.arrival); });
    // A start may add to the list.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        // A behaviour that left and came back before starting is queued twice; hasStarted lets
        // only the first entry act.
        Behaviour* behaviour = pendingStarts[i].behaviour.Get();
        if (behaviour && behaviour->IsLive() && !std::exchange(behaviour->hasStarted, true))
            behaviour->Guarded([behaviour] { behaviour->Start(); });
    }
    pendingStarts.clear();
}

template <class Callback>
void Scheduler::RunPass(bool ComponentType::* wanted, Callback callback)
{
    for (UpdateGroup& group : groups) {
        CloseGaps(group);
        if (!(group.type->*wanted) || group.members.empty())
            continue;
        if (!pendingStarts.empty())
            RunStarts();
        // The count is taken after the starts, so members they add take part, while those added by
        // the callbacks wait for the next pass.
        for (size_t i = 0, count = group.members.size(); i < count; ++i) {
            if (Behaviour* behaviour = group.members[i])
                behaviour->Guarded([&] { callback(*behaviour); });
        }
    }
}

void Scheduler::RunFixedUpdates()
{
    RunPass(&ComponentType::hasFixedUpdate, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void Scheduler::RunUpdates()
{
    RunPass(&ComponentType::hasUpdate, [](Behaviour& behaviour) { behaviour.Update(); });
}

void Scheduler::RunLateUpdates()
{
    RunPass(&ComponentType::hasLateUpdate, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void Scheduler::NotifyApplicationPause(bool isPaused)
{
    RunPass(&ComponentType::isBehaviour, [=](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
}

} // namespace engine
