/*
 * Turns JSON text into Node trees and back, and reads stored text into a field. The parser's
 * events drive a builder that keeps the unfinished lists and maps on a stack and hands each
 * finished value to the innermost one, or makes it the root. Writing walks the tree recursively
 * and uses the library only to quote strings. Malformed text and a ContentError from the field
 * come back as an empty or false result.
 */
#include "engine/content/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Builds nodes from the parser's events, keeping each number's own digits.
class NodeBuilder final : public Json::json_sax_t {
public:
    Node root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Node::Plain(value ? "true" : "false")); }
    bool number_integer(int64_t value) override { return Add(Node::Plain(std::to_string(value))); }
    bool number_unsigned(uint64_t value) override { return Add(Node::Plain(std::to_string(value))); }
    bool string(std::string& value) override { return Add({.kind = Node::Kind::Text, .text = std::move(value)}); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Node::Kind::Map); }
    bool start_array(size_t) override { return Open(Node::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Returning false ends the parse and makes sax_parse return false, so ParseJson drops the
    // half-built tree.
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    // Takes the digits rather than the double, so 0.10 stays "0.10" when it is written again.
    bool number_float(double, const std::string& digits) override
    {
        // The parser hands the digits over with the C locale's decimal mark.
        Node number = Node::Plain(digits);
        std::ranges::replace(number.text, ',', '.');
        return Add(std::move(number));
    }

    bool key(std::string& name) override
    {
        // Held until the value that follows, when Add or Open takes it.
        nextKey = std::move(name);
        return true;
    }

private:
    /// Far deeper than any record, and shallow enough for nodes to be walked recursively.
    static constexpr size_t maxDepth = 32;

    bool Add(Node node)
    {
        // Taking the name also empties it, so list elements and the root get an empty key.
        node.key = std::exchange(nextKey, {});
        (open.empty() ? root : open.back().items.emplace_back()) = std::move(node);
        return true;
    }

    bool Open(Node::Kind kind)
    {
        // The name is taken now because the members inside will set nextKey for themselves.
        open.push_back({.kind = kind, .key = std::exchange(nextKey, {})});
        // The container is already pushed, so the 32nd level is accepted and the 33rd stops the
        // parse.
        return open.size() <= maxDepth;
    }

    bool Close()
    {
        // The container leaves the stack before Add runs, so that it lands in its parent. Add
        // overwrites the key from nextKey, hence the name is put back first. For {"a":[1]}, the
        // list takes "a" when it opens, 1 is added without a key, and closing restores "a" before
        // the list joins the map.
        Node closed = std::move(open.back());
        open.pop_back();
        nextKey = closed.key;
        return Add(std::move(closed));
    }

    std::vector<Node> open;
    std::string nextKey;
};

std::string Quoted(const std::string& text)
{
    // Invalid UTF-8 is replaced rather than thrown as an exception, so a damaged string can still
    // be written.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(std::string& out, const Node& node)
{
    // A plain node's text goes out unquoted, so the result is JSON only if that text is a number,
    // true or false.
    if (!node.IsList() && !node.IsMap()) {
        out += node.IsNull() ? "null" : node.kind == Node::Kind::Text ? Quoted(node.text) : node.text;
        return;
    }
    out += node.IsMap() ? '{' : '[';
    for (const Node& item : node.items) {
        if (&item != &node.items.front())
            out += ',';
        if (node.IsMap())
            out += Quoted(item.key) + ':';
        Append(out, item);
    }
    out += node.IsMap() ? '}' : ']';
}

} // namespace

std::optional<Node> ParseJson(std::string_view text)
{
    NodeBuilder builder;
    if (!Json::sax_parse(text, &builder))
        return {};
    return std::move(builder.root);
}

std::string WriteJson(const Node& node)
{
    std::string text;
    Append(text, node);
    return text;
}

bool ReadJson(std::string_view text, const Field& field)
{
    const auto node = ParseJson(text);
    // A bare null counts as no data and leaves the field untouched.
    if (!node || node->IsNull())
        return false;
    ReadContext context;
    context.isStoredData = true;
    try {
        field.Read(*node, context);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

} // namespace engine
