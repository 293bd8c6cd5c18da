/*
 * Keeps the table of component classes and steers each component through its callbacks. SetEnabled
 * and NotifyDestroyed only change a flag and leave it to Refresh to compare the wanted state with
 * the present one.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

std::map<std::string_view, const ComponentType*>& RegisteredTypes()
{
    // Created on first use, so that it exists even when another file registers a class during
    // static initialisation.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

const ComponentType* ComponentType::Named(std::string_view name)
{
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type)
{
    return RegisteredTypes().emplace(type.name, &type).second;
}

FieldList Component::Fields()
{
    FieldList fields;
    type->listFields(*this, fields);
    return fields;
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (isAwake)
        Refresh();
}

void Component::ReportFault(const std::exception& error) const
{
    Log::Fault("{} on {}: {}", type->name, owner->Path(), error.what());
}

void Component::Refresh()
{
    if (!isAwake && !isDestroyed && owner->IsActive()) {
        isAwake = true;
        Guarded([this] { Awake(); });
    }
    if (isLive == (enabled && !isDestroyed && owner->IsActive()))
        return;
    // Flipped before the callback, so that a Refresh made from within it does not run the same
    // callback again.
    isLive = !isLive;
    if (type->isBehaviour)
        Scheduler::SetLive(static_cast<Behaviour&>(*this), isLive);
    Guarded([this] { isLive ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed()
{
    if (std::exchange(isDestroyed, true))
        return;
    // With `isDestroyed` set this switches a live component off, so OnDisable comes before
    // OnDestroy.
    Refresh();
    if (isAwake)
        Guarded([this] { OnDestroy(); });
}

} // namespace engine
