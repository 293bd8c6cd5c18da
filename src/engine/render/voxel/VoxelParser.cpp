/*
 * Runs a model's text statement by statement and gathers the voxels in a sculpture. The first word
 * of a statement picks a method, which reads its arguments from the same statement in order and
 * may change the palette, brush, mirror or current part for the statements that follow. Voxels
 * reach the grids through Put, which applies that state. A used file runs in the same parser and
 * shares its state, while a stamped one gets a parser of its own and hands over just its voxels.
 */
#include "engine/render/voxel/VoxelParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

// Counts the files entered below the first one, through use or stamp alike. It is how a file that
// contains itself is caught: the ninth level fails, whatever the names are.
constexpr int deepestNesting = 8;

VoxelMotion ReadMotion(VoxelStatement& statement)
{
    using Kind = VoxelMotion::Kind;
    static const std::map<std::string, Kind> kinds{
        {"swing", Kind::Swing}, {"spin", Kind::Spin}, {"slide", Kind::Slide}, {"pulse", Kind::Pulse}};
    constexpr float fullTurn = 360;

    if (statement.AtEnd())
        return {};
    const std::string word = statement.Word();
    if (!kinds.contains(word))
        statement.Fail(fmt::format("unknown motion '{}'", word));

    VoxelMotion motion{kinds.at(word), statement.Axis()};
    // A spin has no amount in the text, so its next number is already the speed.
    motion.amount = motion.kind == Kind::Spin ? fullTurn : statement.Number();
    motion.cyclesPerSecond = statement.Number();
    motion.phase = statement.AtEnd() ? 0 : statement.Number();
    return motion;
}

// A mirror across x keeps a turn about x but reverses one about y or z, so a swing of 30 about z
// becomes -30. Of the slides, just the one along x reverses. A pulse looks the same from both
// sides.
VoxelMotion MirroredAcrossX(VoxelMotion motion)
{
    using Kind = VoxelMotion::Kind;
    const bool turns = motion.kind == Kind::Swing || motion.kind == Kind::Spin;
    if (turns ? motion.axis != 0 : motion.kind == Kind::Slide && motion.axis == 0)
        motion.amount = -motion.amount;
    return motion;
}

} // namespace

VoxelSculpture VoxelParser::Parse(const std::string& name, const VoxelModel::Reader& read)
{
    const std::optional<std::string> text = read(name);
    if (!text)
        throw std::runtime_error(fmt::format("there is no model '{}'", name));
    VoxelParser parser(read, 0);
    parser.RunText(name, *text);
    return std::move(parser.sculpture);
}

void VoxelParser::RunText(const std::string& name, const std::string& text)
{
    for (VoxelStatement& statement : VoxelStatement::Split(name + VoxelModel::extension, text)) {
        Run(statement);
        statement.Finish();
    }
}

void VoxelParser::RunFileNamedBy(VoxelStatement& statement)
{
    const std::string name = statement.Word();
    const std::optional<std::string> text = read(name);
    if (!text)
        statement.Fail(fmt::format("there is no model '{}'", name));
    if (++nesting > deepestNesting)
        statement.Fail(fmt::format("'{}' contains itself", name));
    RunText(name, *text);
    // Files used one after another don't add up; only those inside each other do.
    --nesting;
}

void VoxelParser::Run(VoxelStatement& statement)
{
    static const std::map<std::string, void (VoxelParser::*)(VoxelStatement&)> commands{
        {"size", &VoxelParser::Size},          {"voxel", &VoxelParser::VoxelSize},   {"origin", &VoxelParser::Origin},
        {"flat", &VoxelParser::Flat},          {"color", &VoxelParser::Color},       {"glow", &VoxelParser::Glow},
        {"use", &VoxelParser::RunFileNamedBy}, {"mirror", &VoxelParser::Mirror},     {"part", &VoxelParser::Part},
        {"pair", &VoxelParser::Pair},          {"paint", &VoxelParser::Paint},       {"repeat", &VoxelParser::Repeat},
        {"stamp", &VoxelParser::Stamp},        {"speckle", &VoxelParser::Speckle},   {"box", &VoxelParser::Box},
        {"ball", &VoxelParser::Ball},          {"cylinder", &VoxelParser::Cylinder}, {"cone", &VoxelParser::Cone},
        {"ring", &VoxelParser::Ring},          {"line", &VoxelParser::Line},         {"top", &VoxelParser::Top},
        {"front", &VoxelParser::Front},        {"side", &VoxelParser::Side},         {"lathe", &VoxelParser::Lathe},
        {"terrain", &VoxelParser::Terrain}};

    const std::string word = statement.Word();
    const auto command = commands.find(word);
    if (command == commands.end())
        statement.Fail(fmt::format("unknown command '{}'", word));
    (this->*command->second)(statement);
}

void VoxelParser::DefineColors(VoxelStatement& statement, Voxel::Kind kind)
{
    do {
        const auto [letter, hex] = statement.Assignment();
        std::uint32_t rgb = 0;
        const char* const end = hex.data() + hex.size();
        // The length is checked too, because from_chars is content with fewer digits. The end
        // pointer catches a letter such as g in the middle.
        if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end)
            statement.Fail(fmt::format("expected six hex digits, found '{}'", hex));
        // The conversion to bytes keeps the low eight bits: ff8040 shifted by 8 is ff80, which
        // leaves 80 for green.
        palette[letter] = {glm::u8vec3(rgb >> 16, rgb >> 8, rgb), kind};
    } while (!statement.AtEnd());
}

void VoxelParser::Mirror(VoxelStatement& statement)
{
    // A new statement replaces the axes of the one before and doesn't add to them.
    mirror = glm::bvec3(false);
    if (statement.Accept("off"))
        return;
    do
        mirror[statement.Axis()] = true;
    while (!statement.AtEnd());
}

void VoxelParser::Part(VoxelStatement& statement)
{
    const std::string name = statement.Word();
    currentPart = std::ranges::find(sculpture.parts, name, &VoxelSculpture::Part::name) - sculpture.parts.begin();
    isPair = false;
    // A known name just makes that part current again, and its pivot and motion stay as they are.
    // For a new one, the braces guarantee that the point is read before the motion.
    if (currentPart == sculpture.parts.size())
        sculpture.parts.push_back({name, statement.Point(), ReadMotion(statement), {}});
}

// Adds two neighbouring parts and makes the right one current. Put relies on the left one being
// next in the list. A pivot of (3, 1, 0) gives the left part (-3, 1, 0).
void VoxelParser::Pair(VoxelStatement& statement)
{
    const std::string name = statement.Word();
    const glm::vec3 pivot = statement.Point();
    const VoxelMotion motion = ReadMotion(statement);
    currentPart = sculpture.parts.size();
    isPair = true;
    sculpture.parts.push_back({name + "Right", pivot, motion, {}});
    sculpture.parts.push_back({name + "Left", pivot * glm::vec3(-1, 1, 1), MirroredAcrossX(motion), {}});
}

void VoxelParser::Paint(VoxelStatement& statement)
{
    // The whole brush is kept, so a paint inside a repeat goes back to the repeat's offset.
    const Brush before = brush;
    brush.onlyRecolors = true;
    Run(statement);
    brush = before;
}

void VoxelParser::Repeat(VoxelStatement& statement)
{
    const int count = statement.Integer();
    const glm::ivec3 step = statement.Cell();
    const Brush before = brush;
    const VoxelStatement command = statement;
    for (int i = 0; i < count; ++i) {
        // Run uses up the words of the statement, so each round starts from a copy taken just
        // after the step.
        statement = command;
        // Starting from the outer offset lets repeats nest: one step of (4, 0, 0) outside and two
        // of (0, 1, 0) inside give (4, 2, 0).
        brush.offset = before.offset + step * i;
        Run(statement);
    }
    brush = before;
}

// Draws another model into the current part. Its parts are merged there, and their pivots and
// motions are dropped. The other parser starts at this one's nesting, so a model that stamps
// itself still meets the limit.
void VoxelParser::Stamp(VoxelStatement& statement)
{
    VoxelParser other(read, nesting);
    other.RunFileNamedBy(statement);
    const glm::ivec3 place = statement.Cell();
    // The mask wraps turns into 0..3, negative ones too: 5 becomes 1 and -1 becomes 3.
    const int quarterTurns = statement.Accept("turn") ? statement.Integer() & 3 : 0;
    std::vector<std::pair<Voxel, Voxel>> swaps;
    while (!statement.AtEnd()) {
        const auto [theirs, ours] = statement.Assignment();
        // The left letter is looked up in the stamped model's palette, the right one in ours.
        swaps.emplace_back(other.ColorOf(statement, theirs), ColorOf(statement, ours[0]));
    }

    for (const VoxelSculpture::Part& part : other.sculpture.parts)
        part.grid.ForEachSolid([&](glm::ivec3 cell, Voxel voxel) {
            // Turns about the y axis through the stamped model's cell 0, before the place is
            // added: (1, 0, 0) goes to (0, 0, -1), then to (-1, 0, 0).
            for (int i = 0; i < quarterTurns; ++i)
                cell = {cell.z, cell.y, -cell.x};
            // Compares voxels and not letters, so letters that stand for equal voxels are swapped
            // together. The first swap that matches wins.
            const auto swap = std::ranges::find(swaps, voxel, &std::pair<Voxel, Voxel>::first);
            Put(place + cell, swap == swaps.end() ? voxel : swap->second);
        });
}

void VoxelParser::Speckle(VoxelStatement& statement)
{
    const Voxel speck = ReadColor(statement);
    const Voxel ground = ReadColor(statement);
    const float share = statement.PositiveNumber();
    const float grain = statement.AtEnd() ? 1 : std::max(1.0f, statement.Number());
    const std::uint32_t salt = speck.color.r << 16 | speck.color.g << 8 | speck.color.b;
    // A copy, because Put changes the grid while its cells are being visited.
    const VoxelGrid before = sculpture.parts[currentPart].grid;
    before.ForEachSolid([&](glm::ivec3 cell, Voxel voxel) {
        // Cells in one block of grain size share their noise. With a grain of 2, cells 0 and 1
        // fall into block 0 and cell -1 into block -1; without floor, -1 would join block 0 once
        // truncated. The offset is taken off because Put adds it again.
        if (voxel == ground && CellNoise(glm::floor(glm::vec3(cell) / grain), salt) < share)
            Put(cell - brush.offset, speck);
    });
}

Voxel VoxelParser::ColorOf(const VoxelStatement& statement, char letter) const
{
    const auto entry = palette.find(letter);
    // Fail must not return, since the entry is used right after it.
    if (entry == palette.end())
        statement.Fail(fmt::format("the palette has no colour '{}'", letter));
    return entry->second;
}

Voxel VoxelParser::ReadColor(VoxelStatement& statement) const
{
    const std::string word = statement.Word();
    if (word.size() != 1)
        statement.Fail(fmt::format("expected a colour's letter, found '{}'", word));
    return ColorOf(statement, word[0]);
}

void VoxelParser::Put(glm::ivec3 cell, Voxel voxel)
{
    // Comes before the mirroring, so that images move the opposite way: cell 1 with an offset of 4
    // lands on 5 and -5.
    cell += brush.offset;
    // In a pair the image across x goes to the next part, and it does so with the x mirror off as
    // well. Otherwise both halves share one grid.
    for (int x = 0; x <= (mirror.x || isPair); ++x) {
        VoxelGrid& grid = sculpture.parts[currentPart + (isPair ? x : 0)].grid;
        for (int y = 0; y <= mirror.y; ++y)
            for (int z = 0; z <= mirror.z; ++z) {
                const glm::ivec3 image(x ? -cell.x : cell.x, y ? -cell.y : cell.y, z ? -cell.z : cell.z);
                // Recolouring tests the image's own cell, so it doesn't add voxels where one side
                // has none.
                if (!brush.onlyRecolors || grid.At(image).IsSolid())
                    grid.Set(image, voxel);
            }
    }
}

} // namespace engine
