/*
 * Stores a saved game as one line of JSON with the payload after it, and chooses between copies of
 * the same name by the time played. The requests go through the service line and look at the
 * folder afresh when they run, so a copy that arrived in the meantime counts. Looking is not
 * without effect: LongestPlayedCopy renames the copies it cannot read. Writing goes through a
 * draft, which is flushed and then renamed over the old file.
 */
#include "platform/local/LocalSavedGames.h"

#include "engine/content/Json.h"
#include "engine/text/Words.h"
#include "platform/local/Notice.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

constexpr auto extension = ".save";
// 64 MiB. A larger file is not read at all, and is set aside like a damaged one.
constexpr uintmax_t maxFileSize = 64 << 20;
/// Far longer than anyone plays: a header that claims more, or less than nothing, is damaged.
constexpr int64_t maxPlayedTicks = int64_t{1000} * 365 * TimeSpan::ticksPerDay;

/// A file's first line. The payload follows it.
struct Header {
    int64_t playedTicks = 0;
    // A UTC time as packed text. If it does not parse, the whole copy counts as unreadable.
    std::string modifiedAt;
    std::string description;

    FIELDS(playedTicks, modifiedAt, description)
};

// A folder can be opened for reading and flushed like a file, so ReplaceFile uses this for both.
bool FlushToDisk(const std::filesystem::path& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool isFlushed = fsync(descriptor) == 0;
    close(descriptor);
    return isFlushed;
}

/// Whenever the power fails, the file holds either all of the old bytes or all of the new.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    // The draft lies beside the file, so that the rename stays within one file system. Its
    // extension is ".new", so a draft left behind is never taken for a copy.
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing hands the last buffered bytes to the system and shows whether that failed, so it
    // comes before the check and the flush.
    stream.close();
    if (!stream || !FlushToDisk(draft))
        return false;
    std::error_code error;
    std::filesystem::rename(draft, file, error);
    // The new name is an entry in the folder, which needs a flush of its own to outlast a power
    // failure.
    return !error && FlushToDisk(file.parent_path());
}

/// Keeps a file that cannot be used under a name that no copy and no earlier such file has.
bool SetFileAside(const std::filesystem::path& file)
{
    std::error_code error;
    std::string name;
    // The empty name lets the first pass through. If ".damaged-1" is taken, the file becomes
    // ".damaged-2". With such an extension, later searches pass it over.
    for (int number = 1; name.empty() || std::filesystem::exists(name, error); ++number)
        name = file.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(file, name, error);
    return !error;
}

} // namespace

// One file as it was read. The game's name stays empty, because ReadCopy knows only the file; Open
// fills it in.
struct LocalSavedGames::Copy {
    SavedGame game;
    std::string payload;
    std::filesystem::path file;
};

void LocalSavedGames::Open(const std::string& name, std::function<void(std::optional<SavedGame>)> reply)
{
    line.Send([this, name, reply](bool isThrough) {
        if (!isThrough)
            return reply({});
        bool hadDamagedCopy = false;
        // Having no copy is not a failure: the caller gets a default game under this name, while a
        // request that did not get through gives no game.
        SavedGame game = LongestPlayedCopy(name, &hadDamagedCopy).value_or(Copy{}).game;
        game.name = name;
        game.hadDamagedCopy = hadDamagedCopy;
        reply(game);
    });
}

void LocalSavedGames::Commit(const SavedGame& game, const std::string& payload, std::function<void(bool)> reply)
{
    line.Send([this, game, payload, reply](bool isThrough) {
        const bool isWritten = isThrough && Write(game, payload);
        // Where a phone would name its account, this says where the copy is, so that it can be carried elsewhere.
        if (isWritten)
            ShowNotice(Words::Get("lcl_BackupNote") + "\n" + FileOf(game.name).string());
        reply(isWritten);
    });
}

void LocalSavedGames::Read(const SavedGame& game, std::function<void(std::optional<std::string>)> reply)
{
    line.Send([this, name = game.name, reply](bool isThrough) {
        // Here too, no copy means an empty payload, and a failed request means no value.
        if (isThrough)
            reply(LongestPlayedCopy(name).value_or(Copy{}).payload);
        else
            reply({});
    });
}

void LocalSavedGames::SetAside(const SavedGame& game, std::function<void(bool)> reply)
{
    line.Send([this, name = game.name, reply](bool isThrough) {
        // Looks for the longest played copy again, the one that Read would hand out now. Once it
        // is renamed, the next longest takes its place.
        const std::optional<Copy> copy = isThrough ? LongestPlayedCopy(name) : std::nullopt;
        reply(copy && SetFileAside(copy->file));
    });
}

std::filesystem::path LocalSavedGames::FileOf(const std::string& name) const
{
    return folder / (name + extension);
}

std::optional<LocalSavedGames::Copy> LocalSavedGames::ReadCopy(const std::filesystem::path& file)
{
    std::error_code error;
    if (std::filesystem::file_size(file, error) > maxFileSize || error)
        return {};

    std::ifstream stream(file, std::ios::binary);
    std::string firstLine;
    std::getline(stream, firstLine);
    const std::optional<Header> header = FromJson<Header>(firstLine);
    const std::optional<DateTime> modifiedAt = header ? DateTime::FromPackedText(header->modifiedAt) : std::nullopt;
    // modifiedAt is empty whenever the header is, so testing it first guards the uses of the
    // header after it.
    if (!modifiedAt || header->playedTicks < 0 || header->playedTicks > maxPlayedTicks)
        return {};
    // getline has taken the line break, so the payload is the rest of the stream, byte for byte,
    // with any line breaks of its own.
    return Copy{{"", *modifiedAt, TimeSpan::FromTicks(header->playedTicks), header->description},
                {std::istreambuf_iterator<char>(stream), {}},
                file};
}

std::optional<LocalSavedGames::Copy> LocalSavedGames::LongestPlayedCopy(const std::string& name,
                                                                        bool* hadDamagedCopy) const
{
    std::optional<Copy> longest;
    std::vector<std::filesystem::path> damaged;
    std::error_code error;
    // The game's own file comes first, and only a longer time replaces the choice, so it wins a
    // tie. If the folder cannot be listed, it is the only candidate.
    std::vector<std::filesystem::path> files{FileOf(name)};
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& file = entry.path();
        if (file != FileOf(name) && file.extension() == extension && file.filename().string().starts_with(name))
            files.push_back(file);
    }
    for (const std::filesystem::path& file : files) {
        std::optional<Copy> copy = ReadCopy(file);
        // A file that does not exist is simply no copy; only one that exists and cannot be read is
        // damaged.
        if (!copy && std::filesystem::exists(file, error))
            damaged.push_back(file);
        else if (copy && (!longest || copy->game.playedTime > longest->game.playedTime))
            longest = std::move(copy);
    }
    // What cannot be read here may still be worth something to its owner.
    for (const std::filesystem::path& file : damaged) {
        // The caller hears of damage only if a file was really renamed.
        if (SetFileAside(file) && hadDamagedCopy)
            *hadDamagedCopy = true;
    }
    return longest;
}

bool LocalSavedGames::Write(const SavedGame& game, const std::string& payload) const
{
    // Only a longer played copy stands in the way: one of 90 minutes refuses a commit of 80, but
    // lets another of 90 replace the file.
    if (const auto longest = LongestPlayedCopy(game.name); longest && longest->game.playedTime > game.playedTime)
        return false;

    const std::filesystem::path file = FileOf(game.name);
    std::error_code ignored;
    // A failure here needs no check, because the draft then cannot be written and ReplaceFile
    // returns false.
    std::filesystem::create_directories(folder, ignored);

    const Header header{game.playedTime.Ticks(), DateTime::UtcNow().ToPackedText(), game.description};
    // The header must stay on a single line, since ReadCopy takes everything after the first line
    // break as payload.
    return ReplaceFile(file, ToJson(header) + "\n" + payload);
}

} // namespace engine
