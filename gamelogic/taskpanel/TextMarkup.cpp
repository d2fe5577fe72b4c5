/*
 * Fetches localised texts and turns their "##" markers into colour tags, with colours that can
 * come from the game map.
 */
#include "gamelogic/taskpanel/TextMarkup.h"

#include "core/AppController.h"
#include "core/ui/LanguageController.h"
#include "engine/assets/Strings.h"

namespace fennow::HelpFunctions {

std::string GetVarFromGamemap(const std::string& value) {
    if (!Contains(value, "#")) return value;
    // An unknown name gives back the value with its "#" still in it.
    return AppController::Instance->xmlGamemap.First("vars").AttributeOr(ReplaceAll(value, "#", ""), value);
}

std::string GetText(const std::string& key, const std::string& color) {
    constexpr std::string_view marker = "##";
    std::string text = LanguageController::GetString(key);
    bool inside = false;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        // "Find ##two## keys" gets an opening and a closing tag; a last marker without a partner
        // is just removed, so no tag stays open.
        const bool hasPartner = text.find(marker, at + marker.size()) != std::string::npos;
        const std::string tag = inside ? "</color>" : hasPartner ? "<color=" + color + ">" : "";
        text.replace(at, marker.size(), tag);
        // Moving past the inserted tag keeps the search from reading its text again.
        at += tag.size();
        inside = !inside;
    }
    return text;
}

std::string GetMarkedText(const std::string& key) {
    return GetText(key, GetVarFromGamemap("#markedTextColor"));
}

} // namespace fennow::HelpFunctions
