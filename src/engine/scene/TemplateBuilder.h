#pragma once

#include "engine/content/Blueprint.h"
#include "engine/scene/Object.h"

namespace engine {

/// Turns a blueprint into objects. Each mistake in it is logged as a fault, and the rest is built all the same.
class TemplateBuilder : private ReadContext {
public:
    /// Objects that have not woken yet, under one holder.
    static Object* BuildScene(std::string_view path);
    /// Sets `root` as soon as the objects exist, so that templates can refer to one another in a circle.
    static void BuildTemplate(std::string_view path, Ref<Object>& root);

private:
    struct Pending {
        Component* component = nullptr;
        const Node* fields = nullptr;
    };

    static void Build(std::string_view path, bool isTemplate, Ref<Object>& root);
    Object& CreateObjects(const Blueprint& blueprint, Object* parent, bool isTemplate);
    void ApplySetting(Object& object, const Node& setting);
    void ReadFields();
    Object& FindObject(const Node& path) const override;

    std::vector<Pending> pending;
    std::map<const Object*, const Blueprint*> blueprints;
    /// The object whose component is being read.
    Object* reading = nullptr;
};

} // namespace engine
