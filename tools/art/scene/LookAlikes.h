#pragma once

#include <set>
#include <string>
#include <vector>

namespace art {

/// Things whose silhouettes a player takes for one another, by object name. The eye decides, not a measure: each line
/// of `objects/look-alikes.txt` names things of which no two are asked together in the silhouette mode.
class LookAlikes {
public:
    LookAlikes() = default;

    /// Reads such a list; `objects` are the names that it may use. Throws with the file and the line at a fault.
    LookAlikes(const std::string& text, const std::string& file, const std::set<std::string>& objects);

    /// Two different objects that one line names.
    bool Alike(const std::string& first, const std::string& second) const;

    const std::vector<std::vector<std::string>>& Sets() const { return sets; }

private:
    std::vector<std::vector<std::string>> sets;
};

} // namespace art
