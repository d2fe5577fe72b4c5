#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Creates missing folders on the way.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files at any depth below a folder, sorted, without hidden ones. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

} // namespace art
