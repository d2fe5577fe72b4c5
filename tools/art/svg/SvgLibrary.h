#pragma once

#include "tools/art/support/Files.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <mutex>

namespace art {

/// The SVG sources and the links between them. Each file is read once, so a hash and a drawing always agree,
/// even if the file is saved during the build. Safe to use from several threads.
class SvgLibrary final {
public:
    /// Changes when the file does, or any file that it uses at any depth.
    std::string Fingerprint(const fs::path& file);

    /// An attribute of the root element; empty if there is none.
    std::string RootAttribute(const fs::path& file, const std::string& name);

    /// The file as one self-contained document. What it uses is copied into its definitions, under private ids.
    pugi::xml_document Load(const fs::path& file);

    /// The name of the file that a link of a loaded document came from, without extension; empty for a local link.
    static std::string OriginOf(std::string_view link);

private:
    struct Source {
        std::string text, hash;
        std::map<std::string, std::string> rootAttributes;
        std::vector<fs::path> used;
    };

    const Source& Read(const fs::path& file);

    /// The file itself, then all that it uses, each once.
    std::vector<fs::path> Closure(const fs::path& file);

    std::mutex mutex;
    std::map<fs::path, Source> sources;
};

} // namespace art
