/*
 * Turns the running scene into one line of JSON. A depth-first walk over the object tree gives
 * each active object an entry with its path, rounded world rectangle, component names and, where
 * it has one, its text.
 */
#include "tools/driver/Driver.h"

#include "core/ui/KeyInputManager.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace fennow {
namespace {

using Json = nlohmann::ordered_json;

void AppendActive(const std::vector<std::unique_ptr<Object>>& objects, const ComponentTypes& types, Json& list) {
    for (const auto& object : objects) {
        // Leaving here also leaves out the children, so nothing below an inactive object is
        // listed.
        if (!object->IsActive()) continue;
        const Bounds rect = object->Rect().WorldBounds();
        Json entry{{"path", object->Path()},
                   {"rect", {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)}}};
        if (const Text* text = object->Peek<Text>()) entry["text"] = text->text;
        entry["components"] = Json::array();
        for (const auto& component : object->Components()) entry["components"].push_back(types.NameOf(*component));
        // Added before the descent, so a parent stands ahead of its children in the flat list.
        list.push_back(std::move(entry));
        AppendActive(object->OwnedChildren(), types, list);
    }
}

} // namespace

std::string Dump(const Driver& driver) {
    Json objects = Json::array();
    AppendActive(driver.Running().world.Roots(), driver.Running().types, objects);
    const Ref<Object> dialog = KeyInputManager::Instance ? KeyInputManager::Instance->currentActiveDialog : nullptr;
    const Json dump{{"scene", Scenes().Active().name},
                    {"dialog", dialog ? dialog->Name() : ""},
                    {"errors", driver.errors},
                    {"objects", std::move(objects)}};
    // Indent -1 keeps everything on one line. The default handler would throw on invalid UTF-8;
    // this one puts a replacement character there.
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace fennow
