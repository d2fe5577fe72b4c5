/*
 * Checks the task panel in small levels made on the spot: how its entries are laid out, how those
 * without room are held back, and how messages and marked words are rendered. Items are added
 * before Open, which starts the level with them. Layout tests then go through ExpectTidy, and the
 * bot solves the level to show that the entries held back do come up.
 */
#include "engine/ui/Image.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "tests/support/SmallLevel.h"

namespace fennow {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TaskPanelTest : public SmallLevel {
protected:
    // Items that share a word get the same group and name. With 2 to a word, indexes 0 and 1 give
    // word 0, indexes 2 and 3 give word 1; with 1, each item has a word of its own.
    void AddLongWords(int itemsToAWord) {
        for (int index = 0; const std::string& thing : things) {
            const int word = index++ / itemsToAWord;
            AddItem(thing, fmt::format(R"(group="{}")", word),
                    fmt::format("A most remarkably long name, number {}", word));
        }
    }

    static void ExpectTidy() {
        const Bounds panel = Named("TextPanel")->Rect().WorldBounds();
        std::vector<Bounds> taken;
        for (const auto& entry : Entries()) {
            const Bounds bounds = entry->Rect().WorldBounds();
            // World y grows upwards from the bottom of the screen, so an entry whose top is at or
            // below 0 is out of sight and takes no room.
            if (bounds.Max().y <= 0) continue;
            EXPECT_NEAR(bounds.Intersection(panel).width, bounds.width, 0.1f);
            for (const Bounds& other : taken) {
                const Bounds overlap = bounds.Intersection(other);
                // Entries may touch: an overlap less than 0.1 high is put down to rounding.
                EXPECT_TRUE(overlap.IsEmpty() || overlap.height < 0.1f) << entry->Name();
            }
            taken.push_back(bounds);
        }
        // Without a minimum, a panel with no visible entries would pass the checks above.
        EXPECT_GE(taken.size(), 2u);
    }
};

TEST_F(TaskPanelTest, WordsWithoutRoomWaitTheirTurn) {
    AddLongWords(1);
    Open();
    ExpectTidy();
    ASSERT_THAT(Mode().selectedItems, testing::Not(IsEmpty()));
    // An item still waiting in selectedItems must not be tappable before its word is shown.
    EXPECT_FALSE(PointOn(*Mode().selectedItems.front()));
    Resize({800, 900});
    Wait(1);
    ExpectTidy();
    bot::Solve(*this);
    EXPECT_EQ(TextOf("ItemCount"), "6/6");
}

TEST_F(TaskPanelTest, PairsWithoutRoomAreAskedForLater) {
    AddLongWords(2);
    Open(GameType::Pair);
    ASSERT_THAT(Mode().selectedItems, testing::Not(IsEmpty()));
    bot::Solve(*this);
    EXPECT_THAT(Wanted(), IsEmpty());
}

TEST_F(TaskPanelTest, AMessageStandsInForTheEntries) {
    AddItems(3);
    Open();
    TapItem("coin");
    Mode().TaskPanel()->DisplayText(true, "Look ##here##");
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_EQ(TextOf("TextPanel"),
              "Look <color=" + HelpFunctions::GetVarFromGamemap("#markedTextColor") + ">here</color>");
    Wait(2);
    Mode().TaskPanel()->DisplayText(false, "");
    // Three items less the coin found before the message.
    EXPECT_THAT(Entries(), SizeIs(2));
    ExpectTidy();
}

TEST_F(TaskPanelTest, ASilhouetteIsTheItemsShapeInOneColour) {
    AddItem("star");
    Open(GameType::FindObjectByImage);
    const Pixels& shape = Entries().at(0)->ImageScript->sprite->texture->Read();
    // The transparent corner shows that the item's outline is kept; the opaque middle with little
    // blue shows that its inside is filled in.
    EXPECT_EQ(shape.At(0, 0).a, 0);
    const Color middle = shape.At(shape.Width() / 2, shape.Height() / 2);
    EXPECT_EQ(middle.a, 1);
    EXPECT_LT(middle.b, 0.1f);
}

TEST_F(TaskPanelTest, MarkupAndVariables) {
    Restart();
    // Markers work in pairs, so the last one, which has no partner, is dropped and its text stays
    // plain.
    EXPECT_EQ(HelpFunctions::GetText("##a## b ##c## ##d", "red"), "<color=red>a</color> b <color=red>c</color> d");
    // A name without a leading # comes back as it is, and so does an unknown one; a trailing # is
    // tolerated.
    EXPECT_EQ(HelpFunctions::GetVarFromGamemap("markedTextColor"), "markedTextColor");
    EXPECT_EQ(HelpFunctions::GetVarFromGamemap("#unknown"), "#unknown");
    EXPECT_THAT(HelpFunctions::GetVarFromGamemap("#markedTextColor#"), testing::MatchesRegex("#[0-9a-f]{6}"));
}

} // namespace
} // namespace fennow
