#pragma once

#include "engine/content/Node.h"

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

/// Something that a Ref can point to: an object or a component.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    /// Counts up from 1 in order of creation, and is never used again.
    int Id() const { return static_cast<int>(id); }

protected:
    Referent();
    ~Referent();

private:
    friend class AnyRef;

    struct Slot {
        Referent* referent = nullptr;
        uint32_t id = 0;
    };
    /// Slot 0 stays empty, for the references that point to nothing.
    static Slot* slots;

    uint32_t slot = 0;
    uint32_t id = 0;
};

/// A Ref of any kind.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Referent* referent) : slot(referent ? referent->slot : 0), id(referent ? referent->id : 0) {}

    Referent* GetReferent() const
    {
        const Referent::Slot& entry = Referent::slots[slot];
        return entry.id == id ? entry.referent : nullptr;
    }
    explicit operator bool() const { return GetReferent() != nullptr; }
    bool operator==(const AnyRef& other) const { return GetReferent() == other.GetReferent(); }

protected:
    [[noreturn]] static void FailAbsent(const std::type_info& target);
    [[noreturn]] static void FailLacking(const Node& path, const std::type_info& target);

private:
    uint32_t slot = 0;
    uint32_t id = 0;
};

/// The way to keep an object or component from one call to the next: it reads as absent once its target is destroyed.
/// Going through an absent one abandons the running callback and logs a fault.
template <class T>
class Ref : public AnyRef {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(const Ref<Derived>& other) : AnyRef(other)
    {}

    T* Get() const { return static_cast<T*>(GetReferent()); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (!target)
            FailAbsent(typeid(T));
        return *target;
    }

    /// What a template means by naming `object`: the object itself, or its component of this type.
    static Ref Within(std::same_as<Object> auto& object, const Node& path)
    {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            T* component = object.template Get<T>();
            if (!component)
                FailLacking(path, typeid(T));
            return component;
        }
    }
};

} // namespace engine
