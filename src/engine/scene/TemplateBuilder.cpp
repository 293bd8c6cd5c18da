/*
 * Builds object trees from blueprints in two stages. CreateObjects allocates the whole tree,
 * applies plain settings at once and queues each component's fields; ReadFields then fills them
 * in, when every object they may name already exists. A field that names a template leads through
 * FindObject to LoadTemplate, which may run another builder in the middle of this one.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr std::string_view templateFolder = "Prefabs/";

template <class Step>
void LoggingErrors(Step step)
{
    try {
        step();
    } catch (const ContentError& error) {
        Log::Fault(error.what());
    }
}

} // namespace

Object* LoadTemplate(std::string_view path)
{
    // Nested loads insert here while an outer one still holds a reference to its entry, which a
    // map keeps valid. A failed load leaves its entry empty, so the next call tries again.
    static std::map<std::string, Ref<Object>, std::less<>> templates;
    auto found = templates.find(path);
    if (found == templates.end())
        found = templates.emplace(path, nullptr).first;
    if (!found->second)
        TemplateBuilder::BuildTemplate(path, found->second);
    return found->second.Get();
}

DeferredTemplate DeferredTemplate::FromNode(const Node& node)
{
    const std::string& path = node.Scalar();
    if (!path.starts_with(templateFolder) || !Resources::Exists(path + ".yaml"))
        node.Fail(fmt::format("there is no template '{}'", path));
    return {path};
}

Node DeferredTemplate::ToNode() const
{
    return Node::Plain(path);
}

Object* TemplateBuilder::BuildScene(std::string_view path)
{
    Ref<Object> holder;
    Build(path, false, holder);
    return holder.Get();
}

void TemplateBuilder::BuildTemplate(std::string_view path, Ref<Object>& root)
{
    Build(path, true, root);
}

void TemplateBuilder::Build(std::string_view path, bool isTemplate, Ref<Object>& root)
{
    LoggingErrors([&] {
        // The builder keeps pointers into the blueprint, so it must outlive the reading of the
        // fields.
        const Blueprint blueprint = Blueprint::Load(path);
        TemplateBuilder builder;
        root = builder.CreateObjects(blueprint, nullptr, isTemplate);
        builder.ReadFields();
    });
}

Object& TemplateBuilder::CreateObjects(const Blueprint& blueprint, Object* parent, bool isTemplate)
{
    Object& object = Scene::Allocate(blueprint.name, parent);
    object.isTemplate = isTemplate;
    if (parent)
        object.layer = parent->layer;
    blueprints[&object] = &blueprint;
    // Settings come before the children, so that a layer set here, rather than the one inherited,
    // is what the children take over.
    for (const Node& setting : blueprint.settings.items)
        LoggingErrors([&] { ApplySetting(object, setting); });
    for (const Blueprint& child : blueprint.children)
        CreateObjects(child, &object, isTemplate);
    return object;
}

void TemplateBuilder::ApplySetting(Object& object, const Node& setting)
{
    // Only the part before '#' names the type: "Light#2" looks up "Light". Without a '#', the
    // whole key is used.
    if (const ComponentType* type = ComponentType::Named(setting.key.substr(0, setting.key.find('#')))) {
        pending.push_back({&object.Attach(*type), &setting});
        return;
    }
    if (!setting.key.empty() && setting.key[0] >= 'A' && setting.key[0] <= 'Z')
        setting.Fail(fmt::format("unknown component '{}'", setting.key));

    Vec3 rotation{};
    FieldList fields;
    fields.Add("active, tag, layer, position, rotation, scale", object.isActiveSelf, object.tag, object.layer,
               object.localPosition, rotation, object.localScale);
    fields.ReadMember(setting, *this);
    // Converted only for its own key; otherwise any other setting would reset the rotation to that
    // of zero angles.
    if (setting.key == "rotation")
        object.localRotation = Euler(rotation);
}

void TemplateBuilder::ReadFields()
{
    for (const Pending& entry : pending) {
        reading = &entry.component->Owner();
        const FieldList fields = entry.component->Fields();
        // The inner guard drops one bad member and goes on to the next; the outer one covers
        // fields that are not a map.
        LoggingErrors([&] {
            for (const Node& member : entry.fields->Map())
                LoggingErrors([&] { fields.ReadMember(member, *this); });
        });
    }
}

Object& TemplateBuilder::FindObject(const Node& path) const
{
    const std::string& text = path.Scalar();
    Object* found = nullptr;
    if (text.starts_with(templateFolder)) {
        found = Resources::Exists(text + ".yaml") ? LoadTemplate(text) : nullptr;
    } else if (text.starts_with('/')) {
        found = reading->Root().Find(text.substr(1));
    } else {
        // The search widens from the component's own object out to the top of the file that wrote the name.
        for (Object* scope = reading; scope && !found; scope = scope->Parent()) {
            found = scope->Find(text);
            if (!found && scope->name == text)
                found = scope;
            // Tested after the lookup, so the object at which the search stops has been searched
            // too, its own name included.
            if (std::ranges::count(blueprints.at(scope)->files, path.file) > 0)
                break;
        }
    }
    if (!found)
        path.Fail(fmt::format("there is no object '{}'", text));
    return *found;
}

} // namespace engine
