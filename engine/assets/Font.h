#pragma once

#include <string>

namespace engine {

/// A typeface, made from the bytes of its file.
class Font final {
public:
    Font(std::string fontName, std::string fileBytes) : name(std::move(fontName)), bytes(std::move(fileBytes)) {}

    const std::string& Name() const { return name; }

private:
    std::string name;
    std::string bytes;
};

} // namespace engine
