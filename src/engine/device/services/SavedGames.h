#pragma once

#include "engine/device/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// What is known of a saved game without reading it. One that was never committed has only its name.
struct SavedGame {
    std::string name;
    DateTime modifiedAt{};
    TimeSpan playedTime{};
    std::string description{};
    /// A copy that could not be read at all was found, and has been set aside.
    bool hadDamagedCopy = false;
};

/// Backups kept with the player's account, apart from the game's own data. A failure replies with no value.
class SavedGames {
public:
    virtual ~SavedGames() = default;

    /// Of conflicting copies, the one played longest wins.
    virtual void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> reply) = 0;
    /// Replaces the payload, and takes the played time and the description from `game`.
    virtual void Commit(const SavedGame& game, const std::string& payload,
                        std::function<void(bool isSuccess)> reply) = 0;
    virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string> payload)> reply) = 0;
    /// Moves the copy that `Read` gives out of the way, under a name of its own, for a payload that the game cannot
    /// use. It is kept, and the next commit starts afresh.
    virtual void SetAside(const SavedGame& game, std::function<void(bool isSuccess)> reply) = 0;
};

} // namespace engine
