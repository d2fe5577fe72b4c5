/*
 * Lists the files of a zip archive once, when it is opened, and reads single entries from it on
 * request. The sorted list never changes afterwards and answers whether a name exists; the archive
 * handle behind it is shared and guarded by a mutex. Failures are thrown with the name of the
 * bundle.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/DiskFile.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

// 256 MiB. The size stated in the archive is held against this before memory is taken for it.
constexpr zip_uint64_t largestEntryBytes = 256 << 20;

} // namespace

struct Bundle::Archive {
    std::string file;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
    std::mutex mutex;

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("bundle {}: {}", file, reason));
    }
};

Bundle::Bundle(const std::string& file) : archive(std::make_unique<Archive>()) {
    archive->file = file;
    archive->zip.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    if (!archive->zip) archive->Fail("absent or not a zip file");

    const zip_int64_t count = zip_get_num_entries(archive->zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive->zip.get(), index, 0);
        if (!name || !StaysInsideFolder(name)) archive->Fail("holds a name that points outside it");
        // Names that end in a slash are folders and are left out.
        if (!std::string_view(name).ends_with('/')) names.emplace_back(name);
    }
    // Read searches by halves and relies on this order.
    std::ranges::sort(names);
}

Bundle::~Bundle() = default;

std::optional<std::string> Bundle::Read(const std::string& name) const {
    if (!std::ranges::binary_search(names, name)) return std::nullopt;
    // One zip handle must not be used by two threads at once. The entry is declared after the
    // lock, so it is closed before the lock is released.
    const std::scoped_lock lock(archive->mutex);
    zip_t* const zip = archive->zip.get();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(zip, name.c_str(), 0), zip_fclose);
    zip_stat_t stat;
    if (!entry || zip_stat(zip, name.c_str(), 0, &stat) != 0 || stat.size > largestEntryBytes) {
        archive->Fail(name + " cannot be read");
    }

    // The checksum is compared only when a read meets the end, hence the one spare byte.
    std::string bytes(stat.size + 1, '\0');
    // An entry of 10 bytes gets a buffer of 11: the first read must give 10, and the second must
    // give 0 for the end.
    const bool whole = zip_fread(entry.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(stat.size);
    if (!whole || zip_fread(entry.get(), &bytes.back(), 1) != 0) archive->Fail(name + " is damaged");
    bytes.pop_back();
    return bytes;
}

void Bundle::Verify() const {
    // The bytes are dropped; only the exception matters.
    for (const std::string& name : names) Read(name);
}

} // namespace engine
