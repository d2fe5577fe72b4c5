/*
 * Converts a game's record to and from JSON by walking one table that pairs each JSON name with a
 * member.
 */
#include "core/config/CrossPromoGame.h"

#include "engine/assets/Json.h"

namespace fennow {
namespace {

// Both directions use this table, so a new text field needs one line here. The two sprites are
// absent and therefore never written out.
constexpr std::pair<const char*, std::string CrossPromoGame::*> jsonFields[] = {
    {"PackageName", &CrossPromoGame::PackageName},
    {"NameKey", &CrossPromoGame::NameKey},
    {"StartCrosspromoImage", &CrossPromoGame::StartCrosspromoImage},
    {"GalleryCrosspromoImage", &CrossPromoGame::GalleryCrosspromoImage},
    {"GooglePlayLink", &CrossPromoGame::GooglePlayLink},
    {"IosLink", &CrossPromoGame::IosLink},
    {"MacosLink", &CrossPromoGame::MacosLink},
    {"HuaweiLink", &CrossPromoGame::HuaweiLink},
    {"WinstoreLink", &CrossPromoGame::WinstoreLink},
    {"XboxLink", &CrossPromoGame::XboxLink},
    {"Version", &CrossPromoGame::Version},
};

} // namespace

CrossPromoGame CrossPromoGame::FromJson(const Json& record) {
    CrossPromoGame game;
    // For the pair "Version", this reads record["Version"] into game.Version.
    for (const auto& [name, field] : jsonFields) game.*field = record[name].StringOr();
    return game;
}

Json CrossPromoGame::ToJson() const {
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, field] : jsonFields) members.emplace_back(name, Json::String(this->*field));
    return Json::Object(members);
}

} // namespace fennow
