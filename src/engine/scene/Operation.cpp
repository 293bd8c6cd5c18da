/*
 * Turns content text such as `Shop.SelectTab(2)` into a bound call and carries it out on demand.
 * Registration fills one table by name. FromNode looks a name up there and tests the argument at
 * once, and Call later finds the target component and runs the stored function.
 */
#include "engine/scene/Operation.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Component* FindTarget(const Object& source, const ComponentType& type)
{
    for (const Object* object = &source; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->Type().IsA(type))
                return component.get();
        }
    }
    return Scene::FindFirst(type, Search::All);
}

} // namespace

std::map<std::string_view, Operation::Entry>& Operation::Entries()
{
    // Built on first use, since registrations run during static initialisation, in no fixed order
    // between .cpp files.
    static std::map<std::string_view, Entry> entries;
    return entries;
}

Operation Operation::FromNode(const Node& node)
{
    const std::string_view text = node.Scalar();
    const size_t open = text.find('(');
    const auto found = Entries().find(text.substr(0, open));
    if (found == Entries().end() || (open != text.npos && !text.ends_with(')')))
        node.Fail(fmt::format("unknown operation '{}'", text));

    Operation operation;
    // Map elements stay put when others are added, so this pointer outlasts later registrations.
    operation.entry = &found->second;
    if (open != text.npos) {
        operation.argument = node;
        operation.argument.kind = Node::Kind::Plain;
        // For `Shop.SelectTab(2)`, `open` is 14 and the size 17, which leaves the one character
        // `2`.
        operation.argument.text = text.substr(open + 1, text.size() - open - 2);
    }
    operation.entry->check(operation.argument);
    return operation;
}

void Operation::Call(const Object& source, const Node& value) const
{
    if (!entry)
        return;
    Component* target = entry->targetType ? FindTarget(source, *entry->targetType) : nullptr;
    if (entry->targetType && !target) {
        Log::Fault("{} finds no {} to call", source.Path(), entry->targetType->name);
        return;
    }
    try {
        entry->call(target, value);
    } catch (const std::exception& error) {
        Log::Fault("the operation of {}: {}", source.Path(), error.what());
    }
}

} // namespace engine
