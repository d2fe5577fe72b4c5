#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace fennow {

/// Whether the object's picture catches the pointer. Nothing for an object without one.
inline void SetCatchesPointer(const engine::Ref<engine::Object>& object, bool catches) {
    if (const auto picture = object->Get<engine::Image>()) picture->takesHits = catches;
}

/// The same, and whether its button can be used.
inline void SetTouchable(const engine::Ref<engine::Object>& object, bool touchable) {
    SetCatchesPointer(object, touchable);
    if (const auto button = object->Get<engine::Button>()) button->interactable = touchable;
}

} // namespace fennow
