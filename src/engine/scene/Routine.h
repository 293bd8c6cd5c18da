#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Behaviour;

/// A sequence that spans frames, written as a coroutine. `Behaviour::Run` starts one; `co_await` runs one as a step of
/// another. Take parameters by value and write no capturing lambda as a routine: both would outlive what they point to.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    struct promise_type {
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine is waiting for. Every wait but a condition lasts until the next frame at least.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, Scaled, Real, EndOfFrame, Condition };

    Kind kind = Kind::Frames;
    int frame = 0;
    double time = 0;
    bool (*isOver)(Wait& wait) = nullptr;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}
};

Wait Frames(int count);
Wait NextFrame();
Wait Seconds(float scaledSeconds);
Wait RealSeconds(float seconds);
/// After the frame has been drawn.
Wait EndOfFrame();
/// From the frame after the first picture on, at the earliest: for what the first picture does not need.
Wait AfterFirstPicture();

/// Waits until `condition()` holds, testing it now and then once a frame.
template <class Condition>
struct [[nodiscard]] Until : Wait {
    explicit Until(Condition test) : Wait{.kind = Kind::Condition}, condition(std::move(test))
    {
        isOver = [](Wait& wait) -> bool { return static_cast<Until&>(wait).condition(); };
    }

    Condition condition;
};

template <class Condition>
auto While(Condition condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait and ends there.
    void Stop() const;

    auto operator co_await() const
    {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Routines;

    uint32_t index = 0;
    uint32_t generation = 0;
};

/// Keeps the running routines, and resumes them in the order in which they began to wait.
class Routines {
public:
    static void Resume();
    static void ResumeAtEndOfFrame();
    static size_t Count();

private:
    friend class Behaviour;
    friend class Routine;
    friend class RoutineHandle;
    friend struct Wait;
    struct Task;
    struct State;

    static State& Shared();
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static Task* Find(RoutineHandle handle);
    static void Step(Task& task);
    static void Stop(Task& task);
    static void ResumeDue(bool atEndOfFrame);
};

} // namespace engine
