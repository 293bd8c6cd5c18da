/*
 * Builds a Node tree from libyaml's event stream and implements the checked access to nodes. The
 * reader holds one event at a time: each read method starts on the event that opens its value and
 * returns on the one that ends it, so the caller advances between values. Anchored values are
 * stored as they finish, and an alias yields a copy. Errors are thrown as a ContentError with file
 * and line.
 */
#include "engine/content/Node.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

/// Nodes only view their file's name, so each name is kept for good.
std::string_view KeptName(std::string_view file)
{
    // A set's elements do not move, so earlier views stay valid as names are added, and a repeated
    // name reuses its entry.
    static std::set<std::string> names;
    return *names.emplace(file).first;
}

class YamlReader {
public:
    YamlReader(std::string_view text, std::string_view fileName) : file(KeptName(fileName))
    {
        yaml_parser_initialize(&parser);
        // The parser reads the text in place, so it must outlive the reader. An empty view may
        // hold a null pointer, which libyaml does not accept.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }

    YamlReader(const YamlReader&) = delete;

    ~YamlReader()
    {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Node ReadDocument()
    {
        // The events come in a fixed order: stream start, document start, the root value, document
        // end, stream end. A stream that ends at once is an empty file and reads as a null node.
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return {.file = file, .line = 1};
        Advance();
        Node root = ReadValue();
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            Here().Fail("a file holds one document");
        return root;
    }

private:
    yaml_event_type_t Advance()
    {
        // Frees the strings of the previous event, so pointers into it end here. Deleting also
        // zeroes the event, which makes it harmless on the first call and again in the destructor.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event))
            throw ContentError(fmt::format("{}:{}: {}", file, parser.problem_mark.line + 1, parser.problem));
        return event.type;
    }

    // libyaml counts lines from 0.
    Node Here() const { return {.file = file, .line = static_cast<int>(event.start_mark.line) + 1}; }

    Node ReadValue()
    {
        switch (event.type) {
        case YAML_SEQUENCE_START_EVENT: return Anchored(event.data.sequence_start.anchor, &YamlReader::ReadList);
        case YAML_MAPPING_START_EVENT: return Anchored(event.data.mapping_start.anchor, &YamlReader::ReadMap);
        case YAML_ALIAS_EVENT: return ReadAlias();
        default: return Anchored(event.data.scalar.anchor, &YamlReader::ReadScalar);
        }
    }

    Node Anchored(const yaml_char_t* anchor, Node (YamlReader::*read)())
    {
        if (!anchor)
            return (this->*read)();
        // Copied because reading a list or map advances past the event that owns the anchor.
        const std::string name = reinterpret_cast<const char*>(anchor);
        // The value is read before the entry is made, so an alias inside its own anchored value
        // does not find that value. A later anchor of the same name replaces the earlier one.
        return anchors[name] = (this->*read)();
    }

    Node ReadAlias()
    {
        const auto found = anchors.find(reinterpret_cast<const char*>(event.data.alias.anchor));
        if (found == anchors.end())
            Here().Fail("unknown anchor");
        return found->second;
    }

    Node ReadScalar()
    {
        Node node = Here();
        node.text.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        // Quoting decides the kind: ~ is null, but "~" is text. Block scalars count as text too.
        if (event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE)
            node.kind = Node::Kind::Text;
        else if (!node.text.empty() && node.text != "~" && node.text != "null")
            node.kind = Node::Kind::Plain;
        return node;
    }

    Node ReadList()
    {
        Node list = Here();
        list.kind = Node::Kind::List;
        while (Advance() != YAML_SEQUENCE_END_EVENT)
            list.items.push_back(ReadValue());
        return list;
    }

    Node ReadMap()
    {
        Node map = Here();
        map.kind = Node::Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Node key = ReadValue();
            // Scalar also rejects a list, a map or null as a key.
            if (map.Find(key.Scalar()))
                key.Fail(fmt::format("'{}' is given twice", key.text));
            Advance();
            Node value = ReadValue();
            value.key = key.text;
            value.line = key.line;
            map.items.push_back(std::move(value));
        }
        return map;
    }

    std::string_view file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Node> anchors;
};

} // namespace

const Node* Node::Find(std::string_view name) const
{
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name)
{
    // Casting const away is valid because this overload runs on a node that is not const.
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const std::string& Node::Scalar() const
{
    if (!IsScalar())
        Fail("expected a single value");
    return text;
}

const std::vector<Node>& Node::List() const
{
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::Map() const
{
    if (!IsMap() && !IsNull())
        Fail("expected a map");
    return items;
}

void Node::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

Node ParseYaml(std::string_view text, std::string_view file)
{
    return YamlReader(text, file).ReadDocument();
}

} // namespace engine
