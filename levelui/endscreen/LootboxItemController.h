#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Shows one award of an opened loot box.
class LootboxItemController final : public Component {
public:
    static void Describe(Schema<LootboxItemController>& schema);

    void SetLootboxItem(const SpritePtr& sprite, const std::string& text) const;

private:
    Ref<Image> itemImage;
    Ref<Text> itemText;
};

} // namespace fennow
