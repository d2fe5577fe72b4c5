/*
 * Fills one award card with a picture and a caption.
 */
#include "levelui/endscreen/LootboxItemController.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fennow {

void LootboxItemController::Describe(Schema<LootboxItemController>& schema) {
    schema.Field("itemImage", &LootboxItemController::itemImage);
    schema.Field("itemText", &LootboxItemController::itemText);
}

void LootboxItemController::SetLootboxItem(const SpritePtr& sprite, const std::string& text) const {
    itemImage->sprite = sprite;
    // The image is switched off when there is no sprite and on again for the next award, as cards
    // are reused between boxes.
    itemImage->SetEnabled(sprite != nullptr);
    itemText->text = text;
}

} // namespace fennow
