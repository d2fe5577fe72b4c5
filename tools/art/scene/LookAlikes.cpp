/*
 * Parses a list of look-alikes, one set to a line, and answers whether two objects share a set.
 */
#include "tools/art/scene/LookAlikes.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>
#include <stdexcept>

namespace art {

LookAlikes::LookAlikes(const std::string& text, const std::string& file, const std::set<std::string>& objects) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a # the search gives npos and the whole line is kept. Blank and comment lines
        // leave the set empty, yet still count towards the line number in messages.
        std::istringstream words(line.substr(0, line.find('#')));
        std::vector<std::string> set;
        for (std::string name; words >> name;) {
            if (!objects.contains(name))
                throw std::runtime_error(fmt::format("{}:{}: there is no object {}", file, number, name));
            if (std::ranges::count(set, name) > 0)
                throw std::runtime_error(fmt::format("{}:{}: {} is named twice", file, number, name));
            set.push_back(name);
        }
        if (set.size() == 1) throw std::runtime_error(fmt::format("{}:{}: {} is alike nothing", file, number, set[0]));
        if (!set.empty()) sets.push_back(std::move(set));
    }
}

bool LookAlikes::Alike(const std::string& first, const std::string& second) const {
    // Sets do not chain: if one line names a and b and another b and c, a and c are not alike.
    return first != second && std::ranges::any_of(sets, [&](const std::vector<std::string>& set) {
               return std::ranges::count(set, first) > 0 && std::ranges::count(set, second) > 0;
           });
}

} // namespace art
