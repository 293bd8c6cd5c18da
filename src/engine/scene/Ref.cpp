/*
 * Gives each referent a numbered slot in a shared table, where a reference looks it up by slot and
 * id. A slot is reused after its referent dies but the id is not, so an old reference finds a
 * different id and reads as absent.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string ReadableName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `free`, and returns null on failure, where the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

// Referents may die during static destruction, so the tables below are never freed.
std::vector<uint32_t>& FreeSlots()
{
    static auto& freeSlots = *new std::vector<uint32_t>;
    return freeSlots;
}

} // namespace

// A lone empty slot stands in for the table until the first referent is made, so a null reference
// needs no check of its own.
Referent::Slot* Referent::slots = [] {
    static Slot empty;
    return &empty;
}();

Referent::Referent()
{
    static auto& table = *new std::vector<Slot>(1);
    static uint32_t lastId = 0;
    if (FreeSlots().empty()) {
        slot = static_cast<uint32_t>(table.size());
        table.emplace_back();
        // Growth may move the table, so the shared pointer is taken anew.
        slots = table.data();
    } else {
        slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    id = ++lastId;
    slots[slot] = {this, id};
}

Referent::~Referent()
{
    slots[slot] = {};
    FreeSlots().push_back(slot);
}

void AnyRef::FailAbsent(const std::type_info& target)
{
    throw std::logic_error(fmt::format("used a reference to an absent {}", ReadableName(target)));
}

void AnyRef::FailLacking(const Node& path, const std::type_info& target)
{
    path.Fail(fmt::format("'{}' has no {}", path.text, ReadableName(target)));
}

} // namespace engine
