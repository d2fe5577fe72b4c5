/*
 * Holds the matching and running of a single rule. The manager tries CheckStrictEvent and then
 * CheckSoftEvent on its rules, and calls RunEvent on the one it picks. RunEvent tests the
 * conditions, passes the actions or the else actions to GamePlayManager::DoAction, and returns the
 * rule's answer to the reporter. A rule is not changed by being run, so it can fire again.
 */
#include "gamelogic/rules/Rule.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/RuleWords.h"

namespace fennow {

namespace {

// The short word "found" is an alias for the later of the two found events.
Rule::EventType EventNamed(const std::string& word) {
    if (word == "found") return Rule::ET_foundDidOut;
    // A Cyrillic letter that looks just like "c" is an easy slip on a Russian keyboard.
    if (word == "didLastHashPutOnPla\u0441e") return Rule::ET_didLastHashPutOnPlace;
    return FromWord<Rule::EventType>(Rule::eventsTextCodes, word);
}

bool FitsRouteStep(const Rule& rule) {
    return rule.routeStep.empty() || rule.routeStep == AppController::Instance->CurrentStep();
}

bool FitsScene(const Rule& rule, const std::string& scene) {
    return rule.sceneId.empty() || rule.sceneId == scene;
}

// Stops at the first condition that fails. An empty list holds, so a rule without conditions runs
// its main actions.
bool AllHold(const std::vector<GPCondition>& conditions) {
    for (const GPCondition& condition : conditions) {
        if (!condition.Check()) {
            VraUtils::VraDebugOut("Condition is FALSE, switch to 'else' block\n" + condition.Description());
            return false;
        }
        VraUtils::VraDebugOut("Condition is OK\n" + condition.Description());
    }
    return true;
}

// Unset fields leave no line in the log, and Block likewise drops the title of an empty section.
std::string Line(const std::string& label, const std::string& value) {
    return value.empty() ? "" : "\t " + label + ": " + value + "\n";
}

std::string Block(const std::string& title, const std::string& lines) {
    return lines.empty() ? "" : " ----- " + title + " -----\n" + lines + " -------------------\n";
}

std::string Lines(const Rule::Actions& actions) {
    std::string lines;
    for (const auto& action : actions) lines += action->Description() + "\n";
    return lines;
}

} // namespace

// clang-format off
const std::array<std::string_view, Rule::ET_didSceneCompleted + 1> Rule::eventsTextCodes = {
    "none", "beforeSceneShow", "didSceneLoad", "isSceneCompleted", "tapped",
    "foundWillOut", "foundDidOut", "didPlay", "willSwitchOn", "willSwitchOff",
    "didSwitchOn", "didSwitchOff", "didFindLastItem", "didPlugIntoSlot", "didUnplugFromSlot",
    "callRule", "didPutOnPlace", "didLastHashPutOnPlace", "didScriptFinished", "didSceneCompleted"};
// clang-format on

std::string Rule::EventDescription(int value) {
    // A negative number becomes a huge index here, so the one comparison below catches values off
    // both ends.
    const auto index = static_cast<std::size_t>(value);
    return std::string(index < eventsTextCodes.size() ? eventsTextCodes[index] : "<no event name>");
}

// Both answers need the exact lower-case word "yes"; anything else, or nothing, means no.
Rule::Rule(const XmlElement& element)
    : eventType(EventNamed(element.AttributeOr("event"))), name(element.AttributeOr("name")),
      itemId(element.AttributeOr("item")), sceneId(element.AttributeOr("scene")),
      routeStep(element.AttributeOr("routeStep")), cancelStd(element.AttributeOr("cancelstd") == "yes"),
      retBool(element.AttributeOr("retbool") == "yes") {}

void Rule::AddAction(const XmlElement& element) {
    // Shared, so that a GPAct waiting out its delay can hold the action after the rule is gone.
    actions.push_back(std::make_shared<const GPAction>(element));
}

void Rule::AddElseAction(const XmlElement& element) {
    elseActions.push_back(std::make_shared<const GPAction>(element));
}

void Rule::AddCondition(const XmlElement& element) {
    conditions.emplace_back(element);
}

bool Rule::CheckStrictEvent(EventType event, const std::string& actor, const std::string& scene) const {
    if (!FitsRouteStep(*this)) return false;
    // A call finds its rule by name, whatever event the rule is written for. The scene must be
    // equal, so a rule with a blank scene is not found this way.
    if (event == ET_callRule) return name == actor && sceneId == scene;
    // An event without an actor fits a rule for any item, but a named actor needs a rule that
    // names it.
    return event == eventType && (actor.empty() || itemId == actor) && FitsScene(*this, scene);
}

// Differs from the strict test in letting a rule without an item fit any actor. It gives no
// special treatment to calls, which here are matched by event and item.
bool Rule::CheckSoftEvent(EventType event, const std::string& actor, const std::string& scene) const {
    return FitsRouteStep(*this) && event == eventType && (actor.empty() || itemId.empty() || itemId == actor) &&
           FitsScene(*this, scene);
}

bool Rule::RunEvent(EventType event, const std::string& actor, const std::string& scene) const {
    VraUtils::VraDebugOut(Description());
    // The conditions are tested once, before any action starts, so a flag set by one of these
    // actions cannot switch the branch halfway. The scene goes along for DoAction to compare with
    // the active one.
    for (const auto& action : AllHold(conditions) ? actions : elseActions)
        GamePlayManager::Instance->DoAction(GPAct(action, actor), scene);
    // For the completion question the answer itself is returned, for other events whether to skip
    // the standard processing. Neither depends on which branch ran.
    return event == ET_isSceneCompleted ? retBool : cancelStd;
}

std::string Rule::Description() const {
    std::string conditionLines;
    for (const GPCondition& condition : conditions) conditionLines += condition.Description() + "\n";
    return "Rule for event type: \"" + EventDescription(eventType) + "\"\n" + Line("name", name) +
           Line("item", itemId) + Line("scene", sceneId) + Line("route step", routeStep) +
           (cancelStd ? "\t +cancel standart processing\n" : "") + Block("Conditions", conditionLines) +
           Block("Actions", Lines(actions)) + Block("Else Actions", Lines(elseActions));
}

} // namespace fennow
