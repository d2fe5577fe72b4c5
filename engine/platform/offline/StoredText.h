#pragma once

#include <functional>
#include <string>

namespace engine {

/// A little state that a service keeps between runs. By default it is empty and kept nowhere.
struct StoredText {
    /// What the last run left.
    std::string initial;
    /// Returns at once.
    std::function<void(std::string)> save = [](const std::string&) {};
};

} // namespace engine
