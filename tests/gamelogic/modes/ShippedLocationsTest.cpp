#include "core/helpers/Results.h"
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

/// What a visit asks, given how often the location was completed in all and in this mode; -1 where the location is
/// played by its own rules.
int Asked(ShippedLocationsTest& test, const std::string& location, GameType mode, int passes, int passesInMode) {
    if (passes == 0)
        Prefs().DeleteKey("FindGame" + location);
    else
        Prefs().SetInt("FindGame" + location, passes);
    Prefs().SetInt(location + "_mode" + EnumName(mode), passesInMode);
    bot::Open(test, location, mode);
    const Ref<GameLogicFind> running = GameLogicFind::Running();
    return running ? running->selectedItemsCount : -1;
}

// In the seek modes, for a player who comes to the mode for the first time on each visit, for one who always plays it,
// and between them; in the differences, for one who always plays them.
TEST_F(ShippedLocationsTest, NoLaterVisitAsksForFewerThings) {
    for (const std::string& location : AppController::Instance->GetEachLocationsName()) {
        if (!Assets().Exists("Templates/Locations/" + location)) continue;
        for (const GameType mode :
             {GameType::FindObject, GameType::FindObjectByImage, GameType::DarkMode, GameType::Difference}) {
            const bool seeking = mode != GameType::Difference;
            int newcomer = 0, regular = 0;
            // The differences' own count grows again at the eighth pass in the mode.
            const int lastVisit = seeking ? 5 : 9;
            for (int visit = 1; visit <= lastVisit; ++visit) {
                SCOPED_TRACE(location + " " + EnumName(mode) + ", visit " + std::to_string(visit));
                const int first = seeking ? Asked(*this, location, mode, visit - 1, 0) : 0;
                if (first < 0) break;
                const int again = visit == 1 && seeking ? first : Asked(*this, location, mode, visit - 1, visit - 1);
                if (again < 0) break;
                EXPECT_GE(first, newcomer);
                EXPECT_GE(again, regular);
                EXPECT_GE(again, first);
                std::tie(newcomer, regular) = std::pair(first, again);
            }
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
