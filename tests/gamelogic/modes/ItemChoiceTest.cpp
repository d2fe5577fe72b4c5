/*
 * Checks which items a visit asks for, and which others stay in sight, depending on the pass, the
 * mode, hand-made lists, remote settings and chance. Each test adds its items, stores its settings
 * and calls Open, which makes the choice; Wanted() then gives the names asked for. FindGameStudy
 * holds the number of completed passes, so a stored 1 means that pass 2 is being played. Choices
 * left to chance are repeated over several visits or checked by their number alone.
 */
#include "tests/support/SmallLevel.h"

namespace fennow {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class ItemChoiceTest : public SmallLevel {
protected:
    static int CountShown(const Names& names) {
        return static_cast<int>(
            std::ranges::count_if(names, [](const std::string& name) { return static_cast<bool>(Item(name)); }));
    }
};

TEST_F(ItemChoiceTest, TheLastFittingEntryOfAThresholdListWins) {
    AddItems(1);
    Open();
    // The order in the list decides, not the size of the threshold. Pass 0 reaches no entry and
    // gets 0, pass 1 gets 6, and pass 2 gets 9. Pass 3 fits all three entries and still gets 9,
    // because 2:9 stands after 3:5.
    for (const auto& [pass, value] : {std::pair{0, 0}, {1, 6}, {2, 9}, {3, 9}})
        EXPECT_EQ(Mode().GetValueForPass(pass, "1:6,3:5,2:9"), value) << pass;
}

TEST_F(ItemChoiceTest, TheCountGrowsWithThePassesOfTheModeAlone) {
    AddItems(10);
    // Two passes in this mode raise its count to 8, while DarkMode, not played yet, still asks for
    // 5.
    Saved().SetInt("Study_modeFindObject", 2);
    Open();
    EXPECT_THAT(Wanted(), SizeIs(8));
    Open(GameType::DarkMode);
    EXPECT_THAT(Wanted(), SizeIs(5));
}

TEST_F(ItemChoiceTest, AMalformedRemoteListGivesWayToTheBuiltInOne) {
    AddItems(10);
    // The first entry alone would give 2, but one unreadable entry discards the whole list, and
    // the built-in 6 applies.
    Saved().SetString("adjustMaxItemsToFind", "1:2,soon");
    Open();
    EXPECT_THAT(Wanted(), SizeIs(6));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("adjustMaxItemsToFind")));
}

TEST_F(ItemChoiceTest, ARemoteListThatGivesThePassNothingGivesWayToTheBuiltInOne) {
    AddItems(10);
    const struct {
        const char* key;
        const char* list;
        GameType mode;
        // Neither list has a usable number for pass 1: one starts at pass 2, the other gives 0.
        // The count is what the built-in list of that mode yields.
        int count;
    } lists[] = {{"adjustMaxItemsToFind", "2:6", GameType::FindObject, 6},
                 {"adjustMaxItemsToFind_Night", "1:0,3:9", GameType::DarkMode, 5}};
    for (const auto& remote : lists) {
        Saved().SetString(remote.key, remote.list);
        Restart();
        Open(remote.mode);
        EXPECT_THAT(Wanted(), SizeIs(remote.count)) << remote.key;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(remote.key), HasSubstr(remote.list)))) << remote.key;
    }
}

TEST_F(ItemChoiceTest, HandMadeListsAreTakenWholeAndInTurn) {
    // The limit of 2 does not shorten the hand-made list of three, nor fill up the second one,
    // which has a single item. It applies on the third visit, which has no list.
    AddItems(10);
    const std::string lists = R"(adjustMaxItemsToFind="1:2" secondElements="/LevelCanvas/hand"
        firstElements="/LevelCanvas/coin, /LevelCanvas/star, /LevelCanvas/lock")";
    Open(GameType::FindObject, lists);
    EXPECT_THAT(Wanted(), UnorderedElementsAre("coin", "star", "lock"));
    EXPECT_EQ(TextOf("ItemCount"), "0/3");
    Prefs().SetInt("FindGameStudy", 1);
    Open(GameType::FindObject, lists);
    EXPECT_THAT(Wanted(), ElementsAre("hand"));
    Prefs().SetInt("FindGameStudy", 2);
    Open(GameType::FindObject, lists);
    EXPECT_THAT(Wanted(), SizeIs(2)) << "an empty list is made up for by chance";
}

TEST_F(ItemChoiceTest, UnfitItemsStayAwayEvenFromAHandMadeList) {
    AddItem("coin", R"(noContour="true")");
    AddItem("star", R"(noNight="true")");
    AddItem("lock", R"(fromPass="2")");
    AddItem("clock", R"(untilPass="1")");
    const std::string list =
        R"(firstElements="/LevelCanvas/coin, /LevelCanvas/star, /LevelCanvas/lock, /LevelCanvas/clock")";
    // Pass 1 with silhouettes: the coin has no contour and the lock comes in from pass 2, so both
    // are left out and hidden, the coin's shading included.
    Open(GameType::FindObjectByImage, list);
    EXPECT_THAT(Wanted(), UnorderedElementsAre("star", "clock"));
    EXPECT_EQ(CountShown({"coin", "coin_shading", "lock"}), 0);
    // In the dark the coin is fit again and the star is not.
    Open(GameType::DarkMode, list);
    EXPECT_THAT(Wanted(), UnorderedElementsAre("coin", "clock"));
    // Pass 2 lets the lock in, and the clock, allowed until pass 1, drops out.
    Prefs().SetInt("FindGameStudy", 1);
    Open(GameType::FindObject, list);
    EXPECT_THAT(Wanted(), UnorderedElementsAre("coin", "star", "lock"));
}

TEST_F(ItemChoiceTest, TheSilhouettesNeverAskTwoLookAlikesTogether) {
    AddItems(10);
    const std::string records = R"(<lookAlikes Items="/LevelCanvas/coin, /LevelCanvas/star"/>
        <lookAlikes Items="/LevelCanvas/lock, /LevelCanvas/clock, /LevelCanvas/cog"/>)";
    Saved().SetInt("FindGameStudy", 4);
    // One of the two and one of the three look-alikes may be asked for, so 10 - 1 - 2 = 7 remain.
    // Finding by word has no such rule and asks for all ten.
    for (const auto& [mode, asked] : {std::pair{GameType::FindObject, 10}, {GameType::FindObjectByImage, 7}}) {
        for (int visit = 0; visit < 5; ++visit) {
            Open(mode, R"(adjustMaxItemsToFind="1:10")", records);
            EXPECT_THAT(Wanted(), SizeIs(asked)) << static_cast<int>(mode);
        }
    }
    // A hand-made list made by hand is kept to the same rule.
    Prefs().DeleteKey("FindGameStudy");
    Open(GameType::FindObjectByImage, R"(firstElements="/LevelCanvas/coin, /LevelCanvas/star, /LevelCanvas/hand")",
         records);
    EXPECT_THAT(Wanted(), AllOf(SizeIs(2), Contains("hand")));
}

TEST_F(ItemChoiceTest, ChanceAsksNoFewerThanTheLastHandMadeList) {
    AddItems(10);
    const std::string lists = R"(fourthElements="/LevelCanvas/coin, /LevelCanvas/star, /LevelCanvas/lock,
        /LevelCanvas/clock, /LevelCanvas/cog, /LevelCanvas/energy, /LevelCanvas/hand")";
    for (const GameType mode : {GameType::FindObject, GameType::FindObjectByImage, GameType::DarkMode}) {
        Saved().SetInt("FindGameStudy", 3);
        Open(mode, lists);
        EXPECT_THAT(Wanted(), SizeIs(7)) << static_cast<int>(mode);
        // The visit after the last list is drawn by chance, but still asks for the seven items
        // that list had.
        Prefs().SetInt("FindGameStudy", 4);
        Open(mode, lists);
        EXPECT_THAT(Wanted(), SizeIs(7)) << static_cast<int>(mode);
    }
}

TEST_F(ItemChoiceTest, ChancePrefersPrimeItemsAndTheUnplayedAlternativesOfAGroup) {
    AddItems(9);
    AddItem("info", R"(isPrime="true")");
    Saved().SetInt("FindGameStudy", 5);
    for (int visit = 0; visit < 4; ++visit) {
        Open(GameType::FindObject, R"(adjustMaxItemsToFind="1:3")",
             R"(<exclusiveGroups Group="g" GroupItems="/LevelCanvas/coin, /LevelCanvas/star, /LevelCanvas/lock"/>)");
        EXPECT_THAT(Wanted(), SizeIs(3));
        // Counts what is in sight, not just what is asked for: the rest of the group must be
        // hidden too.
        EXPECT_LE(CountShown({"coin", "star", "lock"}), 1);
        if (visit > 0) {
            EXPECT_THAT(Wanted(), Contains(AnyOf("star", "lock")));
        } else {
            EXPECT_THAT(Wanted(), Contains("info"));
        }
        // Records the coin as played, whatever was drawn, so from the second visit on the group
        // has to offer the star or the lock.
        Mode().playedItemsNames = {"coin"};
        Mode().SavePlayedItemsToPrefs();
    }
}

TEST_F(ItemChoiceTest, AListedObjectThatIsNoItemIsNamedAndLeftOut) {
    AddItems(3);
    // The shading exists in the level but is no item. The error names both the list and the
    // object, and the choice goes on without it.
    Open(GameType::FindObject, R"(routeItems="/LevelCanvas/coin_shading")");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("routeItems"), HasSubstr("coin_shading"))));
    EXPECT_THAT(Wanted(), UnorderedElementsAre("coin", "star", "lock"));
}

TEST_F(ItemChoiceTest, NameTwinsAndItemsBeyondTheLimitAreHidden) {
    AddItem("coin");
    // Shares its word with the coin, so it could be mistaken for the item asked for and must not
    // be seen.
    AddItem("star", "", "coin");
    AddItems(10);
    files.Write("Levels/Study.xml", R"(<scene name="Study" game_type="list" itemScore="100"/>)");
    Saved().SetString("adjustInactiveLimit", "1:2");
    Open(GameType::FindObject, R"(firstElements="/LevelCanvas/coin")");
    EXPECT_FALSE(Item("star"));
    // The coin asked for, and the three others that a limit of 2 leaves in sight.
    EXPECT_EQ(CountShown(things), 1 + 3);
}

TEST_F(ItemChoiceTest, ANegativeRemoteLimitOfOtherItemsGivesWayToTheBuiltInOne) {
    AddItems(10);
    files.Write("Levels/Study.xml", R"(<scene name="Study" game_type="list" itemScore="100"/>)");
    // Well formed and meant for pass 1, so it is the negative number alone that rules the entry
    // out.
    Saved().SetString("adjustInactiveLimit", "1:-2");
    Open();
    EXPECT_EQ(CountShown(things), 10) << "the built-in limit of the first pass leaves the four others in sight";
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("adjustInactiveLimit"), HasSubstr(R"("1:-2")"), HasSubstr("pass 1"))));
}

TEST_F(ItemChoiceTest, TheStorysItemIsAskedForOnlyOnItsStep) {
    AddItem("coin");
    AddItem("star", R"(routeStep="7")");
    const std::string lists = R"(firstElements="/LevelCanvas/coin" routeItems="/LevelCanvas/star")";
    Open(GameType::FindObject, lists);
    EXPECT_THAT(Wanted(), ElementsAre("coin"));
    // The step is set between two visits, since Open is what makes the choice; the star then joins
    // the hand-made list.
    AppController::Instance->SetCurrentStep("7");
    Open(GameType::FindObject, lists);
    EXPECT_THAT(Wanted(), IsSupersetOf({"coin", "star"}));
}

} // namespace
} // namespace fennow
