#pragma once

#include "engine/device/services/SavedGames.h"
#include "platform/local/ServiceLine.h"

#include <filesystem>

namespace engine {

/// Keeps each saved game in a file, NAME.save, which can be carried to another machine. Any other NAME*.save beside it,
/// such as a file-syncing tool leaves, is a conflicting copy. A commit is in conflict too, and fails, when a copy has
/// been played for longer. A copy that cannot be read, or that the game finds damaged, is renamed NAME.save.damaged-N.
class LocalSavedGames : public SavedGames {
public:
    explicit LocalSavedGames(std::filesystem::path savesFolder) : folder(std::move(savesFolder)) {}

    void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> reply) override;
    void Commit(const SavedGame& game, const std::string& payload, std::function<void(bool)> reply) override;
    void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> reply) override;
    void SetAside(const SavedGame& game, std::function<void(bool)> reply) override;

    std::filesystem::path FileOf(const std::string& name) const;

    ServiceLine line;

private:
    struct Copy;

    static std::optional<Copy> ReadCopy(const std::filesystem::path& file);
    /// Of the copies whose headers read, the one played longest. Those that do not read are set aside.
    std::optional<Copy> LongestPlayedCopy(const std::string& name, bool* hadDamagedCopy = nullptr) const;
    bool Write(const SavedGame& game, const std::string& payload) const;

    std::filesystem::path folder;
};

} // namespace engine
