#pragma once

#include "engine/platform/Service.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileContents {
    /// Nothing when the file is absent or could not be read.
    std::optional<std::string> bytes;
    /// Why it could not be read; an absent file is no error.
    std::string error;
};

/// The game's own data folder. A path such as "/data/Images/cat" counts from that folder, with or without the
/// first slash; one that would leave it is an error. Requests are carried out in the order made.
class Files : public Service {
public:
    virtual Pending<FileContents> Read(std::string_view path) = 0;
    /// Creates missing folders and replaces the file, wholly or not at all, whether or not the request is kept.
    virtual Pending<Outcome> Write(std::string_view path, std::string bytes) = 0;

protected:
    static constexpr const char* outsideError = "the path leaves the data folder";
    /// The path without its first slash; nothing when it would leave the folder.
    static std::optional<std::string> Confine(std::string_view path);
};

} // namespace engine
