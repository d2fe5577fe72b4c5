#pragma once

#include "tools/art/support/Files.h"

#include <functional>

namespace art {

/// Slow results, one folder each, found again by a hash of all that went into them. Several builds may share it.
class Cache final {
public:
    /// A kind of result. Raise its version whenever the same inputs would now give other files.
    struct Format {
        std::string_view name;
        int version;
    };
    using Producer = std::function<void(const fs::path& folder)>;

    explicit Cache(fs::path root);

    /// The entry's folder. If there is none yet, `produce` fills an empty one, while others who want it wait.
    fs::path Get(Format format, std::string_view inputs, const Producer& produce) const;

    /// Deletes the entries that no build has asked for in a fortnight.
    void DropUnused() const;

private:
    fs::path root;
};

std::string HashOf(std::string_view bytes);

} // namespace art
