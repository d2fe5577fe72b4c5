/*
 * Reads the shipped data straight from the source folder and turns the locations of the game map
 * into parameters and names for test cases.
 */
#pragma once

#include "engine/assets/Xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fennow {

// A file that can't be opened gives an empty text and no error here.
inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

inline engine::XmlElement ReadXml(const std::filesystem::path& file) {
    return engine::ParseXml(ReadWhole(file), file);
}

/// From the sources, since the test cases are listed before any engine runs.
inline std::vector<std::string> ShippedLocations() {
    std::vector<std::string> names;
    for (const engine::XmlElement& location : ReadXml(FENNOW_SOURCE_DIR "/data/Images/Map/gamemap.xml").All("location"))
        names.push_back(location.AttributeOr("name"));
    return names;
}

// GoogleTest takes only letters, digits and underscores in such a name, and no name twice, so the
// locations must keep to that.
inline std::string NameOfCase(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

} // namespace fennow
