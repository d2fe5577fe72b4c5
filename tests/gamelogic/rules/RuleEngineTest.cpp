/*
 * Checks how rules are read from XML, chosen for an event and carried out. The RuleFile tests
 * build a rule, action or condition straight from one element and need no running game. The
 * RuleEngine tests write rule files first, then restart or enter a location so that they are
 * loaded, and raise events or run single actions. Flags and the content of the bar show which
 * actions ran, and looks before and after a delay show when.
 */
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

XmlElement Element(const std::string& attributes) {
    return ParseXml("<x " + attributes + "/>", "rules.xml").First("x");
}

TEST(RuleFile, EventNamesAreExactAndOtherWordsAreNot) {
    // Names must match to the letter, so Tapped is no event. The name with the escape holds the
    // Cyrillic letter U+0441, which looks like a Latin c, and a Latin spelling would be a
    // different string. The escape takes exactly four digits, so the e after it is a letter of the
    // name.
    const std::pair<const char*, Rule::EventType> events[] = {
        {"tapped", Rule::ET_tapped},
        {"Tapped", Rule::ET_None},
        {"found", Rule::ET_foundDidOut},
        {"didLastHashPutOnPla\u0441e", Rule::ET_didLastHashPutOnPlace},
        {"didSceneCompleted", Rule::ET_didSceneCompleted}};
    for (const auto& [word, event] : events)
        EXPECT_EQ(Rule(Element("event='" + std::string(word) + "'")).eventType, event) << word;

    // Case counts for the value of cancelstd, where Yes leaves it false, but not for the types of
    // actions and conditions or for inverse.
    EXPECT_FALSE(Rule(Element("cancelstd='Yes'")).cancelStd);
    EXPECT_EQ(GPAction(Element("type='Hide'")).type, GPAction::AT_Hide);
    EXPECT_EQ(GPAction(Element("type='vanish'")).type, GPAction::AT_None);
    // Parameters are ordered by their number, not by their place in the element, and the gaps are
    // closed: 2 and 5 become the first and second entry. Where both spellings of a number are
    // given, param2 wins over p2.
    const GPCondition condition(Element("type='OBJINREPO' inverse='YES' p5='c' param2='b' p2='unread'"));
    EXPECT_EQ(condition.type, GPCondition::CN_InRepo);
    EXPECT_TRUE(condition.invers);
    EXPECT_THAT(condition.param, ElementsAre("b", "c"));
}

TEST(RuleFile, NumbersAreReadLooselyAndABadOneIsNamed) {
    // The comma is dropped rather than read as a decimal point, so 1,5 gives 15; blanks are
    // ignored and brackets make a number negative.
    const GPAction action(Element("duration='1,5' delay=' 2 ' x='(3)'"));
    EXPECT_THAT((std::vector{action.actDuration, action.delay, action.x}), ElementsAre(15, 2, -3));
    EXPECT_THAT([] { GPAction(Element("delay='soon'")); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("rules.xml:1: delay=\"soon\"")));
}

class RuleEngine : public ScriptedLevelTest {
protected:
    static std::string NameOfRuleFor(Rule::EventType event, const std::string& actor) {
        const Rule* rule = Rules().FindRuleFor(event, actor, "MansionGate");
        return rule ? rule->name : "none";
    }
};

TEST_F(RuleEngine, PrefersTheRouteStepThenTheSceneThenTheNamedActor) {
    WriteRules("Map", R"(<rule name="global-door" event="tapped" item="door"/>
                         <rule name="global-step" event="found" routeStep="3"/>
                         <rule name="global-elsewhere" event="didPlay" scene="Study"/>
                         <rule name="global-call" event="callRule" item="shared"/>)");
    WriteRules("MansionGate", R"(<rule name="other-step" event="tapped" routeStep="4"/>
                                 <rule name="any" event="tapped"/>
                                 <rule name="any-again" event="tapped"/>
                                 <rule name="key" event="tapped" item="key"/>
                                 <rule name="found-key" event="found" item="key"/>
                                 <rule name="elsewhere" event="didPlay" scene="Study"/>
                                 <rule name="open"/>)");
    Enter("MansionGate", GameType::FindObject, "3");
    // At step 3 other-step is out. The rule for key wins over any, which stands earlier in the
    // file, and any wins over any-again by that order. A tap on door goes to any, since a rule of
    // the scene comes before a global one that names the actor, but global-step beats found-key
    // because it belongs to the route step. Both didPlay rules are bound to Study, so none
    // applies.
    const std::tuple<Rule::EventType, const char*, const char*> cases[] = {{Rule::ET_tapped, "key", "key"},
                                                                           {Rule::ET_tapped, "door", "any"},
                                                                           {Rule::ET_tapped, "", "any"},
                                                                           {Rule::ET_foundDidOut, "key", "global-step"},
                                                                           {Rule::ET_didPlay, "", "none"},
                                                                           {Rule::ET_callRule, "open", "open"},
                                                                           {Rule::ET_callRule, "shared", "global-call"},
                                                                           {Rule::ET_callRule, "unknown", "none"}};
    for (const auto& [event, actor, rule] : cases) EXPECT_EQ(NameOfRuleFor(event, actor), rule) << actor;

    AppController::Instance->SetCurrentStep("4");
    EXPECT_EQ(NameOfRuleFor(Rule::ET_foundDidOut, "key"), "found-key");
    EXPECT_EQ(NameOfRuleFor(Rule::ET_tapped, "door"), "any") << "step 4 leads elsewhere, so this is off the route";

    // Loading for another scene drops the rules of the one before, even if the new folder has no
    // rule file.
    Rules().LoadRulesForScene("Study", "NoSuchFolder");
    EXPECT_EQ(NameOfRuleFor(Rule::ET_tapped, "key"), "none");
}

TEST_F(RuleEngine, AnswersAtOnceAndRunsOneListOfActionsLater) {
    WriteRules("MansionGate", R"(<rule event="tapped" cancelstd="yes">
                                   <condition type="isFlag" p1="a" p2="" p3="b"/>
                                   <action type="setflag" actor="then" delay="1"/>
                                   <else type="setflag"/>
                                   <elseaction type="setflag" actor="otherwise"/>
                                 </rule>
                                 <rule event="isSceneCompleted" retbool="yes"/>)");
    Enter("MansionGate");
    EXPECT_TRUE(GamePlayManager::Report(Rule::ET_isSceneCompleted));
    EXPECT_FALSE(GamePlayManager::Report(Rule::ET_didPlay));

    Rules().SetFlag("a");
    // The answer does not depend on the condition: it is true although b is not set and the rule
    // will take its else actions.
    EXPECT_TRUE(GamePlayManager::Report(Rule::ET_tapped, "door"));
    EXPECT_FALSE(Rules().isFlag("door"));
    Wait(1.2f);
    // Both spellings of else feed one list. Its first action has no actor and sets a flag named
    // after the item of the event, door.
    EXPECT_TRUE(Rules().isFlag("door") && Rules().isFlag("otherwise") && !Rules().isFlag("then"));

    Rules().SetFlag("b");
    GamePlayManager::Report(Rule::ET_tapped, "window");
    Wait(0.9f);
    EXPECT_FALSE(Rules().isFlag("then"));
    // The delay of 1 second lies between the looks at 0.9 and 1.1. The empty p2 does not stop the
    // condition from holding once a and b are set.
    Wait(0.2f);
    EXPECT_TRUE(Rules().isFlag("then") && !Rules().isFlag("window"));
}

TEST_F(RuleEngine, ConditionsOnTheBarAreFalseWithoutOne) {
    const auto holds = [](const std::string& attributes) { return GPCondition(Element(attributes)).Check(); };
    Restart();
    for (const std::string type : {"objInRepo", "objInSlot", "collected"})
        EXPECT_FALSE(holds("type='" + type + "' inverse='yes'")) << type;
    EXPECT_TRUE(holds("type='isFlag'"));

    Reenter("MansionGate");
    EXPECT_TRUE(holds("type='collected'"));
    EXPECT_FALSE(holds("type='objInRepo' p1='gate-key'"));
    RepositoryCatcher::Instance->Collect("gate-key");
    // Before the collection the condition was false although a gate-key lay in the picture, so it
    // looks in the bar alone.
    EXPECT_TRUE(holds("type='objInRepo' p1='gate-key'")) << "its namesake still lies in the picture";
    EXPECT_TRUE(holds("type='objInSlot' p1='' p2='lock'"));
    // An empty key name is accepted above, but leaving out the slot is an error.
    EXPECT_THROW(holds("type='objInSlot' p1='gate-key'"), std::runtime_error);
}

TEST_F(RuleEngine, OnlyPersistentFlagsOutliveTheRun) {
    Enter("MansionGate");
    for (const std::string tag : {"kept", "cleared", "hidden"}) Do("type='setpersistentflag' actor='" + tag + "'");
    for (const std::string tag : {"brief", "hidden"}) Do("type='setflag' actor='" + tag + "'");
    // hidden was set both ways. Clearing it makes it read false for this run, yet the persistent
    // flag comes back after the restart, while cleared, which was only persistent, stays gone.
    for (const std::string tag : {"cleared", "hidden"}) Do("type='clearflag' actor='" + tag + "'");
    const auto flags = [] {
        return std::vector{Rules().isFlag("kept"), Rules().isFlag("brief"), Rules().isFlag("cleared"),
                           Rules().isFlag("hidden")};
    };
    EXPECT_THAT(flags(), ElementsAre(true, true, false, false));
    Restart();
    EXPECT_THAT(flags(), ElementsAre(true, false, false, true));
}

TEST_F(RuleEngine, ActionsDoNotFollowThePlayerIntoAnotherScene) {
    WriteRules("Map", R"(<rule event="didPlay">
                           <action type="setflag" actor="ran"/>
                           <action type="torepo" actor="prompt" delay="1"/>
                           <action type="torepo" actor="late" delay="3"/>
                         </rule>)");
    Enter("Workshop");
    Do("type='setflag' actor='ran' delay='2'");
    Reenter("MansionGate");
    // The event names a scene that is not the active one, so the setflag does not run. The torepo
    // with a delay of 1 still goes through, and within two steps instead of a second; the one with
    // a delay of 3 is dropped.
    Rules().RiseEvent(Rule::ET_didPlay, {.name = "Workshop"});
    Step(2);
    EXPECT_TRUE(RepositoryCatcher::Instance->IsObjectInRepo("prompt"));
    Wait(4);
    EXPECT_FALSE(Rules().isFlag("ran") || RepositoryCatcher::Instance->IsObjectInRepo("late"));
}

TEST_F(RuleEngine, ABadFileIsReportedAndABadNumberLeavesOutItsRuleAlone) {
    // The unclosed rule makes the whole file unreadable, so loading fails, whereas a bad number
    // below costs one rule and loading succeeds.
    WriteRules("Broken", "<rule>");
    WriteRules("BadNumber", R"(<rule event="tapped" item="first"/>
                               <rule event="tapped" item="second"><action delay="soon"/></rule>
                               <rule event="tapped" item="third"/>)");
    Restart();
    EXPECT_FALSE(Rules().LoadRulesForScene("Study", "Broken"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Images/Broken/gameplay")));
    EXPECT_TRUE(Rules().LoadRulesForScene("Study", "BadNumber"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Images/BadNumber/gameplay.xml:2: delay=\"soon\"")));
    EXPECT_TRUE(Rules().IsTapRuleFor("first", "Study") && Rules().IsTapRuleFor("third", "Study"));
    EXPECT_FALSE(Rules().IsTapRuleFor("second", "Study"));
    EXPECT_EQ(Rules().FindRulesAtScene("Study").size(), 2U);
}

TEST_F(RuleEngine, ABadNumberCostsOnlyTheRuleThatHoldsIt) {
    // The global rules are read once, when the game starts: a mistake there once cost every rule after it, and a
    // level that called one of those for its end could not end.
    WriteRules("Map", R"(<rule event="callRule" item="early"><action type="setflag" actor="early"/></rule>
                         <rule event="callRule" item="bad"><action type="moveby" delay="soon"/></rule>
                         <rule event="callRule" item="later"><action type="setflag" actor="later"/></rule>)");
    WriteRules("Study", R"(<rule event="didSceneLoad"><action type="setflag" actor="loaded"/></rule>
                           <rule event="tapped"><action type="moveby" x="far"/></rule>
                           <rule event="beforeSceneShow"><action type="setflag" actor="shown"/></rule>)");
    Enter("Study");
    // The order is that of loading: the global file at the start of the game, then the file of the
    // location.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Images/Map/gameplay.xml:2: delay=\"soon\""),
                                          HasSubstr("Images/Study/gameplay.xml:2: x=\"far\"")));
    EXPECT_TRUE(Rules().isFlag("loaded") && Rules().isFlag("shown"));
    // The global rules are not counted here; these are the two that remain of the three for Study.
    EXPECT_EQ(Rules().FindRulesAtScene("Study").size(), 2U);
    for (const char* call : {"early", "bad", "later"}) Do(std::string("type='runrule' actor='") + call + "'");
    EXPECT_TRUE(Rules().isFlag("early") && Rules().isFlag("later"));
}

} // namespace
} // namespace fennow
