#include "engine/storage/Storage.h"

#include "engine/base/Log.h"
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::Storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view saveName = "save.db";
constexpr std::string_view lastGoodName = "save.last-good.db";
/// The file as this start found it. It becomes the last good copy once the start has read everything without damage.
constexpr std::string_view startCopyName = "save.this-start.db";
constexpr int commitsBetweenRetries = 60;

struct State {
    SaveTables tables;
    /// Null while nothing may be written.
    std::unique_ptr<SaveFile> file;
    fs::path folder;
    int folderLock = -1;
    int commitsUntilRetry = 0;
    bool isFailing = false;
    bool isCheckpointDue = false;
    bool hasStartCopy = false;
    bool isDamageUntold = false;
    /// A failure not yet told, or the news that saving works again.
    Notice writeNotice = Notice::None;
    /// Read when a value is first found damaged. The keys that have been offered are taken out.
    std::optional<SaveTables> lastGood;
} state;

/// False when another process holds the lock. The system lets go of it when we end, however we end.
bool LockFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    state.folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return flock(state.folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

Notice NoticeOf(SaveFile::Cause cause)
{
    switch (cause) {
    case SaveFile::Cause::DiskFull: return Notice::DiskFull;
    case SaveFile::Cause::ReadOnly: return Notice::ReadOnly;
    case SaveFile::Cause::Other: return Notice::WriteFailed;
    }
    return Notice::WriteFailed;
}

void NoteFailure(SaveFile::Cause cause)
{
    if (std::exchange(state.isFailing, true))
        return;
    state.writeNotice = NoticeOf(cause);
    Log::Warning(cause == SaveFile::Cause::DiskFull   ? "the game cannot be saved: the disk is full"
                 : cause == SaveFile::Cause::ReadOnly ? "the game cannot be saved: its folder is read-only"
                                                      : "the game cannot be saved: the disk fails to write");
}

void NoteSuccess()
{
    if (!std::exchange(state.isFailing, false))
        return;
    // A failure that the player has not yet heard of needs no news of its end.
    state.writeNotice = state.writeNotice == Notice::None ? Notice::SavedAgain : Notice::None;
    Log::Warning("the game is saved again");
}

/// Reads the last good copy into `tables`, setting it aside if it is damaged. False if there is none to read.
bool ReadLastGood(SaveTables& tables)
{
    SaveFile lastGood(state.folder / lastGoodName);
    const SaveFile::ReadResult result = lastGood.Read(tables);
    if (result == SaveFile::ReadResult::Damaged)
        lastGood.SetAside();
    return result == SaveFile::ReadResult::Read || result == SaveFile::ReadResult::ReadBeforeDamagedLog;
}

/// The last good copy as it was when it was first needed, read once.
SaveTables& LastGood()
{
    if (!state.lastGood) {
        state.lastGood.emplace();
        if (!state.folder.empty())
            ReadLastGood(*state.lastGood);
    }
    return *state.lastGood;
}

void PromoteStartCopy()
{
    if (!std::exchange(state.hasStartCopy, false))
        return;
    // A value that the game reads for the first time later in this run may yet prove unreadable, and then needs the
    // copy that this start's is about to replace.
    LastGood();
    std::error_code error;
    fs::rename(state.folder / startCopyName, state.folder / lastGoodName, error);
}

void Write()
{
    // A failed write closes the file, which moves its log into it and may so make room for a second try.
    if (state.file && (state.file->Write(state.tables) || state.file->Write(state.tables))) {
        state.tables.MarkSaved();
        NoteSuccess();
    } else {
        state.commitsUntilRetry = commitsBetweenRetries;
        NoteFailure(state.file ? state.file->LastFailure() : SaveFile::Cause::Other);
    }
}

void CarryOutCheckpoint()
{
    if (!state.file || state.isFailing || state.tables.HasChanges())
        return;
    state.isCheckpointDue = false;
    state.file->Checkpoint();
    PromoteStartCopy();
}

} // namespace

OpenResult Open(const fs::path& folder)
{
    Close();
    if (!LockFolder(folder))
        return OpenResult::InUse;

    state.folder = folder;
    using enum SaveFile::ReadResult;
    state.file = std::make_unique<SaveFile>(folder / saveName);
    const SaveFile::ReadResult result = state.file->Read(state.tables);
    if (result == Read || result == ReadBeforeDamagedLog) {
        state.tables.MarkSaved();
        if (result == Read)
            state.hasStartCopy = state.file->CopyTo(folder / startCopyName);
        else {
            Log::Warning("the save file's log was damaged and has been set aside; the save is read up to the damage");
            NoteDamage();
        }
        return OpenResult::Opened;
    }

    std::error_code error;
    // Where a start has found a good save before, a file that holds nothing has lost it.
    const bool isSaveExpected = fs::exists(folder / lastGoodName, error);
    const bool isDamaged = result == Damaged || (result == Empty && isSaveExpected);
    if (!isDamaged && result != Inaccessible) {
        ReadLastGood(state.tables);
        return OpenResult::Opened;
    }
    if (isDamaged && state.file->SetAside()) {
        ReadLastGood(state.tables);
        Log::Warning("the save file was damaged and has been set aside");
        NoteDamage();
        return OpenResult::Recovered;
    }
    ReadLastGood(state.tables);
    NoteFailure(state.file->LastFailure());
    state.file.reset();
    return OpenResult::Inaccessible;
}

void Commit()
{
    if (state.commitsUntilRetry > 0)
        --state.commitsUntilRetry;
    else if (state.tables.HasChanges())
        Write();
    if (state.isCheckpointDue)
        CarryOutCheckpoint();
}

void Checkpoint()
{
    state.isCheckpointDue = true;
}

void Close()
{
    if (state.file && state.tables.HasChanges())
        Write();
    if (state.file)
        CarryOutCheckpoint();
    state.file.reset();
    if (state.folderLock >= 0)
        close(state.folderLock);
    state = {};
}

void EraseAll()
{
    for (SaveTable* table : {&state.tables.preferences, &state.tables.strings, &state.tables.setAside})
        table->DeleteAll();
    state.lastGood = SaveTables{};
    state.hasStartCopy = false;
    std::error_code error;
    if (!state.folder.empty()) {
        fs::remove(state.folder / lastGoodName, error);
        fs::remove(state.folder / startCopyName, error);
    }
}

Notice TakeNotice()
{
    if (std::exchange(state.isDamageUntold, false))
        return Notice::FoundDamage;
    return std::exchange(state.writeNotice, Notice::None);
}

std::optional<SavedValue> TakeLastGood(SaveTable SaveTables::* table, std::string_view key, const SavedValue& damaged)
{
    SaveTable& copy = LastGood().*table;
    const SavedValue* value = copy.Find(key);
    std::optional<SavedValue> good = value && *value != damaged ? std::optional(*value) : std::nullopt;
    copy.Delete(key);
    return good;
}

void NoteDamage()
{
    state.isDamageUntold = true;
    if (std::exchange(state.hasStartCopy, false)) {
        std::error_code error;
        fs::remove(state.folder / startCopyName, error);
    }
}

SaveTables& Tables()
{
    return state.tables;
}

} // namespace engine::Storage
