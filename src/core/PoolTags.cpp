/*
 * Lists the tag groups, and turns a name in content into its tag by searching the groups in order.
 * An unknown name other than None is reported through its node.
 */
#include "core/PoolTags.h"

namespace outgrow {
namespace {

template <class Tag>
TagGroup GroupOf(std::string_view name)
{
    // Skips the leading None, which has no template.
    return {name, EnumMembers(Tag::None).subspan(1)};
}

} // namespace

std::span<const TagGroup> TagGroup::All()
{
    // Built on the first call and kept, so callers may hold on to the span.
    static const TagGroup groups[] = {
        GroupOf<CoinsTag>("Coins"),       GroupOf<BulletsTag>("Bullets"),       GroupOf<EnemiesTag>("Enemies"),
        GroupOf<VfxTag>("Vfx"),           GroupOf<BossWeaponTag>("BossWeapon"), GroupOf<CharactersTag>("Characters"),
        GroupOf<ChrAnimsTag>("ChrAnims"), GroupOf<PropsTag>("Props"),           GroupOf<Chr2DsTag>("Chr2Ds"),
    };
    return groups;
}

PAT PAT::FromNode(const Node& node)
{
    for (const TagGroup& group : TagGroup::All()) {
        if (const auto member = std::ranges::find(group.members, node.Scalar(), &EnumMember::name);
            member != group.members.end())
            return PAT(member->value);
    }
    if (node.text != "None")
        node.Fail(fmt::format("'{}' is not a pool tag", node.text));
    return {};
}

} // namespace outgrow
