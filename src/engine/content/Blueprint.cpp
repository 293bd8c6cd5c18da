/*
 * Turns a YAML template into a tree of blueprints by laying each template over the one it extends.
 * `ExpandFile` fills in the parameters and hands the document to `Expand`, which builds the base
 * first, through `ExpandFile` again, and then has `Apply` merge settings and children on top.
 * `ApplyChild` leads back into the same functions for each child. `Load` runs all this on the
 * caller's thread, or takes the result that `ReadAhead` started on another.
 */
#include "engine/content/Blueprint.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <optional>

namespace engine {
namespace {

// `depth` rises by one with each `extends` followed, through children too, so a template that
// extends itself ends in a ContentError and not in endless recursion.
constexpr int deepestExtension = 32;

Blueprint Expand(const Node& source, int depth);

bool IsRemoval(const Node& node)
{
    return node.kind == Node::Kind::Plain && node.text == "remove";
}

/// Maps merge member by member, and an empty value leaves a map as it is; anything else replaces what was there.
void Merge(Node& map, const Node& member)
{
    // With `{mass: 1, size: 2}` in place, merging `{mass: 3}` gives `{mass: 3, size: 2}`. Removing
    // an absent key does nothing.
    Node* existing = map.Find(member.key);
    if (IsRemoval(member)) {
        std::erase_if(map.items, [&](const Node& item) { return item.key == member.key; });
    } else if (!existing) {
        map.items.push_back(member);
    } else if (existing->IsMap() && (member.IsMap() || member.IsNull())) {
        for (const Node& inner : member.items)
            Merge(*existing, inner);
    } else {
        *existing = member;
    }
}

/// `$name` alone stands for a value of any kind; inside a longer text, for a single value.
void Substitute(Node& node, const Node& parameters)
{
    for (Node& item : node.items)
        Substitute(item, parameters);
    for (size_t sign = node.text.find('$'); sign != node.text.npos; sign = node.text.find('$', sign + 1)) {
        size_t end = sign + 1;
        while (end < node.text.size() && std::isalnum(static_cast<unsigned char>(node.text[end])))
            ++end;
        const Node* value = parameters.Find(std::string_view(node.text).substr(sign + 1, end - sign - 1));
        // With `n` as 3, `$n` becomes a copy of the whole value, while `box$n` has its sign at 3
        // and its end at 5 and becomes `box3`. A null value replaces even a longer text. The node
        // keeps its own key, as the copy would bring the parameter's.
        if (value && (end - sign == node.text.size() || value->IsNull())) {
            std::string key = std::move(node.key);
            node = *value;
            node.key = std::move(key);
            return;
        }
        if (value)
            node.text.replace(sign, end - sign, value->Scalar());
    }
}

Blueprint ExpandFile(std::string_view path, const Node* arguments, int depth)
{
    Node document = Resources::Yaml(path);
    const Node* declared = document.Find("params");
    // A copy, because `Substitute` also rewrites the `params` inside the document while it reads
    // from here.
    Node parameters = declared ? *declared : Node{};
    for (const Node& argument : arguments ? arguments->Map() : std::vector<Node>()) {
        Node* parameter = parameters.Find(argument.key);
        if (!parameter)
            argument.Fail(fmt::format("{} has no parameter '{}'", path, argument.key));
        *parameter = argument;
    }
    if (declared)
        Substitute(document, parameters);

    Blueprint blueprint = Expand(document, depth);
    // Replaces the name that came from the base: `props/Crate` gives `Crate`. Without a slash,
    // `npos + 1` is 0 and the whole path is the name.
    blueprint.name = path.substr(path.rfind('/') + 1);
    blueprint.files.push_back(document.file);
    return blueprint;
}

Blueprint* FindChild(Blueprint& parent, std::string_view name)
{
    const auto found = std::ranges::find(parent.children, name, &Blueprint::name);
    return found == parent.children.end() ? nullptr : &*found;
}

void Apply(Blueprint& blueprint, const Node& source, int depth);

/// A name that is already there changes that child, and "Body/Label" reaches further down.
void ApplyChild(Blueprint& parent, std::string_view path, const Node& source, int depth)
{
    const size_t slash = path.find('/');
    Blueprint* child = FindChild(parent, path.substr(0, slash));
    if (!child && (slash != path.npos || IsRemoval(source)))
        source.Fail(fmt::format("there is no child '{}'", path.substr(0, slash)));

    if (slash != path.npos) {
        ApplyChild(*child, path.substr(slash + 1), source, depth);
    } else if (IsRemoval(source)) {
        std::erase_if(parent.children, [&](const Blueprint& other) { return other.name == path; });
    } else if (child && !source.Find("extends")) {
        Apply(*child, source, depth);
    } else {
        // Built in full before it takes its place: if `Expand` throws, the parent keeps its old
        // child, or gains none.
        Blueprint fresh = Expand(source, depth);
        fresh.name = path;
        (child ? *child : parent.children.emplace_back()) = std::move(fresh);
    }
}

void Apply(Blueprint& blueprint, const Node& source, int depth)
{
    for (const Node& member : source.Map()) {
        if (member.key == "with" && !source.Find("extends"))
            member.Fail("'with' needs an 'extends' beside it");
        if (member.key != "children" && member.key != "extends" && member.key != "with" && member.key != "params")
            Merge(blueprint.settings, member);
    }
    const Node* children = source.Find("children");
    if (!children)
        return;
    // A child that fails is logged and its siblings are still read. What it changed before the
    // error stays.
    for (const Node& child : children->Map()) {
        try {
            ApplyChild(blueprint, child.key, child, depth);
        } catch (const ContentError& error) {
            Log::Fault(error.what());
        }
    }
}

Blueprint Expand(const Node& source, int depth)
{
    Blueprint blueprint;
    if (const Node* base = source.Find("extends"); base && !base->IsNull()) {
        if (depth > deepestExtension)
            base->Fail("templates extend one another in a circle");
        if (!Resources::Exists(base->Scalar() + ".yaml"))
            base->Fail(fmt::format("there is no template '{}'", base->text));
        blueprint = ExpandFile(base->text, source.Find("with"), depth + 1);
    }
    Apply(blueprint, source, depth);
    return blueprint;
}

struct ReadingAhead {
    std::string path;
    std::future<Blueprint> blueprint;
};

// Holds one reading at most. The future comes from `std::async`, so destroying it blocks until the
// thread is done.
std::optional<ReadingAhead> readingAhead;

} // namespace

Blueprint Blueprint::Load(std::string_view path)
{
    if (readingAhead && readingAhead->path == path) {
        // Moved out before the reset, which would otherwise wait for the result and drop it. `get`
        // rethrows here a ContentError from the thread.
        std::future<Blueprint> blueprint = std::move(readingAhead->blueprint);
        readingAhead.reset();
        return blueprint.get();
    }
    return ExpandFile(path, nullptr, 0);
}

void Blueprint::ForgetReadingAhead()
{
    readingAhead.reset();
}

void Blueprint::ReadAhead(std::string path)
{
    // A reading that nobody took is waited for, as the thread still reads the files.
    ForgetReadingAhead();
    std::future<Blueprint> blueprint = std::async(std::launch::async, [path] { return ExpandFile(path, nullptr, 0); });
    readingAhead = ReadingAhead{std::move(path), std::move(blueprint)};
}

} // namespace engine
