#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "tests/support/SmallLevel.h"

namespace fennow {
namespace {

class ShippedLocationsTest : public GameTest {
protected:
    ShippedLocationsTest() { Restart(); }

    void Enter(const std::string& location, GameType mode) {
        bot::Open(*this, location, mode);
        while (bot::ClearTheWay(*this)) Wait(1);
    }
};

TEST_F(ShippedLocationsTest, EveryItemCanBeTappedWithAllTheOthersAround) {
    AppController& app = *AppController::Instance;
    app.showAllItemsMode = true;
    for (const std::string& location : app.GetEachLocationsName()) {
        if (!Assets().Exists("Templates/Locations/" + location)) continue;
        Enter(location, GameType::FindObject);
        const Ref<GameLogicFind> mode = GameLogicFind::Running();
        if (!mode) continue;
        for (const Ref<Object>& item : mode->allActiveItems) SetTappable(item, true);
        for (const Ref<Object>& item : mode->allActiveItems) {
            while (bot::ClearTheWay(*this)) Wait(1);
            EXPECT_TRUE(!item->IsActive() || bot::Reach(*this, item)) << location << ": " << item->Name();
        }
    }
}

TEST_F(ShippedLocationsTest, TheKitchenIsPlayedAsPairsAndItsHintShowsThePartner) {
    Enter("Kitchen", GameType::FindObject);
    ASSERT_TRUE(GameLogicFindPair::Instance);
    const Ref<Object> first = GameLogicFindPair::Instance->activeItems.at(0);
    ASSERT_TRUE(bot::TapInPicture(*this, first));
    Tap("HintButton");
    for (const Ref<Object>& item : GameLogicFindPair::Instance->activeItems) {
        const bool isPartner = item != first && item->Get<PickItem>()->group == first->Get<PickItem>()->group;
        EXPECT_EQ(static_cast<bool>(item->Get<PickItem>()->lassoGO), isPartner) << item->Name();
    }
    bot::Solve(*this);
    Wait(5);
    EXPECT_EQ(Prefs().GetInt("Kitchen_modeFindObject"), 1);

    Enter("Kitchen", GameType::FindObjectByImage);
    ASSERT_TRUE(GameLogicFind::Instance);
    for (const auto& entry : Named("TextPanel")->GetAllBelow<TaskObjectScript>()) {
        EXPECT_TRUE(entry->isImage);
        EXPECT_EQ(entry->Count, 1);
    }
}

} // namespace
} // namespace fennow
