/*
 * Reads and writes whole files and checks relative paths, reporting failure through the result
 * instead of an error text.
 */
#include "engine/assets/DiskFile.h"

#include "engine/assets/Strings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

bool StaysInsideFolder(std::string_view path) {
    // The length is given because the last character is a zero, which would otherwise end the
    // text.
    constexpr std::string_view forbidden("\\:\0", 3);
    if (path.empty() || path.starts_with('/') || path.find_first_of(forbidden) != std::string_view::npos) return false;
    // Only whole parts count: "a..b/c" passes, while "a/../b" is refused although it would stay
    // inside.
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

std::optional<std::string> ReadDiskFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteDiskFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // Beside the target, so the rename stays within one folder.
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so a full disk shows in the stream before the old
    // file is replaced.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

} // namespace engine
