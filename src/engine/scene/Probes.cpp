/*
 * Resolves a dotted path to a field, first among the registered variables and then in a component
 * whose class the path names.
 */
#include "engine/scene/Probes.h"

#include "engine/scene/Scene.h"

#include <charconv>

namespace engine::Probes {
namespace {

std::optional<Field> FindIn(const FieldList& fields, std::string_view path)
{
    const size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    // A step that is no number leaves `index` at the size, so it is looked up by name. In
    // `powers.2.level`, `2` picks the third part of `powers`.
    size_t index = fields.size();
    std::from_chars(step.data(), step.data() + step.size(), index);
    const Field* field = index < fields.size() ? &fields[index] : fields.Find(step);
    if (!field)
        return {};
    return dot == path.npos ? *field : FindIn(field->Parts(), path.substr(dot + 1));
}

} // namespace

FieldList& Variables()
{
    static FieldList variables;
    return variables;
}

std::optional<Field> Find(std::string_view path)
{
    if (const auto field = FindIn(Variables(), path))
        return field;
    const size_t dot = path.find('.');
    const ComponentType* type = ComponentType::Named(path.substr(0, dot));
    // A class name alone names no field.
    if (!type || dot == path.npos)
        return {};
    Component* component = Scene::FindFirst(*type);
    // The wider search is a fallback, so a match from the default search wins.
    if (!component)
        component = Scene::FindFirst(*type, Search::All);
    return component ? FindIn(component->Fields(), path.substr(dot + 1)) : std::nullopt;
}

} // namespace engine::Probes
