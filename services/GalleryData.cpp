/*
 * Turns feed text into a list of games, keeping the first entry for each id.
 */
#include "services/GalleryData.h"

#include "engine/assets/Json.h"

#include <set>

namespace fennow {

std::optional<GalleryData> GalleryData::Parse(std::string_view text) {
    // Unparsable text becomes an empty Json, so bad JSON and a missing list both end in the check
    // below.
    const Json list = TryParseJson(text).value_or(Json())["gallery"];
    if (!list.IsArray()) return std::nullopt;

    GalleryData data;
    std::set<std::string> seen;
    for (const Json& entry : list.Items()) {
        GalleryGame game{
            entry["id"].StringOr(), entry["priority"].IntOr(), entry["StartCrosspromoImage"].StringOr(), {}};
        if (!game.id.empty() && seen.insert(game.id).second)
            data.gallery.push_back(std::make_shared<GalleryGame>(std::move(game)));
    }
    return data;
}

} // namespace fennow
