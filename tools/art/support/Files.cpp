/*
 * Reads and writes whole files as raw bytes and lists folders, with the path in the message when a
 * file cannot be opened or written.
 */
#include "tools/art/support/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace art {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so that a late failure such as a full disk shows in the test
    // below.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
        if (extension.empty() || path.extension() == extension) files.push_back(path);
    }
    // Directory iteration has no fixed order, and callers join file contents into hash inputs that
    // must come out the same each time.
    std::ranges::sort(files);
    return files;
}

} // namespace art
