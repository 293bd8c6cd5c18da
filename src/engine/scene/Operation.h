#pragma once

#include "engine/scene/Object.h"

#include <functional>

/// Lets content call a function of a component class, as "Class.Function". The function may be static, and may take one
/// parameter of any field type. Write it in the class's .cpp file.
#define REGISTER_OPERATION(Class, Function)                                                                            \
    [[maybe_unused]] static const bool isRegistered##Class##Function =                                                 \
        ::engine::Operation::Register<Class>(#Class "." #Function, &Class::Function)

namespace engine {

/// A call that content binds to a control: `onClick: Hangar.Close`, or `Shop.SelectTab(2)` with an argument. It goes to
/// the nearest such component on or above the control, or else to the first one in the scene.
class Operation {
public:
    static Operation FromNode(const Node& node);

    explicit operator bool() const { return entry != nullptr; }
    /// Does nothing when no call is bound.
    void Invoke(const Object& source) const { Call(source, argument); }
    /// Passes the control's value, unless the content gave an argument of its own.
    template <class T>
    void Invoke(const Object& source, const T& value) const
    {
        Call(source, argument.IsNull() ? codec::Write(value) : argument);
    }

    template <class Class, class Base, class Result, class... Parameter>
    static bool Register(std::string_view name, Result (Base::*function)(Parameter...))
    {
        return AddMember<Class, Parameter...>(name, function);
    }

    template <class Class, class Base, class Result, class... Parameter>
    static bool Register(std::string_view name, Result (Base::*function)(Parameter...) const)
    {
        return AddMember<Class, Parameter...>(name, function);
    }

    template <class Class, class Result, class... Parameter>
    static bool Register(std::string_view name, Result (*function)(Parameter...))
    {
        return Add(name, {nullptr, Check<Parameter...>, [=](Component*, [[maybe_unused]] const Node& node) {
                              function(Argument<Parameter>(node)...);
                          }});
    }

private:
    struct Entry {
        /// None for a static function.
        const ComponentType* targetType = nullptr;
        void (*check)(const Node& argument) = nullptr;
        std::function<void(Component* target, const Node& argument)> call;
    };

    template <class Parameter>
    static auto Argument(const Node& node)
    {
        return ReadAs<std::remove_cvref_t<Parameter>>(node);
    }

    template <class... Parameter>
    static void Check(const Node& node)
    {
        static_assert(sizeof...(Parameter) <= 1, "an operation takes at most one parameter");
        if (sizeof...(Parameter) == 0 && !node.IsNull())
            node.Fail("this operation takes no argument");
        ((void)Argument<Parameter>(node), ...);
    }

    template <class Class, class... Parameter>
    static bool AddMember(std::string_view name, auto function)
    {
        const auto call = [=](Component* target, [[maybe_unused]] const Node& node) {
            (static_cast<Class*>(target)->*function)(Argument<Parameter>(node)...);
        };
        return Add(name, {&Class::componentType, Check<Parameter...>, call});
    }

    static std::map<std::string_view, Entry>& Entries();
    static bool Add(std::string_view name, Entry entry) { return Entries().emplace(name, std::move(entry)).second; }
    void Call(const Object& source, const Node& value) const;

    const Entry* entry = nullptr;
    Node argument;
};

} // namespace engine
