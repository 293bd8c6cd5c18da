/*
 * Runs coroutines over many frames on behalf of behaviours. Start puts a routine in a task slot
 * and steps it at once; Step resumes the innermost frame until a wait suspends it, then queues the
 * task's handle. Resume and ResumeAtEndOfFrame walk their queues and step what is due. While a
 * step runs, `executing` tells the awaiters which task they belong to. Stop frees the slot and
 * raises its generation, so that old handles no longer match.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"

#include <sanitizer/asan_interface.h>

#include <deque>
#include <memory_resource>

namespace engine {

struct Routines::Task {
    RoutineHandle handle;
    Behaviour* owner = nullptr;
    Routine root;
    /// The innermost awaited routine, which is the one to resume.
    std::coroutine_handle<> leaf;
    /// Lives in the leaf's frame.
    Wait* wait = nullptr;
    // Set while the coroutine is running, when its frame must not be destroyed; Stop then leaves
    // the ending to Step.
    bool isExecuting = false;
    bool isStopping = false;
};

struct Routines::State {
    std::pmr::unsynchronized_pool_resource frameMemory;
    // A deque, as `idleTasks` and running steps hold pointers to tasks while Start adds more.
    std::deque<Task> tasks;
    std::vector<Task*> idleTasks;
    std::vector<RoutineHandle> waiting;
    std::vector<RoutineHandle> waitingForEndOfFrame;
    Task* executing = nullptr;
};

namespace {

bool IsOver(Wait& wait)
{
    switch (wait.kind) {
    case Wait::Kind::Frames: return Time::FrameCount() >= wait.frame;
    case Wait::Kind::Scaled: return Time::Now() >= wait.time && Time::FrameCount() >= wait.frame;
    case Wait::Kind::Real: return Time::RealNow() >= wait.time && Time::FrameCount() >= wait.frame;
    case Wait::Kind::EndOfFrame: return true;
    case Wait::Kind::Condition: return wait.isOver(wait);
    }
    return true;
}

} // namespace

Routines::State& Routines::Shared()
{
    // Behaviours stop their routines as they die, which may be during static destruction.
    static State& state = *new State;
    return state;
}

RoutineHandle Routines::Start(Behaviour& owner, Routine routine)
{
    State& state = Shared();
    if (state.idleTasks.empty()) {
        Task& fresh = state.tasks.emplace_back();
        fresh.handle.index = static_cast<uint32_t>(state.tasks.size() - 1);
        fresh.handle.generation = 1;
        state.idleTasks.push_back(&fresh);
    }
    Task& task = *state.idleTasks.back();
    state.idleTasks.pop_back();
    task.owner = &owner;
    task.leaf = routine.frame;
    task.root = std::move(routine);

    // Copied before the step, which may end the routine and raise the task's generation. The
    // caller then gets a handle that reads as ended.
    const RoutineHandle handle = task.handle;
    std::erase_if(owner.routines, [](RoutineHandle other) { return !other.IsRunning(); });
    owner.routines.push_back(handle);
    Step(task);
    return handle;
}

Routines::Task* Routines::Find(RoutineHandle handle)
{
    if (handle.generation == 0)
        return nullptr;
    Task& task = Shared().tasks[handle.index];
    // A handle with generation 1 no longer matches once its task has ended and moved on to 2. A
    // task being stopped counts as ended too.
    return task.handle.generation == handle.generation && !task.isStopping ? &task : nullptr;
}

void Routines::Step(Task& task)
{
    State& state = Shared();
    // A routine may start another, so steps nest and the outer task is put back afterwards.
    Task* const outer = std::exchange(state.executing, &task);
    task.isExecuting = true;
    task.leaf.resume();
    task.isExecuting = false;
    state.executing = outer;

    if (task.isStopping || task.root.frame.done())
        Stop(task);
    else
        (task.wait->kind == Wait::Kind::EndOfFrame ? state.waitingForEndOfFrame : state.waiting).push_back(task.handle);
}

void Routines::Stop(Task& task)
{
    task.isStopping = true;
    if (task.isExecuting)
        return;
    // The frame is destroyed when this method returns. By then the slot is idle and the old
    // handles are stale, so destructors that start or stop routines find the tables in order.
    const Routine ended = std::move(task.root);
    ++task.handle.generation;
    task.isStopping = false;
    Shared().idleTasks.push_back(&task);
}

void Routines::ResumeDue(bool atEndOfFrame)
{
    std::vector<RoutineHandle>& queue = atEndOfFrame ? Shared().waitingForEndOfFrame : Shared().waiting;
    // Steps may append to this same queue, so the count is fixed first: a routine that waits again
    // is not looked at until the next call.
    const size_t count = queue.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const RoutineHandle handle = queue[i];
        Task* task = Find(handle);
        if (!task)
            continue;
        bool isDue = false;
        try {
            isDue = IsOver(*task->wait);
        } catch (const std::exception& error) {
            task->owner->ReportFault(error);
            handle.Stop();
        }
        if (isDue && handle.IsRunning())
            Step(*task);
        else
            queue[kept++] = handle;
    }
    // Closes the gap between the handles kept and those added during the loop. With 5 entries, 2
    // kept and 1 added, positions 2 to 4 go and the new one moves to 2.
    queue.erase(queue.begin() + static_cast<ptrdiff_t>(kept), queue.begin() + static_cast<ptrdiff_t>(count));
}

void Routines::Resume()
{
    ResumeDue(false);
}

void Routines::ResumeAtEndOfFrame()
{
    ResumeDue(true);
}

size_t Routines::Count()
{
    return Shared().tasks.size() - Shared().idleTasks.size();
}

bool RoutineHandle::IsRunning() const
{
    return Routines::Find(*this) != nullptr;
}

void RoutineHandle::Stop() const
{
    if (Routines::Task* task = Routines::Find(*this))
        Routines::Stop(*task);
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller)
{
    frame.promise().caller = caller;
    // Control goes back to Step, which ends the stopped task, instead of into the awaited routine.
    if (Routines::Shared().executing->isStopping)
        return std::noop_coroutine();
    return frame;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept
{
    // Without a caller the root is done, and Step sees that. In a stopping task the callers stay
    // suspended, so a fault in an awaited routine ends the whole task.
    if (!frame.promise().caller || Routines::Shared().executing->isStopping)
        return std::noop_coroutine();
    return frame.promise().caller;
}

void Routine::promise_type::unhandled_exception()
{
    Routines::Task& task = *Routines::Shared().executing;
    task.isStopping = true;
    try {
        throw;
    } catch (const std::exception& error) {
        task.owner->ReportFault(error);
    }
}

void* Routine::promise_type::operator new(size_t size)
{
    void* memory = Routines::Shared().frameMemory.allocate(size);
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
    return memory;
}

void Routine::promise_type::operator delete(void* memory, size_t size)
{
    ASAN_POISON_MEMORY_REGION(memory, size);
    Routines::Shared().frameMemory.deallocate(memory, size);
}

bool Wait::await_ready()
{
    // A condition that already holds costs no suspension, but a stopping task suspends regardless,
    // so that Step can end it.
    return kind == Kind::Condition && !Routines::Shared().executing->isStopping && isOver(*this);
}

void Wait::await_suspend(std::coroutine_handle<> routine)
{
    Routines::Task& task = *Routines::Shared().executing;
    task.leaf = routine;
    task.wait = this;
}

Wait Frames(int count)
{
    return {Wait::Kind::Frames, Time::FrameCount() + std::max(1, count)};
}

Wait NextFrame()
{
    return Frames(1);
}

Wait AfterFirstPicture()
{
    // With `firstPictureFrame` at 3, a call in frame 1 waits for frame 4, and one in frame 8 for
    // frame 9.
    return {Wait::Kind::Frames, std::max(Time::FrameCount() + 1, Time::firstPictureFrame + 1)};
}

Wait Seconds(float scaledSeconds)
{
    return {Wait::Kind::Scaled, Time::FrameCount() + 1, Time::Now() + std::max(0.0f, scaledSeconds)};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::Real, Time::FrameCount() + 1, Time::RealNow() + std::max(0.0f, seconds)};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

} // namespace engine
