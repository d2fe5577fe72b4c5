/*
 * Keeps preferences in a locked folder as a main file and a spare, written in that order on a
 * worker thread. Load reads both on the caller's thread and falls back from the main file to the
 * spare, then to empty values. A failed write is left under a mutex for NeedsRewrite to report,
 * because the worker's jobs must not log. A file that can be neither read nor set aside turns
 * writing off for the life of the object.
 */
#include "engine/platform/desktop/SaveFolder.h"

#include "engine/platform/Log.h"
#include "engine/platform/desktop/PreferenceFile.h"
#include "engine/platform/desktop/Worker.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Locks the folder itself: that needs no right to write, and the system lets go however the process ends.
class FolderLock final {
public:
    explicit FolderLock(const std::string& folder) {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Only a lock that is held elsewhere stops the game. When the folder cannot be opened, or
        // locking fails for another reason, it goes on without a lock.
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw std::runtime_error(fmt::format("Another game is already using the save folder {}.", folder));
        }
    }

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor = -1;
};

/// Nothing when the file is absent, or was damaged and has been set aside.
std::optional<PreferenceValues> ReadIfSound(const std::string& path) {
    if (!fs::exists(path)) return std::nullopt;
    try {
        return ReadPreferenceFile(path);
    } catch (const DamagedFileError& error) {
        LogWarning(fmt::format("The saved game {} is damaged ({}).", path, error.what()));
        // Setting aside can throw too. Read then catches that and turns writing off, so the
        // damaged file is not overwritten.
        LogWarning(fmt::format("It has been set aside as {}.", SetPreferenceFileAside(path)));
        return std::nullopt;
    }
}

class SaveFolder final : public PreferenceStorage {
public:
    explicit SaveFolder(const std::string& folder)
        : folder(folder), mainFile(folder + "/preferences.db"), spareFile(folder + "/preferences.spare.db"),
          lock(folder) {}

    PreferenceValues Load() override {
        const auto spare = Read(spareFile);
        const auto main = Read(mainFile);
        if (!main && spare) {
            LogWarning("The last good copy of the saved game has been restored.");
            Write(*spare);
        }
        if (access(folder.c_str(), W_OK | X_OK) != 0) WarnOnce("the folder cannot be written");
        return main.value_or(spare.value_or(PreferenceValues()));
    }

    void Write(PreferenceValues values) override {
        if (!mayWrite) return;
        // If writes 5, 6 and 7 wait behind a slow one, only 7 still matches newestWrite when its
        // turn comes, and the other two do nothing.
        worker.Add([this, number = ++newestWrite, values = std::move(values)] {
            if (number == newestWrite) WriteBothFiles(values);
        });
    }

    bool NeedsRewrite() override {
        // Takes the failure and leaves none behind, so one failure asks for one rewrite.
        const std::string reason = ExchangeFailure("");
        if (!reason.empty()) WarnOnce(reason);
        return !reason.empty();
    }

    void Wait() override { worker.Wait(); }

private:
    std::optional<PreferenceValues> Read(const std::string& path) {
        try {
            return ReadIfSound(path);
        } catch (const std::runtime_error& error) {
            // What could be neither read nor set aside may be the player's only progress.
            mayWrite = false;
            WarnOnce(error.what());
            return std::nullopt;
        }
    }

    void WriteBothFiles(const PreferenceValues& values) {
        try {
            // The order matters: if the main file fails, the exception skips the spare, which
            // keeps its last good state.
            WritePreferenceFile(mainFile, values);
            WritePreferenceFile(spareFile, values);
        } catch (const std::runtime_error& error) {
            ExchangeFailure(error.what());
        }
    }

    std::string ExchangeFailure(std::string reason) {
        const std::scoped_lock guard(failureMutex);
        return std::exchange(failure, std::move(reason));
    }

    void WarnOnce(std::string_view reason) {
        if (std::exchange(warned, true)) return;
        LogWarning(fmt::format("Progress cannot be saved in {}: {}.", folder, reason));
    }

    const std::string folder;
    const std::string mainFile;
    const std::string spareFile;
    FolderLock lock;
    bool mayWrite = true;
    bool warned = false;
    /// Lets a slow disk skip the states that a newer one has overtaken.
    std::atomic<unsigned> newestWrite = 0;
    std::mutex failureMutex;
    std::string failure;
    // As the last member it is destroyed first, so waiting writes finish while the folder is still
    // locked.
    Worker worker;
};

} // namespace

std::unique_ptr<PreferenceStorage> OpenSaveFolder(const std::string& folder) {
    return std::make_unique<SaveFolder>(folder);
}

} // namespace engine
