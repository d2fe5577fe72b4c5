#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class ResourceFolder;

/// The texts of the current language. Each language is one flat JSON table, the resource "Texts/<code>".
class TextStore final {
public:
    /// `resources` must outlive the store. There are no texts until a language is set.
    explicit TextStore(const ResourceFolder& resources) : resources(resources) {}

    /// Logs why, keeps the current table and gives false when the code has no table or a broken one.
    bool SetLanguage(std::string_view code);
    const std::string& Language() const { return language; }

    bool Has(std::string_view key) const { return texts.contains(key); }
    /// Empty when the key is absent.
    std::string Get(std::string_view key) const;

private:
    const ResourceFolder& resources;
    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace engine
