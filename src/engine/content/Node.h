#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that cannot be used. The message begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML or JSON document, and where it was written.
struct Node {
    /// A `Plain` scalar is a number, a truth value or a bare word; a `Text` was quoted.
    enum class Kind { Null, Plain, Text, List, Map };

    Kind kind = Kind::Null;
    /// The name under which a map holds this node.
    std::string key;
    std::string text;
    /// A list's elements or a map's members, in written order.
    std::vector<Node> items;
    std::string_view file;
    int line = 0;

    static Node Plain(std::string text) { return {.kind = Kind::Plain, .text = std::move(text)}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's member, or none.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);

    // These throw a ContentError when the node is of another kind. A null node is an empty list or map.
    const std::string& Scalar() const;
    const std::vector<Node>& List() const;
    const std::vector<Node>& Map() const;

    /// Throws a ContentError that points at this node.
    [[noreturn]] void Fail(std::string_view message) const;
};

/// Throws a ContentError. `file` names the source in errors.
Node ParseYaml(std::string_view text, std::string_view file);

} // namespace engine
