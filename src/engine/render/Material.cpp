/*
 * Reads materials from YAML, keeps those loaded by path, and works out the colours that follow
 * from their properties.
 */
#include "engine/render/Material.h"

#include "engine/content/Resources.h"

namespace engine {
namespace {

constexpr float fullWashPower = 2;
constexpr int deepestExtension = 16;

void ReadInto(Material& material, const Node& node, int depth = 0)
{
    // The base is read first, so that this node's own members overwrite it. A circle never ends by
    // itself and is caught by its depth.
    if (const Node* base = node.Find("extends")) {
        if (depth > deepestExtension)
            base->Fail("materials extend one another in a circle");
        ReadInto(material, Resources::Yaml(base->Scalar()), depth + 1);
    }
    const FieldList fields = codec::PartsOf(material);
    for (const Node& member : node.Map()) {
        if (member.key != "extends")
            fields.ReadMember(member, {});
    }
}

std::shared_ptr<Material> Read(const Node& node)
{
    auto material = std::make_shared<Material>();
    ReadInto(*material, node);
    return material;
}

} // namespace

std::shared_ptr<Material> Material::Load(std::string_view path)
{
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    // A failed read throws before anything is stored, so the next call tries again.
    return loaded.emplace(path, Read(Resources::Yaml(path))).first->second;
}

Color Material::FlatColor() const
{
    const Color flat = color * tintColor;
    const Vec3 rgb(flat.r, flat.g, flat.b);
    // The same turn as the model shader's.
    const float grey = glm::dot(rgb, Vec3(0.299f, 0.587f, 0.114f));
    // Turns the colour about the grey axis, whose unit vector has 0.57735 in each part. Pure red
    // with hueU 0 and hueW 1 gives (0.299, 0.876, -0.278), hence the floor at 0.
    const Vec3 turned = glm::max(grey + (rgb - grey) * hueU + glm::cross(Vec3(0.57735f), rgb) * hueW, 0.0f);
    return {turned.r, turned.g, turned.b, blend == Blend::Opaque ? 1 : flat.a};
}

Vec4 Material::Wash() const
{
    // Glow (0.5, 0.25, 0) at power 2 gives hue (1, 0.5, 0) and alpha 0.5.
    const float brightness = std::max({glowColor.r, glowColor.g, glowColor.b});
    const Vec3 hue = brightness > 0 ? Vec3(glowColor.r, glowColor.g, glowColor.b) / brightness : Vec3(1);
    return Lerp(Vec4(hue, Clamp01(brightness * glowPower / fullWashPower)), Vec4(1), flash);
}

MaterialRef MaterialRef::FromNode(const Node& node)
{
    if (node.IsMap())
        return Read(node);
    if (!Resources::Exists(node.Scalar() + ".yaml"))
        node.Fail(fmt::format("there is no material '{}'", node.text));
    return Material::Load(node.text);
}

} // namespace engine
