/*
 * Fills a folder and records each name made in it, so that leftovers of earlier runs can be told
 * apart and removed. Copy, Link and Write all go through Claim, which holds the mutex only for the
 * record; the file work needs no lock, as no two calls get the same target. RemoveStale has to
 * come after all of them, since it deletes what has not been claimed yet.
 */
#include "tools/art/support/Output.h"

namespace art {

namespace {

/// Marks a folder as ours, so that a mistyped path is never emptied.
constexpr std::string_view Marker = ".generated";

// Compares size and time, not content. A hard link shares both with its source.
bool IsCopyOf(const fs::path& target, const fs::path& file) {
    return fs::exists(target) && fs::file_size(target) == fs::file_size(file) &&
           fs::last_write_time(target) == fs::last_write_time(file);
}

/// The old file is removed first: it may be a link into the cache, which must not be written through.
void Replace(const fs::path& target, const fs::path& file, bool link) {
    if (IsCopyOf(target, file)) return;
    fs::create_directories(target.parent_path());
    fs::remove(target);
    if (link) {
        std::error_code otherDisk;
        fs::create_hard_link(file, target, otherDisk);
        if (!otherDisk) return;
    }
    fs::copy_file(file, target);
    // Without the source's time, IsCopyOf would not recognise the copy on the next run.
    fs::last_write_time(target, fs::last_write_time(file));
}

} // namespace

Output::Output(fs::path folder) : root(std::move(folder)) {
    if (fs::exists(root / Marker)) return;
    if (!FilesBelow(root).empty()) throw std::runtime_error(root.string() + " holds other files; remove it first");
    WriteFile(root / Marker, "");
}

void Output::Copy(const fs::path& file, const fs::path& name) {
    Replace(Claim(name), file, false);
}

void Output::Link(const fs::path& file, const fs::path& name) {
    Replace(Claim(name), file, true);
}

bool Output::Write(std::string_view bytes, const fs::path& name) {
    const fs::path target = Claim(name);
    if (fs::exists(target) && ReadFile(target) == bytes) return false;
    fs::remove(target);
    WriteFile(target, bytes);
    return true;
}

void Output::RemoveStale() {
    const std::scoped_lock lock(mutex);
    for (const fs::path& file : FilesBelow(root)) {
        if (made.contains(file)) continue;
        fs::remove(file);
        // The climb ends at the root at the latest: the marker, which FilesBelow skips as hidden,
        // keeps it from being empty.
        for (fs::path folder = file.parent_path(); fs::is_empty(folder); folder = folder.parent_path())
            fs::remove(folder);
    }
}

fs::path Output::Claim(const fs::path& name) {
    const std::scoped_lock lock(mutex);
    // Normalising makes "a/../b" and "b" the same claim.
    fs::path target = root / name.lexically_normal();
    if (!made.insert(target).second) throw std::runtime_error("another source makes " + name.string() + " too");
    return target;
}

} // namespace art
