#pragma once

#include <map>
#include <string>

namespace fennow {

/// What the repository file says about a key's looks.
struct KeyPictures {
    /// Empty for a key that the file does not describe, and when the file is missing or malformed.
    static KeyPictures Read(const std::string& repoID);

    /// The resource that the key shows in the bar.
    std::string inBar;
    /// Paths below "Images/" by the name of the scene slot. Of two for one slot the first counts.
    std::map<std::string, std::string> bySlot;
};

} // namespace fennow
