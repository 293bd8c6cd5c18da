/*
 * Adds a row for each score and works out the ranks while reading, so no rank is ever stored.
 * Requests wait in the service line, whereas Add can also be called directly. Both reading and
 * writing go through Transact, which opens the file, sees to the tables, and commits the work as a
 * whole or reports false.
 */
#include "platform/local/LocalScoreBoards.h"

#include "engine/base/Log.h"
#include "engine/device/AppSettings.h"
#include "engine/storage/Sqlite.h"

#include <set>

namespace engine {
namespace {

using namespace sqlite;

constexpr int daysPerWeek = 7;

constexpr auto schema = R"(
    CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, name TEXT);
    CREATE TABLE IF NOT EXISTS scores (board TEXT, profile TEXT, value INTEGER, date INTEGER);
    CREATE INDEX IF NOT EXISTS scores_by_date ON scores (board, date))";

// With the best first, the first row met for a profile is its best. ReadPage depends on this
// order.
constexpr auto bestScoresFirst = R"(
    SELECT profile, value FROM scores WHERE board = ? AND date >= ? ORDER BY value DESC, date, rowid)";

/// A week is today and the six days before it.
DateTime StartOf(TimeScope scope)
{
    if (scope == TimeScope::AllTime)
        return {};
    // Text that is not a number gives 0, which ends the day at midnight UTC.
    const int endHour = std::atoi(AppSettings::Get("boardDayEndHour").c_str());
    // With an end hour of 4, 03:00 on the 10th goes back to 23:00 on the 9th, so the day began on
    // the 9th at 04:00. At 05:00 it began on the 10th at 04:00.
    const DateTime today = DateTime::UtcNow().AddHours(-endHour).Date().AddHours(endHour);
    return scope == TimeScope::Today ? today : today.AddDays(1 - daysPerWeek);
}

} // namespace

void LocalScoreBoards::Report(const std::string& boardId, int64_t score, std::function<void(bool)> reply)
{
    // The date is taken when the score is reported, so a request held up in the line does not move
    // it to another day.
    line.Send([this, boardId, score, reply, date = DateTime::UtcNow()](bool isThrough) {
        reply(isThrough && account.IsSignedIn() && Add(boardId, account.Player(), score, date));
    });
}

void LocalScoreBoards::LoadScores(const ScoreQuery& query, std::function<void(ScorePage)> reply)
{
    line.Send([this, query, reply](bool isThrough) { reply(isThrough ? ReadPage(query) : ScorePage{}); });
}

void LocalScoreBoards::LoadProfiles(const std::vector<std::string>& userIds,
                                    std::function<void(std::vector<PlayerProfile>)> reply)
{
    line.Send([this, userIds, reply](bool isThrough) {
        std::vector<PlayerProfile> profiles;
        const auto read = [&](sqlite3* database) {
            for (const std::string& id : userIds) {
                Statement name(database, "SELECT name FROM profiles WHERE id = ?");
                name.BindAll(id);
                // Unknown ids are left out, so the reply can be shorter than the list asked for.
                if (name.NextRow())
                    profiles.push_back({id, name.Text(0)});
            }
        };
        if (isThrough)
            Transact(read);
        reply(profiles);
    });
}

bool LocalScoreBoards::Add(const std::string& boardId, const PlayerProfile& player, int64_t score, DateTime date)
{
    return Transact([&](sqlite3* database) {
        // The id is the primary key, so a profile keeps one row, with its latest name, however
        // many scores it has.
        Statement(database, "REPLACE INTO profiles VALUES (?, ?)").Run(player.id, player.name);
        Statement(database, "INSERT INTO scores VALUES (?, ?, ?, ?)").Run(boardId, player.id, score, date.Ticks());
    });
}

ScorePage LocalScoreBoards::ReadPage(const ScoreQuery& query)
{
    const std::string playerId = account.Player().id;
    ScorePage page;
    const bool isRead = Transact([&](sqlite3* database) {
        Statement rows(database, bestScoresFirst);
        rows.BindAll(query.boardId, StartOf(query.timeScope).Ticks());
        for (std::set<std::string> ranked; rows.NextRow();) {
            const std::string userId = rows.Text(0);
            // Other profiles are passed over before they enter the set, so among friends they take
            // up no rank. A failed insert means that this profile's best has been seen.
            if ((query.userScope == UserScope::FriendsOnly && userId != playerId) || !ranked.insert(userId).second)
                continue;
            // Rows of A 90, B 80, A 70 and C 60 rank A first, B second and C third. From rank 2
            // with a count of 1, the page holds only B.
            const ScoreEntry entry{userId, static_cast<int>(ranked.size()), rows.Integer(1)};
            if (entry.rank >= query.firstRank && std::ssize(page.entries) < query.count)
                page.entries.push_back(entry);
            // The loop goes on after the page is full, so the player's entry is found at any rank.
            if (userId == playerId)
                page.playerEntry = entry;
        }
    });
    // A failure midway may leave some entries behind, so the page is dropped whole.
    return isRead ? page : ScorePage{};
}

bool LocalScoreBoards::Transact(const std::function<void(sqlite3*)>& work)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    try {
        sqlite3* database = nullptr;
        const int opened = sqlite3_open(path.c_str(), &database);
        // SQLite can give a handle even when opening fails, so it gets its owner before Check.
        // Closing also rolls back a transaction that was not committed.
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(database, sqlite3_close);
        Check(opened);
        Execute(database, "BEGIN");
        Execute(database, schema);
        work(database);
        Execute(database, "COMMIT");
        return true;
    } catch (const Failure& failure) {
        Log::Warning(fmt::format("{}: {}", path.string(), sqlite3_errstr(failure.code)));
        // Leaving the try block has already closed the database, so the file is renamed only after
        // that.
        if (MeansDamage(failure.code))
            std::filesystem::rename(path, UnusedDamagedName(path), error);
        return false;
    }
}

} // namespace engine
