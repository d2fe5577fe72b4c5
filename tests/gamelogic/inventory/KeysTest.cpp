/*
 * Plays a small level through scripted drags, taps and gamepad presses, and checks where each key
 * comes to rest, what the flags say and when the level ends. Begin has to come first in a test,
 * because it enters the level and fills the bar; a test then changes waitID or acceptID to make a
 * slot wait for one key and accept another. The moves include the time a key needs to travel,
 * except TapInto, whose callers wait themselves. PlaceOf then compares the key's own record with
 * the bar's.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCursor.h"
#include "gamelogic/inventory/KeyPictures.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// The workshop's four slots, active, with keys named after them. A slot's flag is set while the rules think it full.
class Keys : public ScriptedLevelTest {
protected:
    void Begin(bool hashed, const std::string& moreRules = "") {
        WriteRules("Workshop", moreRules + R"(<rule event="didPlugIntoSlot"><action type="setflag"/></rule>
                                              <rule event="didUnplugFromSlot"><action type="clearflag"/></rule>)");
        Enter("Workshop");
        Prefs().SetInt("showRepositoryTutorial", 1);
        Bar().isHashed = hashed;
        for (const std::string name : {"star", "moon", "sun", "heart"}) {
            // Both lists start out the same. acceptID decides which keys a slot takes in, waitID
            // which key counts as right there, so a test that changes one of them gets a slot that
            // can be filled wrongly.
            Slot(name).waitID = Slot(name).acceptID = {name};
            Do("type='activate' actor='slot-" + name + "'");
            Bar().Owner()->Show();
            Bar().AddItemToRepository(name, RepositoryCatcher::nextFreeSlot, "Images/Objects/" + name + "-wheel");
        }
        Step(2);
    }

    static RepositoryCatcher& Bar() { return *RepositoryCatcher::Instance; }
    static PlaceKeysController& Slot(const std::string& name) { return *Find<PlaceKeysController>("slot-" + name); }
    /// Where the key has come to rest: "bar", or the name of a slot that also knows of it.
    static std::string PlaceOf(const std::string& name) {
        // A key in flight, or one whose parent, myCurrentPlace and entry in the bar disagree,
        // comes out as "lost", so half-updated records fail a comparison instead of passing as a
        // place.
        const TransformKeys& key = *Find<TransformKeys>(name);
        const Ref<Object> parent = key.Owner()->Parent();
        if (parent == key.repoSlot && !key.myCurrentPlace) return "bar";
        return parent == key.myCurrentPlace && Bar().GetObjectInSlotName(parent->Name()) == name ? parent->Name()
                                                                                                 : "lost";
    }

    void Drop(const std::string& key, Vec2 point) {
        Drag(Centre(key), point);
        Wait(1.5f);
    }
    /// Comes down on the slot without passing over any other.
    void DropOn(const std::string& key, const std::string& slot) {
        Press(Centre(key));
        Step();
        // The detour by the left edge matters for hashed keys, which snap into a fitting slot as
        // soon as they hover over it.
        for (const Vec2 point : {Vec2{5, 700}, Centre("slot-" + slot)}) {
            MoveTo(point);
            Step(2);
        }
        Release(Centre("slot-" + slot));
        Wait(1.5f);
    }
    // Returns while the key is still on its way; wait about 1.5 seconds before asking PlaceOf.
    void TapInto(const std::string& key, const std::string& slot) {
        Tap(key);
        Wait(0.3f);
        Tap(Centre("slot-" + slot));
    }
};

TEST_F(Keys, ADropFindsASlotNearbyOnlyForAKeyFromTheBar) {
    Begin(false);
    // The reach is a tenth of the background's height: a drop at 1.05 of it misses, one at 0.95 is
    // caught.
    const float reach = Named("BackgroundArt")->Rect().WorldBounds().height / 10;
    const auto below = [](const std::string& slot, float distance) {
        return Vec2{Centre(slot).x, Named(slot)->Rect().WorldBounds().y - distance};
    };
    Drop("star", below("slot-star", reach * 1.05f));
    EXPECT_EQ(PlaceOf("star"), "bar");
    Drop("star", below("slot-star", reach * 0.95f));
    EXPECT_EQ(PlaceOf("star"), "slot-star");
    EXPECT_TRUE(Rules().isFlag("slot-star"));
    // The slot is still close by, but this time the key starts from a slot, so nothing catches it
    // and it returns to the bar.
    Drop("star", below("slot-star", 20));
    EXPECT_EQ(PlaceOf("star"), "bar");
    EXPECT_FALSE(Rules().isFlag("slot-star"));
    EXPECT_EQ(Find<Image>("star")->sprite->name, "star-wheel");

    DropOn("moon", "star");
    EXPECT_EQ(PlaceOf("moon"), "slot-moon") << "a waiting slot within reach wins over the one under the pointer";
    // Slot-star accepts the star alone and no slot that takes the heart is within reach, so the
    // key goes back.
    DropOn("heart", "star");
    EXPECT_EQ(PlaceOf("heart"), "bar");
}

TEST_F(Keys, TapsPlaceDisplaceAndTakeBack) {
    touch = true;
    Begin(false);
    Slot("star").acceptID = {"star", "sun"};
    // Each row holds the key, the slot, and the places then expected of sun and star. The moon's
    // slot refuses the sun, the star's slot takes it through acceptID, and the star then pushes
    // the sun back to the bar.
    const std::tuple<const char*, const char*, const char*, const char*> steps[] = {
        {"sun", "moon", "bar", "bar"}, {"sun", "star", "slot-star", "bar"}, {"star", "star", "bar", "slot-star"}};
    for (const auto& [key, slot, sun, star] : steps) {
        TapInto(key, slot);
        Wait(1.5f);
        EXPECT_EQ(PlaceOf("sun") + " " + PlaceOf("star"), std::string(sun) + " " + star);
    }
    Tap("star");
    Wait(1.5f);
    EXPECT_EQ(PlaceOf("star"), "bar");
    EXPECT_FALSE(Rules().isFlag("slot-star") || Slot("star").keyAtThePlace);
}

TEST_F(Keys, TheGamepadPlacesAKey) {
    Begin(false);
    window.Send({InputEvent::Kind::PadConnected});
    // The first press picks the key up and the second puts it down, just as two taps would.
    for (const char* target : {"star", "slot-star"}) {
        Find<VirtualCursor>("GamepadPointer")->SetPosition(Centre(target));
        PressKey(Key::PadA);
        Wait(1);
    }
    EXPECT_EQ(PlaceOf("star"), "slot-star");
}

TEST_F(Keys, WithEverySlotTakenAHintSendsAWrongKeyBack) {
    Begin(false);
    // The slot still accepts the star but waits for something else, so all four slots fill up with
    // one wrong key among them.
    Slot("star").waitID = {"another"};
    for (const char* name : {"star", "moon", "sun", "heart"}) {
        TapInto(name, name);
        Wait(1.5f);
    }
    // With no items left to point out, the hint turns to the keys: its timer starts, but no lasso
    // appears.
    GameLogicFind::Instance->activeItems.clear();
    Tap("HintButton");
    EXPECT_TRUE(Find("HintTimer") && !Find("HintLasso"));
    Wait(1.5f);
    EXPECT_EQ(PlaceOf("star") + " " + PlaceOf("moon"), "bar slot-moon");
}

TEST_F(Keys, AKeyOnItsWayTurnsRoundAndRestsWhileTheGameIsAway) {
    Begin(false);
    Slot("heart").acceptID = {"star"};
    TapInto("star", "heart");
    // Sent off again before it reaches slot-heart, the key must change course, and slot-heart must
    // not go on claiming it.
    Tap(Centre("slot-star"));
    Focus(false);
    const Vec2 frozen = Centre("star");
    Wait(1);
    EXPECT_EQ(Centre("star"), frozen);
    Focus(true);
    Wait(1.5f);
    EXPECT_EQ(PlaceOf("star"), "slot-star");
    EXPECT_FALSE(Slot("heart").keyAtThePlace);
}

TEST_F(Keys, APressOnTheBarPicksUpTheNearestKey) {
    Begin(false);
    const Bounds place = Named("moon")->Parent()->Rect().WorldBounds();
    // The press lands one unit inside the corner of the key's cell, not on the key's centre.
    Drag(place.Min() + Vec2{1, 1}, Centre("slot-moon"));
    Wait(1.5f);
    EXPECT_EQ(PlaceOf("moon"), "slot-moon");
}

TEST_F(Keys, TheLevelEndsWhenEverySlotHoldsWhatItWaitsFor) {
    // Gives the bar a clock to write the time to; the scene has to be in place before Begin enters
    // the level.
    files.Write("Scenes/Workshop.xml", R"(<scene><use template="Templates/Locations/Workshop">
        <in path="RepositoryPanel"><RepositoryCatcher time="/Clock"/></in></use>
        <object name="Clock"><Text/></object></scene>)");
    Begin(false);
    const Ref<EndGame> end = Find<EndGame>("GameController");
    Slot("star").acceptID = Slot("moon").acceptID = {"star", "moon"};
    // Star and moon go into each other's slots. Every slot is then full with a key it accepts, yet
    // two hold the wrong one, so even a minute's wait must not end the level.
    const std::pair<const char*, const char*> crosswise[] = {
        {"sun", "sun"}, {"heart", "heart"}, {"star", "moon"}, {"moon", "star"}};
    for (const auto& [key, slot] : crosswise) DropOn(key, slot);
    Wait(60);
    EXPECT_FALSE(end->levelEnded);

    DropOn("star", "star");
    DropOn("moon", "moon");
    // The closing words appear at once, while levelEnded follows within the next second.
    EXPECT_EQ(Find<Text>("TextPanel")->text, "Well done!");
    EXPECT_FALSE(end->levelEnded);
    EXPECT_THAT(Find<Text>("Clock")->text, testing::StartsWith("01:"));
    Wait(1);
    EXPECT_TRUE(end->levelEnded);
    EXPECT_GE(AppController::Instance->ScoreValue(), 60);
}

TEST_F(Keys, HashedKeysSnapInAndACompleteSetIsLocked) {
    // Cancelling the standard reaction to this event keeps the level from ending, so the locked
    // set can still be tried out.
    Begin(true, R"(<rule event="didLastHashPutOnPlace" cancelstd="yes"/>)");
    Slot("heart").waitID = Slot("heart").acceptID = {"heart", "star"};
    Press(Centre("star"));
    MoveTo(Centre("slot-heart"));
    Wait(1);
    EXPECT_EQ(PlaceOf("star"), "slot-heart") << "without being let go";
    Release(Centre("slot-heart"));
    DropOn("star", "star");
    EXPECT_FALSE(Slot("heart").keyAtThePlace);

    for (const std::string name : {"moon", "sun", "heart"}) DropOn(name, name);
    // In an incomplete set a tap or a drag would move these keys; now neither may.
    Tap("sun");
    DropOn("moon", "star");
    Wait(3);
    EXPECT_EQ(PlaceOf("sun") + " " + PlaceOf("moon"), "slot-sun slot-moon");
    EXPECT_FALSE(Find<EndGame>("GameController")->levelEnded);
}

TEST_F(Keys, MistakesInTheDataAreReportedAndLoseNoKey) {
    files.Write("Images/Map/repository.xml", R"(<repository>
        <item id="star" image="/star"><a slot="slot-sun" image="Workshop/slot-sun"/><a slot="slot-moon"/></item>
        </repository>)");
    Begin(false);
    // An entry without an image takes the picture of the other slot instead of staying empty.
    EXPECT_THAT(KeyPictures::Read("star").bySlot,
                ElementsAre(Pair("slot-moon", "Workshop/slot-sun"), Pair("slot-sun", "Workshop/slot-sun")));
    DropOn("star", "star");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no picture for the slot slot-star")));
    EXPECT_EQ(PlaceOf("star"), "bar");
    EXPECT_FALSE(Slot("star").keyAtThePlace || Rules().isFlag("slot-star"));

    // Four keys are in the bar already; the fifth and sixth still fit, and the seventh is
    // reported.
    for (const char* name : {"fifth", "sixth", "seventh"}) Bar().Collect(name);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("seventh")));
}

} // namespace
} // namespace fennow
