/*
 * Gives each test a randomly named folder under the system's temporary directory, writes SVG files
 * into it, and removes it with all its contents when the test ends.
 */
#pragma once

#include "tools/art/support/Files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>

namespace art {

/// A test with an empty folder of its own.
class Workspace : public testing::Test {
protected:
    ~Workspace() override { fs::remove_all(root); }

    // Attributes and content go in unescaped, which lets a test write broken XML.
    fs::path WriteSvg(const fs::path& name, std::string_view attributes, std::string_view content) const {
        WriteFile(root / name,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, content));
        return root / name;
    }

    const fs::path root = fs::temp_directory_path() / fmt::format("fennow-art-{}", std::random_device()());
};

} // namespace art
