/*
 * Sets captions in the player's language; hidden texts are found too, and the object must have
 * one.
 */
#include "core/ui/Captions.h"

#include "core/ui/LanguageController.h"
#include "engine/ui/Text.h"

namespace fennow {

void SetCaption(const Ref<Object>& object, std::string_view key) {
    object->GetBelow<Text>(Hidden::Include)->text = LanguageController::GetString(key);
}

} // namespace fennow
