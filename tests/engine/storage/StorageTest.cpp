/*
 * Puts the save storage through restarts, kills, damage, full disks, read-only folders and a
 * second process, and checks which values survive and which notice the player would get. Values go
 * through Preferences and StringStore into tables in memory, and Storage::Commit writes them out.
 * On disk there are a main file, a log beside it and a last good copy, and the tests spoil one or
 * another between a close and the next start. What must not touch the test runner itself, such as
 * a limit on file sizes or an end without closing, happens in forked children.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveTable.h"
#include "engine/storage/StringStore.h"
#include "platform/headless/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Storage::Notice;
using Storage::OpenResult;

std::string ContentsOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class StorageTest : public testing::Test {
protected:
    // Closes the storage before the members go, among them the temporary folder that holds its
    // files.
    ~StorageTest() override { Storage::Close(); }

    // Opens again without closing first. Changes not yet committed survive this, as the deletion
    // in the first test shows.
    OpenResult Restart() { return Storage::Open(folder); }

    void SaveCoins(int coins)
    {
        Preferences::SetInt("coins", coins);
        Storage::Commit();
    }

    // A failed write is not tried again at each commit, so this makes enough of them for a retry
    // to come round.
    static void CommitForAWhile()
    {
        for (int frame = 0; frame < 200; ++frame)
            Storage::Commit();
    }

    /// Runs `body` in another process, which ends without closing anything.
    static void InAnotherProcess(const std::function<void()>& body)
    {
        const pid_t child = fork();
        if (child == 0) {
            body();
            // _exit does not flush the standard streams, and the messages of failed expectations
            // would be lost.
            std::fflush(stdout);
            // Skips destructors, so the storage stays unclosed as after a kill. A failure in the
            // child becomes status 1, which the parent's expectation reports.
            _exit(HasFailure());
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    TemporaryFolder temporary;
    // The space, question mark and percent sign mean something in a URI, so a path put into one
    // unescaped would lead elsewhere.
    const fs::path folder = temporary.Path() / "odd? 100%";
    const fs::path saveFile = folder / "save.db";
};

TEST_F(StorageTest, ValuesAndDeletionsSurviveARestart)
{
    // Five bytes: two for the accented letter, a quote, a zero and one that is not valid UTF-8.
    // The length is given because the zero would otherwise end the text.
    const std::string awkwardText("é'\0\xff", 5);
    Restart();
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("float", 1.0f);
    Preferences::SetString("text", awkwardText);
    Preferences::SetString("digits", "007");
    Preferences::SetInt("gone", 1);
    // The same key as in Preferences, to show that the two stores are apart; DeleteAll below must
    // leave this one alone.
    StringStore::Set("text", "apart");
    Storage::Commit();
    // Comes after the commit on purpose: the restart has to write it.
    Preferences::Delete("gone");

    EXPECT_EQ(Restart(), OpenResult::Opened);
    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("float"), 1.0f);
    EXPECT_EQ(Preferences::GetString("text"), awkwardText);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetInt("gone", 7), 7);

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("int"));
    EXPECT_EQ(StringStore::Get("text"), "apart");
}

TEST_F(StorageTest, AnUnreadableValueOutlivesItsReplacement)
{
    Restart();
    Preferences::SetString("coins", "plenty");
    // Reading text as a number gives the fallback and also moves the text to the set-aside table,
    // where the save that follows cannot overwrite it.
    EXPECT_EQ(Preferences::GetInt("coins", 3), 3);
    SaveCoins(3);

    Restart();
    EXPECT_THAT(Storage::Tables().setAside.All(),
                testing::ElementsAre(testing::Pair(testing::StartsWith("coins"), SavedValue("plenty"))));
}

TEST_F(StorageTest, AValueTooBigForItsTypeIsSetAside)
{
    Restart();
    // Writes to the table directly, as Preferences would not take values wider than its own types.
    SaveTable& preferences = Storage::Tables().preferences;
    preferences.Set("long", int64_t{INT32_MAX} + 1);
    preferences.Set("wide", 1e300);
    preferences.Set("endless", HUGE_VAL);
    EXPECT_EQ(Preferences::GetInt("long", 3), 3);
    EXPECT_EQ(Preferences::GetFloat("wide", 3), 3);
    EXPECT_EQ(Preferences::GetFloat("endless"), HUGE_VALF);
    // Two and not three: infinity is no overflow, since a float can hold it.
    EXPECT_EQ(Storage::Tables().setAside.All().size(), 2u);
}

struct Purse {
    int coins = 0;
    FIELDS(coins)
};

TEST_F(StorageTest, RecordsReadBackOrAreSetAside)
{
    Restart();
    for (const auto form : {Preferences::Form::Plain, Preferences::Form::Enciphered}) {
        EXPECT_FALSE(Preferences::GetRecord<Purse>("purse", form));
        Preferences::SetRecord("purse", Purse{12}, form);
        EXPECT_EQ(Preferences::GetRecord<Purse>("purse", form).value().coins, 12);
        // Without its first character the text can be read in neither form, so each round sets one
        // value aside.
        Preferences::SetString("purse", Preferences::GetString("purse").substr(1));
        EXPECT_FALSE(Preferences::GetRecord<Purse>("purse", form));
    }
    EXPECT_EQ(Storage::Tables().setAside.All().size(), 2u);
}

TEST_F(StorageTest, AKillAtAnyMomentLeavesOneWholeFrame)
{
    // Frame 0 stands for a store never written and so has no text. The other texts are long, which
    // gives a kill more chance to fall in the middle of a write.
    const auto textOfFrame = [](int frame) { return std::string(frame ? 20'000 : 0, char('a' + frame % 26)); };
    std::minstd_rand random(1);
    int lastFrame = 0;
    // A busy machine may need more and longer rounds before the child gets to write at all.
    for (int round = 0; round < 40 || (lastFrame == 0 && round < 200); ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            // Goes on from the last frame that survived and writes until it is killed. The coins,
            // the items and the list of one frame share a commit, so they must be found in
            // agreement.
            for (int frame = Preferences::GetInt("coins") + 1;; ++frame) {
                Preferences::SetInt("items", -frame);
                StringStore::Set("list", textOfFrame(frame));
                SaveCoins(frame);
            }
        }
        // Waits up to 40 milliseconds in the first 20 rounds, up to 80 in the next 20 and so on.
        // The fixed seed repeats the same waits in each run.
        usleep(random() % 40'000 * (1 + round / 20));
        kill(child, SIGKILL);
        // The child must be gone before the parent opens the same files.
        waitpid(child, nullptr, 0);

        ASSERT_EQ(Restart(), OpenResult::Opened);
        const int frame = Preferences::GetInt("coins");
        // Equal is allowed, as the child may die before its first commit, but a frame once seen
        // may not be lost.
        ASSERT_GE(frame, lastFrame);
        ASSERT_EQ(Preferences::GetInt("items"), -frame);
        ASSERT_TRUE(StringStore::Get("list") == textOfFrame(frame));
        ASSERT_EQ(Storage::TakeNotice(), Notice::None);
        lastFrame = frame;
        // Closed before the next fork, so that the child does not inherit an open storage.
        Storage::Close();
    }
    EXPECT_GT(lastFrame, 0);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed)
{
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.replace(0, 16, "not a database.."); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\x55'); },
        [](std::string& bytes) { bytes.clear(); },
    };
    for (int round = 1; const auto& damage : damages) {
        Restart();
        SaveCoins(round);
        // This start takes its good copy from a file with the coins at the round's number. The
        // 1000 saved next is only in the file that gets damaged, so finding the round's number
        // proves where the value came from.
        Restart();
        SaveCoins(1000);
        Storage::Close();
        std::string bytes = ContentsOf(saveFile);
        damage(bytes);
        std::ofstream(saveFile, std::ios::binary) << bytes;

        EXPECT_EQ(Restart(), OpenResult::Recovered);
        EXPECT_EQ(Preferences::GetInt("coins"), round);
        // The damaged file is kept byte for byte under a number that goes up with each one found.
        EXPECT_TRUE(ContentsOf(folder / fmt::format("save.db.damaged-{}", round)) == bytes);
        EXPECT_EQ(Storage::TakeNotice(), Notice::FoundDamage);
        // A notice is handed out once.
        EXPECT_EQ(Storage::TakeNotice(), Notice::None);
        EXPECT_EQ(Restart(), OpenResult::Opened);
        EXPECT_EQ(Preferences::GetInt("coins"), round++);
        EXPECT_EQ(Storage::TakeNotice(), Notice::None);
    }
}

TEST_F(StorageTest, AFileThatHoldsNothingIsNoSaveAtFirstAndDamageOnceASaveWasFound)
{
    std::ofstream(saveFile, std::ios::binary).flush();
    EXPECT_EQ(Restart(), OpenResult::Opened);
    EXPECT_EQ(Storage::TakeNotice(), Notice::None);
    SaveCoins(1);
    // This start finds a real save, after which a file emptied to nothing counts as damage.
    Restart();
    Storage::Close();
    std::ofstream(saveFile, std::ios::binary | std::ios::trunc).flush();

    EXPECT_EQ(Restart(), OpenResult::Recovered);
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    EXPECT_EQ(Storage::TakeNotice(), Notice::FoundDamage);
    EXPECT_TRUE(fs::exists(folder / "save.db.damaged-1"));
}

TEST_F(StorageTest, ADamagedValueComesFromTheLastGoodCopyWhichThatStartLeavesAlone)
{
    Restart();
    Preferences::SetRecord("purse", Purse{12});
    Preferences::SetInt("coins", 5);
    Storage::Commit();
    // Its file becomes the last good copy when this start ends.
    Restart();
    // The file itself stays sound here. The values in it are wrong: a record cut short, text for a
    // number and a number for text.
    Storage::Tables().preferences.Set("purse", "{\"coins\":");
    Storage::Tables().preferences.Set("coins", "five");
    Storage::Tables().preferences.Set("name", int64_t{7});
    Storage::Close();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        EXPECT_EQ(Preferences::GetRecord<Purse>("purse").value_or(Purse{}).coins, 12);
        EXPECT_EQ(Preferences::GetInt("coins"), 5);
        // The last good copy has none.
        EXPECT_EQ(Preferences::GetString("name", "?"), "?");
        // The first start replaces the bad values with good ones, so the second finds nothing to
        // report.
        EXPECT_EQ(Storage::TakeNotice(), start == 0 ? Notice::FoundDamage : Notice::None);
        Storage::Close();

        SaveTables lastGood;
        ASSERT_EQ(SaveFile(folder / "save.last-good.db").Read(lastGood), SaveFile::ReadResult::Read);
        // Reads the copy's own file to show that the damaged "five" has not replaced the 5 in it.
        EXPECT_EQ(*lastGood.preferences.Find("coins"), SavedValue(int64_t{5}));
    }
}

TEST_F(StorageTest, AValueFirstReadAfterTheStartsCopyHasTakenOverStillComesFromTheCopyBefore)
{
    Restart();
    Preferences::SetInt("coins", 5);
    Storage::Close();
    Restart();
    Storage::Tables().preferences.Set("coins", "five");
    Storage::Close();

    // Nothing has been found damaged by the end of the first battle, whose checkpoint hands the copy over.
    Restart();
    // Nobody has read the coins yet, so the start's copy, with "five" in it, becomes the last good
    // one.
    Storage::Checkpoint();
    Storage::Commit();
    // The newest copy holds "five" as well, so 5 can come only from the one before.
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Storage::TakeNotice(), Notice::FoundDamage);
}

TEST_F(StorageTest, AKillAfterACheckpointLeavesALogOfOnlyWhatCameLater)
{
    InAnotherProcess([&] {
        Restart();
        for (int frame = 1; frame <= 5; ++frame)
            SaveCoins(frame);
        Storage::Checkpoint();
        Storage::Commit();
        // The five frames are in the main file now, and the log has been cut to nothing.
        EXPECT_EQ(fs::file_size(folder / "save.db-wal"), 0u);
        // This frame goes to the emptied log and stays there, because the child ends without
        // closing.
        SaveCoins(6);
    });
    // Measured before the restart, which may work the log into the file.
    EXPECT_GT(fs::file_size(folder / "save.db-wal"), 0u);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 6);
}

TEST_F(StorageTest, ADamagedLogIsSetAsideAndReadAsFarAsTheDamage)
{
    constexpr int frames = 8;
    // Offsets in the log: its header, and the first frame's page, which belongs to the first transaction.
    for (const size_t damagedByte : {size_t{20}, size_t{32 + 24 + 100}}) {
        SCOPED_TRACE(damagedByte);
        // Each round starts from an empty folder, and the storage is closed first so that it holds
        // no file that is being removed.
        Storage::Close();
        fs::remove_all(folder);
        InAnotherProcess([&] {
            Restart();
            SaveCoins(100);
            // Moves the 100 into the main file; the eight frames that follow are in the log alone.
            Storage::Checkpoint();
            Storage::Commit();
            for (int frame = 1; frame <= frames; ++frame)
                SaveCoins(frame);
        });
        const fs::path log = folder / "save.db-wal";
        std::string bytes = ContentsOf(log);
        ASSERT_GT(bytes.size(), damagedByte);
        bytes[damagedByte] = char(bytes[damagedByte] ^ 0x10);
        std::ofstream(log, std::ios::binary) << bytes;

        // The error stream says so too, where the soak looks for damage that a kill must not make.
        testing::internal::CaptureStderr();
        Restart();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("set aside"));
        EXPECT_EQ(Storage::TakeNotice(), Notice::FoundDamage);
        // The damage is at the very start of the log, so none of the eight frames can be read and
        // the value from the main file stands.
        EXPECT_EQ(Preferences::GetInt("coins"), 100);
        EXPECT_TRUE(ContentsOf(folder / "save.db-wal.damaged-1") == bytes);
        // Saving must work again with a new log, and the next start must find nothing wrong.
        SaveCoins(9);
        Restart();
        EXPECT_EQ(Storage::TakeNotice(), Notice::None);
        EXPECT_EQ(Preferences::GetInt("coins"), 9);
    }
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndTheWriteIsRetried)
{
    const auto limitFileSize = [](rlim_t bytes) {
        // A write beyond the limit raises this signal, which would end the process. With it
        // ignored, the write fails with an error as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, so that it can be raised again later.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    InAnotherProcess([&] {
        Restart();
        SaveCoins(1);
        limitFileSize(0);
        SaveCoins(2);
        EXPECT_EQ(Storage::TakeNotice(), Notice::DiskFull);
        CommitForAWhile();
        // The retries have failed too, but the player has been told already.
        EXPECT_EQ(Storage::TakeNotice(), Notice::None);
        // The value in memory still counts while the disk refuses it.
        EXPECT_EQ(Preferences::GetInt("coins"), 2);
        limitFileSize(RLIM_INFINITY);
        CommitForAWhile();
        EXPECT_EQ(Storage::TakeNotice(), Notice::SavedAgain);
        SaveCoins(3);
        EXPECT_EQ(Storage::TakeNotice(), Notice::None);
    });
    InAnotherProcess([&] {
        // Set before the start, so that opening, too, has to manage without writing, and the saved
        // 3 must still be read.
        limitFileSize(0);
        Restart();
        EXPECT_EQ(Preferences::GetInt("coins"), 3);
        SaveCoins(4);
        limitFileSize(RLIM_INFINITY);
        CommitForAWhile();
        // The player never heard of that failure, so needs no news of its end.
        EXPECT_EQ(Storage::TakeNotice(), Notice::None);
    });
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 4);
}

TEST_F(StorageTest, ALogThatFillsANearlyFullDiskIsMovedIntoTheFileWithoutAWord)
{
    InAnotherProcess([&] {
        Restart();
        StringStore::Set("list", std::string(30'000, 'a'));
        SaveCoins(0);
        std::signal(SIGXFSZ, SIG_IGN);
        // Leaves room for the file and 100'000 bytes more, while the 40 frames write 30'000 each,
        // 1.2 million in all. The log has to be emptied into the file again and again to get
        // through.
        const rlimit limit{fs::file_size(saveFile) + 100'000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int frame = 1; frame <= 40; ++frame) {
            StringStore::Set("list", std::string(30'000, char('a' + frame % 26)));
            SaveCoins(frame);
            ASSERT_EQ(Storage::TakeNotice(), Notice::None) << frame;
        }
        // Nothing may be left waiting for a retry after the last commit.
        EXPECT_FALSE(Storage::Tables().HasChanges());
    });
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
}

TEST_F(StorageTest, AReadOnlyFolderIsReadAndReported)
{
    Restart();
    SaveCoins(1);
    Storage::Close();
    // Lets another user pass through to the folder inside.
    fs::permissions(temporary.Path(), fs::perms(0755));
    fs::permissions(saveFile, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));

    InAnotherProcess([&] {
        const uid_t nobody = 65534;
        // Permissions do not bind root, so a child running as root takes on another user first. It
        // does so in its own process, and the parent keeps its rights.
        ASSERT_TRUE(geteuid() != 0 || seteuid(nobody) == 0);
        EXPECT_EQ(Restart(), OpenResult::Opened);
        EXPECT_EQ(Preferences::GetInt("coins"), 1);
        SaveCoins(2);
        EXPECT_EQ(Storage::TakeNotice(), Notice::ReadOnly);
    });
    // Files can be removed only from a folder that may be written to, and the temporary one is
    // cleared away at the end.
    fs::permissions(folder, fs::perms(0755));
}

TEST_F(StorageTest, ASecondCopyOfTheGameWritesNothing)
{
    int toSecond[2];
    ASSERT_EQ(pipe(toSecond), 0);
    char signal = 0;
    // Forked before the first start, so that the child inherits no open storage and has to open
    // its own.
    const pid_t second = fork();
    if (second == 0) {
        // Waits for the byte from the parent, which is sent once the first copy has the storage
        // open. Otherwise the child might come first and not be refused.
        const bool isRefused = read(toSecond[0], &signal, 1) == 1 && Restart() == OpenResult::InUse;
        // Saving after the refusal must change nothing on disk; the parent looks for its own 1 at
        // the end.
        SaveCoins(99);
        Storage::Close();
        // Ends the child here, or it would go on with the parent's half of the test. The status is
        // 0 if it was refused.
        _exit(!isRefused);
    }
    Restart();
    SaveCoins(1);
    ASSERT_EQ(write(toSecond[1], &signal, 1), 1);
    int status = -1;
    waitpid(second, &status, 0);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(Restart(), OpenResult::Opened);
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

} // namespace
} // namespace engine
