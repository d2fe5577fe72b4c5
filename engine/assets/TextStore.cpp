/*
 * Loads one language's table at a time and looks texts up in it. A table that cannot be read ends
 * in a std::runtime_error, which SetLanguage turns into a log entry and false.
 */
#include "engine/assets/TextStore.h"

#include "engine/assets/Json.h"
#include "engine/assets/ResourceFolder.h"
#include "engine/platform/Log.h"

#include <stdexcept>

namespace engine {
namespace {

Json ReadTable(const ResourceFolder& resources, const std::string& path) {
    const auto text = resources.Read(path, ".json");
    if (!text) throw std::runtime_error(path + ": no such text table");
    Json table = ParseJson(*text, path);
    if (!table.IsObject()) throw std::runtime_error(path + ": not a JSON object");
    return table;
}

} // namespace

bool TextStore::SetLanguage(std::string_view code) {
    try {
        // Reading comes before the first change to the members, so a failure here leaves the old
        // language and its texts together.
        const Json table = ReadTable(resources, std::string("Texts/").append(code));
        language = code;
        texts.clear();
        for (const auto& [key, text] : table.Members()) texts.emplace(key, text.StringOr());
        return true;
    } catch (const std::runtime_error& error) {
        LogError(error.what());
        return false;
    }
}

std::string TextStore::Get(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? "" : found->second;
}

} // namespace engine
