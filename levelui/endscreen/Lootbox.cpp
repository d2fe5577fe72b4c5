/*
 * Registers the fields of awards and boxes with the schema under their own names, and turns both
 * into readable text.
 */
#include "levelui/endscreen/Lootbox.h"

#include "engine/scene/Schema.h"

#include <fmt/core.h>

namespace fennow {

void Award::Describe(Schema<Award>& schema) {
    schema.Field("Type", &Award::Type);
    schema.Field("Value", &Award::Value);
    schema.Field("GameType", &Award::GameType);
    schema.Field("Image", &Award::Image);
}

std::string Award::ToString() const {
    return fmt::format("Type: {}\nValue: {}\nGameType: {}\nImage: {}", EnumName(Type), Value, GameType, Image);
}

void Lootbox::Describe(Schema<Lootbox>& schema) {
    schema.Field("LootboxID", &Lootbox::LootboxID);
    schema.Field("Rarity", &Lootbox::Rarity);
    schema.Field("Type", &Lootbox::Type);
    schema.Field("StandItem", &Lootbox::StandItem);
    schema.Field("Awards", &Lootbox::Awards);
}

std::string Lootbox::ToString() const {
    std::string text =
        fmt::format("LootboxID: {}\nRarity: {}\nType: {}\nAwards: \n", LootboxID, EnumName(Rarity), EnumName(Type));
    // Awards follow in their stored order, each ended by a line break; a box without awards yields
    // just its heading lines.
    for (const Award& award : Awards) text += award.ToString() + "\n";
    return text;
}

} // namespace fennow
