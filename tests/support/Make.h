#pragma once

#include "engine/content/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A new object with one component, whose fields are set as a template would set them.
template <class T>
T& Make(std::string_view yaml, Vec3 position = {})
{
    Object& object = Scene::Create("Made");
    object.SetActive(false);
    object.SetPosition(position);
    T& component = object.Add<T>();
    component.Fields().ReadMap(ParseYaml(yaml, "test"), {});
    object.SetActive(true);
    return component;
}

} // namespace engine
