/*
 * Stores a callable in a fixed number of bytes and reaches it through two function pointers that
 * are set when it goes in. Only the constructor knows the concrete type; moving, calling and
 * clearing go through those pointers. A null `call` marks the value as empty, and then `storage`
 * holds no live object.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t capacity>
class InPlaceFunction;

/// A callable kept inside the value itself, so that making one never allocates. It can be moved but not copied.
template <class Result, class... Arguments, size_t capacity>
class InPlaceFunction<Result(Arguments...), capacity> {
public:
    InPlaceFunction() = default;

    template <class Function>
        requires(!std::same_as<Function, InPlaceFunction> && std::invocable<Function&, Arguments...>)
    InPlaceFunction(Function function)
    {
        static_assert(sizeof(Function) <= capacity, "The function captures too much: keep its data in a member.");
        static_assert(alignof(Function) <= alignof(void*));
        new (storage) Function(std::move(function));
        call = [](void* self, Arguments... arguments) {
            return static_cast<Result>((*static_cast<Function*>(self))(std::forward<Arguments>(arguments)...));
        };
        // Serves both moving and destroying. The object in `self` ends either way, so what is left
        // there is raw bytes.
        vacate = [](void* self, void* destination) {
            if (destination)
                new (destination) Function(std::move(*static_cast<Function*>(self)));
            static_cast<Function*>(self)->~Function();
        };
    }

    InPlaceFunction(InPlaceFunction&& other) noexcept { *this = std::move(other); }
    ~InPlaceFunction() { Clear(); }

    InPlaceFunction& operator=(InPlaceFunction&& other) noexcept
    {
        // Clearing comes first, as it needs the old `vacate` to destroy the old callable. Nulling
        // the other's `call` then keeps its destructor from ending the moved callable twice.
        Clear();
        call = std::exchange(other.call, nullptr);
        vacate = other.vacate;
        if (call)
            vacate(other.storage, storage);
        return *this;
    }

    explicit operator bool() const { return call != nullptr; }
    // Calling an empty one would go through a null pointer, so test it first.
    Result operator()(Arguments... arguments) { return call(storage, std::forward<Arguments>(arguments)...); }

    void Clear()
    {
        if (std::exchange(call, nullptr))
            vacate(storage, nullptr);
    }

private:
    Result (*call)(void*, Arguments...) = nullptr;
    /// Ends the callable, having first moved it to the destination if there is one.
    void (*vacate)(void*, void*) = nullptr;
    alignas(void*) std::byte storage[capacity];
};

} // namespace engine
