#pragma once

#include "core/GameSettings.h"
#include "core/Prelude.h"

#include <array>

namespace fennow {

/// What earns a reward of a stand.
enum class StandItemType { FirstPass, SecondPass, ThreeStars, Timer };

constexpr std::array<std::string_view, 4> EnumNames(StandItemType) {
    return {"FirstPass", "SecondPass", "ThreeStars", "Timer"};
}

struct Award {
    static void Describe(Schema<Award>& schema);

    std::string ToString() const;

    GameSettings::AwardType Type = GameSettings::AwardType::Artefact;
    /// The amount of energy or picture hints, the location that is unlocked, or the text key of an artefact's name.
    std::string Value;
    std::string GameType;
    /// The resource path of its picture.
    std::string Image;
};

struct Lootbox {
    static void Describe(Schema<Lootbox>& schema);

    std::string ToString() const;

    std::string LootboxID;
    GameSettings::LootboxRarity Rarity = GameSettings::LootboxRarity::Gold;
    StandItemType Type = StandItemType::FirstPass;
    /// The reward item that shows the box.
    Ref<Object> StandItem;
    std::vector<Award> Awards;
};

} // namespace fennow
