/*
 * Keeps each result in a folder named after its format, version and the SHA-1 of its inputs, and
 * uses the folder's modification time as the record of its last use. Get fills a draft under a
 * lock and renames it only when it is complete, so a producer that throws leaves no entry behind.
 */
#include "tools/art/support/Cache.h"

#include "tools/art/support/FileLock.h"

#include <fmt/core.h>
#include <glib.h>

namespace art {

namespace {
constexpr std::chrono::days UnusedLifetime{14};
}

Cache::Cache(fs::path root) : root(std::move(root)) {
    fs::create_directories(this->root);
}

fs::path Cache::Get(Format format, std::string_view inputs, const Producer& produce) const {
    fs::path entry = root / fmt::format("{}-{}-{}", format.name, format.version, HashOf(inputs));
    std::error_code missing;
    // Touching the entry also tests for it: without a folder this sets the error code.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
    if (!missing) return entry;

    const FileLock lock(entry.string() + ".lock");
    // Another build may have made the entry while this one waited for the lock.
    if (fs::exists(entry)) return entry;
    const fs::path draft = entry.string() + ".draft";
    // An interrupted run may have left a half-filled draft.
    fs::remove_all(draft);
    fs::create_directory(draft);
    produce(draft);
    fs::rename(draft, entry);
    return entry;
}

void Cache::DropUnused() const {
    const auto limit = fs::file_time_type::clock::now() - UnusedLifetime;
    for (const auto& file : fs::directory_iterator(root)) {
        // Going by the lock files spares whatever else lies in the folder.
        if (file.path().extension() != ".lock") continue;
        const fs::path entry = fs::path(file).replace_extension();
        std::error_code error; // another build may be tidying too
        const auto used = fs::last_write_time(fs::exists(entry) ? entry : file.path(), error);
        if (error || used > limit) continue;
        const fs::path draft = entry.string() + ".draft";
        // The rename takes the entry away in one step, so Get never finds a half-deleted folder
        // under its name.
        fs::rename(entry, draft, error);
        fs::remove_all(draft, error);
        fs::remove(file, error);
    }
}

std::string HashOf(std::string_view bytes) {
    gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string hash = digits;
    g_free(digits);
    return hash;
}

} // namespace art
