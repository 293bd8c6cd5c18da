/*
 * Reads, writes and compares the game's values by path, and hashes its state. A path is looked up
 * afresh on each call, and the text that `TextOf` makes of the field is what scripts print and
 * conditions compare. The hashes run over text in a fixed sequence of sources, so the order in
 * which things are added matters as much as their content.
 */
#include "playtest/Probe.h"

#include "engine/content/Json.h"
#include "engine/scene/Probes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveTable.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TextCipher.h"

namespace playtest {
namespace {

using namespace engine;

// One table serves numbers and text, since the ordering of strings converts to a partial one. A
// "nan" is unordered, and of these only != holds for it.
const std::map<std::string, bool (*)(std::partial_ordering)> comparisons = {
    {"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
    {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq},
};

Field RequireField(std::string_view path)
{
    const std::optional<Field> field = Probes::Find(path);
    if (!field)
        Fail("there is no probe {}", path);
    return *field;
}

// A text field that happens to say "true" is of another kind, and is no flag.
bool IsFlag(const Node& node)
{
    return node.kind == Node::Kind::Plain && (node.text == "true" || node.text == "false");
}

std::string TextOf(const Field& field)
{
    const Node node = field.Write();
    if (IsFlag(node))
        return node.text == "true" ? "1" : "0";
    return node.IsScalar() ? node.text : WriteJson(node);
}

/// FNV-1a.
class Hasher {
public:
    void Add(std::string_view bytes)
    {
        // The bytes are taken as unsigned, so that those above 127 are not sign-extended before
        // the xor. The product wraps at 64 bits.
        for (const unsigned char byte : bytes)
            hash = (hash ^ byte) * 0x100000001b3;
    }

    void Add(const SaveTable& table)
    {
        for (const auto& [key, value] : table.All()) {
            const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
            Add(key);
            // A text that does not decipher is hashed as it stands.
            Add(TextCipher::Decipher(text).value_or(text));
        }
    }

    void Add(const Object& object)
    {
        // An inactive object leaves out everything below it too.
        if (!object.IsActive())
            return;
        // The position is relative to the parent, so moving a parent changes only its own entry
        // and not its children's.
        const Vec3 position = object.LocalPosition();
        Add(fmt::format("{} {} {} {}", object.name, position.x, position.y, position.z));
        for (const Object* child : object.Children())
            Add(*child);
    }

    uint64_t hash = 0xcbf29ce484222325;
};

} // namespace

std::optional<std::string> ReadProbe(std::string_view path)
{
    const std::optional<Field> field = Probes::Find(path);
    return field ? std::optional(TextOf(*field)) : std::nullopt;
}

std::string RequireProbe(std::string_view path)
{
    return TextOf(RequireField(path));
}

void WriteProbe(std::string_view path, const std::string& value)
{
    const Field field = RequireField(path);
    // The present value decides how the new one is read. A flag takes the 0 or 1 that `ReadProbe`
    // shows, a text field takes the value literally, so that "12" stays text, and the rest is
    // parsed as YAML.
    const Node old = field.Write();
    if (IsFlag(old) && (value == "0" || value == "1"))
        field.Read(Node::Plain(value == "1" ? "true" : "false"));
    else if (old.kind == Node::Kind::Text)
        field.Read({.kind = Node::Kind::Text, .text = value});
    else
        field.Read(ParseYaml(value, "the value"));
}

// Members are initialised in the order the class declares them, which must stay probe, sign,
// wanted for the words to land in the right ones.
Condition::Condition(Line& line) : probe(line.Word()), sign(line.Word()), wanted(line.Word())
{
    // Checked here, so that the lookup in `Holds` cannot miss.
    if (!comparisons.contains(sign))
        Fail("\"{}\" is not a comparison", sign);
}

bool Condition::Holds() const
{
    // A probe that does not exist yet leaves any condition unmet, != included, so `until` can wait
    // for it to appear.
    const std::optional<std::string> actual = ReadProbe(probe);
    if (!actual)
        return false;
    const auto compare = comparisons.at(sign);
    const std::optional<long double> actualNumber = NumberIn(*actual);
    const std::optional<long double> wantedNumber = NumberIn(wanted);
    // As numbers 10 is greater than 9; as text "10" would come before "9".
    if (actualNumber && wantedNumber)
        return compare(*actualNumber <=> *wantedNumber);
    // A misspelt number must not pass as "not equal".
    if (RequireField(probe).Write().kind == Node::Kind::Plain || (sign != "==" && sign != "!="))
        Fail("{} is {}, which cannot be compared with \"{}\" by {}", probe, *actual, wanted, sign);
    // Only == and != on values that are not plain get this far.
    return compare(*actual <=> wanted);
}

void Condition::FailAsUnmet(std::string_view remark) const
{
    // If the probe does not exist, `RequireProbe` throws first, with its own message.
    Fail("{} is {}{}", probe, RequireProbe(probe), remark);
}

uint64_t HashOfState()
{
    Hasher hasher;
    // The hash covers variables, objects and two save tables; `setAside` counts only in
    // `HashOfSaves`.
    hasher.Add(WriteJson(Probes::Variables().WriteMap()));
    for (const Object* root : Scene::Roots())
        hasher.Add(*root);
    hasher.Add(Storage::Tables().preferences);
    hasher.Add(Storage::Tables().strings);
    return hasher.hash;
}

uint64_t HashOfSaves()
{
    Hasher hasher;
    for (const SaveTable* table :
         {&Storage::Tables().preferences, &Storage::Tables().strings, &Storage::Tables().setAside}) {
        for (const auto& [key, value] : table->All()) {
            hasher.Add(key);
            hasher.Add(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
        }
        // Marks where a table ends, so that an entry moved from the end of one table to the start
        // of the next changes the hash.
        hasher.Add("\n");
    }
    return hasher.hash;
}

} // namespace playtest
