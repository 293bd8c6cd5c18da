/*
 * Posts scores to the local score boards under hand-set dates, asks for pages of them and compares
 * the ranked lines. Answers arrive through a callback after the request has returned, so the
 * loading helper runs a frame before it looks. A second test overwrites the scores file with
 * rubbish and checks how posting recovers.
 */
#include "tests/support/EngineTest.h"

#include <fstream>

namespace engine {
namespace {

using testing::ElementsAre;

class LocalBoards : public EngineTest {
protected:
    void Add(const std::string& id, int64_t score, DateTime date) { boards.Add("main", {id, id}, score, date); }

    ScorePage Load(ScoreQuery query)
    {
        std::optional<ScorePage> page;
        query.boardId = "main";
        boards.LoadScores(query, [&](const ScorePage& reply) { page = reply; });
        EXPECT_FALSE(page) << "the reply came within the request";
        RunFrame();
        // Throws if one frame has not brought the reply, so a lost callback fails the test at
        // once.
        return page.value();
    }

    std::vector<std::string> Lines(const ScoreQuery& query)
    {
        std::vector<std::string> lines;
        for (const ScoreEntry& entry : Load(query).entries)
            lines.push_back(fmt::format("{} {} {}", entry.rank, entry.userId, entry.value));
        return lines;
    }

    LocalScoreBoards& boards = device.services.scoreBoards;
};

TEST_F(LocalBoards, RankEachProfilesBestWithinTheSpan)
{
    device.clock = {2027, 1, 5, 2};
    // At 02:00 on 5 January the current day still began at 03:00 on the 4th, and the week six days
    // before that, at 03:00 on 29 December. The scores dated 2:59 fall just outside.
    Add("ada", 90, {2026, 12, 29, 2, 59});
    Add("ada", 50, {2026, 12, 29, 3});
    Add("bob", 50, {2027, 1, 4, 2, 59});
    Add("bob", 10, {2027, 1, 4, 3});
    Add("local", 20, {2027, 1, 5, 1});
    boards.Add("other", {"eve", "eve"}, 99, device.clock);

    EXPECT_THAT(Lines({.count = 9}), ElementsAre("1 ada 90", "2 bob 50", "3 local 20"));
    EXPECT_THAT(Lines({.count = 9, .timeScope = TimeScope::Week}), ElementsAre("1 ada 50", "2 bob 50", "3 local 20"));
    EXPECT_THAT(Lines({.count = 9, .timeScope = TimeScope::Today}), ElementsAre("1 local 20", "2 bob 10"));
    EXPECT_THAT(Lines({.count = 9, .userScope = UserScope::FriendsOnly}), ElementsAre("1 local 20"));
    EXPECT_THAT(Lines({.firstRank = 2, .count = 1}), ElementsAre("2 bob 50"));
    // The player's own entry, "local" at rank 3, comes even with a page that ends at rank 1.
    EXPECT_EQ(Load({.count = 1}).playerEntry.value().rank, 3);
}

TEST_F(LocalBoards, ADamagedFileIsSetAside)
{
    const std::filesystem::path file = device.DataFolder() / "services/scores.db";
    Add("ada", 1, device.clock);
    std::ofstream(file) << std::string(4096, 'x');

    // The post that meets the damage is refused; the next one starts a fresh board, without ada's
    // score.
    EXPECT_FALSE(boards.Add("main", {"bob", "bob"}, 2, device.clock));
    Add("bob", 2, device.clock);
    EXPECT_THAT(Lines({.count = 9}), ElementsAre("1 bob 2"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
}

} // namespace
} // namespace engine
