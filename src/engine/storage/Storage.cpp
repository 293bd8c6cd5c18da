#include "engine/storage/Storage.h"

#include "engine/base/Log.h"
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::Storage {
namespace {

constexpr std::string_view saveName = "save.db";
constexpr std::string_view lastGoodName = "save.last-good.db";
constexpr int commitsBetweenRetries = 60;

struct State {
    SaveTables tables;
    /// Null while nothing may be written.
    std::unique_ptr<SaveFile> file;
    std::filesystem::path folder;
    int folderLock = -1;
    int commitsUntilRetry = 0;
    bool isFailing = false;
    bool isFailureUntold = false;
} state;

/// False when another process holds the lock. The system lets go of it when we end, however we end.
bool LockFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    state.folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return flock(state.folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void NoteFailure()
{
    if (std::exchange(state.isFailing, true))
        return;
    state.isFailureUntold = true;
    Log::Warning("the game cannot be saved: the disk may be full, or its folder read-only");
}

void Write()
{
    if (state.file && state.file->Write(state.tables)) {
        state.tables.MarkSaved();
        state.isFailing = false;
    } else {
        state.commitsUntilRetry = commitsBetweenRetries;
        NoteFailure();
    }
}

} // namespace

OpenResult Open(const std::filesystem::path& folder)
{
    Close();
    if (!LockFolder(folder))
        return OpenResult::InUse;

    state.folder = folder;
    using enum SaveFile::ReadResult;
    state.file = std::make_unique<SaveFile>(folder / saveName);
    const SaveFile::ReadResult result = state.file->Read(state.tables);
    if (result == Read) {
        state.tables.MarkSaved();
        state.file->CopyTo(folder / lastGoodName);
        return OpenResult::Opened;
    }

    SaveFile(folder / lastGoodName).Read(state.tables);
    if (result == Absent)
        return OpenResult::Opened;
    if (result == Damaged && state.file->SetAside()) {
        Log::Warning("the save file was damaged and has been set aside");
        return OpenResult::Recovered;
    }
    state.file.reset();
    NoteFailure();
    return OpenResult::Inaccessible;
}

void Commit()
{
    if (state.commitsUntilRetry > 0)
        --state.commitsUntilRetry;
    else if (state.tables.HasChanges())
        Write();
}

void Close()
{
    if (state.file && state.tables.HasChanges())
        Write();
    state.file.reset();
    if (state.folderLock >= 0)
        close(state.folderLock);
    state = {};
}

void EraseAll()
{
    for (SaveTable* table : {&state.tables.preferences, &state.tables.strings, &state.tables.setAside})
        table->DeleteAll();
    std::error_code error;
    if (!state.folder.empty())
        std::filesystem::remove(state.folder / lastGoodName, error);
}

bool TakeWriteFailure()
{
    return std::exchange(state.isFailureUntold, false);
}

SaveTables& Tables()
{
    return state.tables;
}

} // namespace engine::Storage
