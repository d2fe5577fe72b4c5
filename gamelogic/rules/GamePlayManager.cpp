/*
 * Loads rules from XML, finds the one that fits an event and starts its actions. RiseEvent asks
 * FindRuleFor for a rule and hands over to Rule::RunEvent, which calls back into DoAction for each
 * action. Global rules and scene rules live in separate lists, and loadingSceneName decides which
 * list a file's rules join, so it must be set or cleared before DoLoadRules. Flags come in two
 * layers: a map for the current run, and the preferences beneath it.
 */
#include "gamelogic/rules/GamePlayManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"

#include <fmt/format.h>

#include <optional>

namespace fennow {

namespace {

constexpr const char* globalRuleFile = "Images/Map/gameplay.xml";
constexpr const char* flagIsSet = "yes";
/// An inventory action for a scene that has been left still runs, unless it was to wait this long.
constexpr float inventoryGraceSeconds = 2;

// Throws as soon as one part cannot be read, so a rule is never kept with some of its actions or
// conditions missing.
Rule ReadRule(const XmlElement& element) {
    Rule rule(element);
    const std::vector<XmlElement> actions = element.All("action");
    VraUtils::VraDebugOut("actionsRules count = " + std::to_string(actions.size()));
    for (const XmlElement& action : actions) rule.AddAction(action);
    // Both spellings are accepted. In a rule that mixes them, all of the first kind come before
    // the second, whatever their order in the file.
    for (const char* spelling : {"elseaction", "else"})
        for (const XmlElement& action : element.All(spelling)) rule.AddElseAction(action);
    for (const XmlElement& condition : element.All("condition")) rule.AddCondition(condition);
    VraUtils::VraDebugOut(rule.Description());
    return rule;
}

/// Among the rules written for one route step, or for none: the first strict match, else the first soft one.
const Rule* BestMatch(const std::vector<Rule>& list, const std::string& step, Rule::EventType event,
                      const std::string& actor, const std::string& scene) {
    // The strict test goes through the whole list before the soft one starts, so a rule for the
    // tapped item wins over an earlier rule that names no item. Within one test the file order
    // decides.
    for (const auto test : {&Rule::CheckStrictEvent, &Rule::CheckSoftEvent})
        for (const Rule& rule : list)
            if (rule.routeStep == step && (rule.*test)(event, actor, scene)) return &rule;
    return nullptr;
}

bool ChangesInventory(GPAction::ActType type) {
    return type == GPAction::AT_RepoUncollect || type == GPAction::AT_ToRepo || type == GPAction::AT_RepoClear ||
           type == GPAction::AT_RepoUncollectAll;
}

} // namespace

void GamePlayManager::OnCreate() {
    // A second manager removes itself, and the first keeps its rules and flags.
    if (Instance) return Remove();
    Instance = this;
    LoadRules(globalRuleFile);
}

bool GamePlayManager::LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder) {
    ClearSceneData();
    // Must follow ClearSceneData, which blanks this name. With it blank, the rules would join the
    // global list.
    loadingSceneName = sceneMapName;
    DoLoadRules("Images/" + sceneFolder + "/gameplay.xml");
    return !sceneRules.empty();
}

void GamePlayManager::LoadRules(const std::string& path) {
    // Also blanks loadingSceneName, which is what sends the new rules to the global list. That
    // list is not emptied, so loading a file twice doubles its rules.
    ClearSceneData();
    DoLoadRules(path);
}

void GamePlayManager::DoLoadRules(const std::string& path) {
    for (const XmlElement& element : HelpFunctions::LoadXml(path).All("rule")) {
        std::optional<Rule> read;
        try {
            read = ReadRule(element);
        } catch (const std::exception& failure) {
            // A mistake costs its own rule only: the rules after it, which others may call, still count.
            VraUtils::VraDebugError(
                fmt::format("GamePlay: the rule at {} is left out: {}", element.Where(), failure.what()));
            continue;
        }
        Rule& rule = *read;
        if (loadingSceneName.empty()) {
            rules.push_back(std::move(rule));
        } else if (rule.sceneId.empty() || rule.sceneId == loadingSceneName) {
            // A rule without a scene gets the current one, because a called rule is matched on the
            // exact scene name. Rules written for another scene are dropped.
            rule.sceneId = loadingSceneName;
            sceneRules.push_back(std::move(rule));
        }
    }
}

void GamePlayManager::ClearSceneData() {
    sceneRules.clear();
    loadingSceneName.clear();
}

// Rules for the current route step come first, then those for no step; each time scene rules go
// before global ones. A scene rule that names no item thus beats a global rule that names it.
const Rule* GamePlayManager::FindRuleFor(Rule::EventType eventType, const std::string& actorId,
                                         const std::string& sceneId) const {
    const Rule* onRoute = FindRuleOnRoute(eventType, actorId, sceneId);
    return onRoute ? onRoute : FindRuleOffRoute(eventType, actorId, sceneId);
}

const Rule* GamePlayManager::FindRuleOnRoute(Rule::EventType eventType, const std::string& actorId,
                                             const std::string& sceneId) const {
    if (!AppController::Instance->CheckOnRoute()) return nullptr;
    const std::string step = AppController::Instance->CurrentStep();
    // An empty step would match the rules written for no step, which are left to FindRuleOffRoute.
    if (step.empty()) return nullptr;
    const Rule* local = BestMatch(sceneRules, step, eventType, actorId, sceneId);
    return local ? local : BestMatch(rules, step, eventType, actorId, sceneId);
}

const Rule* GamePlayManager::FindRuleOffRoute(Rule::EventType eventType, const std::string& actorId,
                                              const std::string& sceneId) const {
    const Rule* local = BestMatch(sceneRules, "", eventType, actorId, sceneId);
    return local ? local : BestMatch(rules, "", eventType, actorId, sceneId);
}

std::vector<const Rule*> GamePlayManager::FindRulesAtScene(const std::string& sceneId) const {
    std::vector<const Rule*> found;
    found.reserve(sceneRules.size());
    // The scene rules are taken whole, without comparing sceneId. Global rules join only if they
    // name that scene; those open to any scene are left out.
    for (const Rule& rule : sceneRules) found.push_back(&rule);
    for (const Rule& rule : rules)
        if (!rule.sceneId.empty() && rule.sceneId == sceneId) found.push_back(&rule);
    return found;
}

// Uses the same lookup as a real tap, but does not test the conditions: a rule whose conditions
// fail still counts.
bool GamePlayManager::IsTapRuleFor(const std::string& actorId, const std::string& sceneId) const {
    return FindRuleFor(Rule::ET_tapped, actorId, sceneId) != nullptr;
}

bool GamePlayManager::Report(Rule::EventType eventType, const std::string& actorId) {
    return Instance->RiseEvent(eventType, Scenes().Active(), actorId);
}

bool GamePlayManager::RiseEvent(Rule::EventType eventType, const Scene& scene, const std::string& actorId) {
    VraUtils::VraDebugOut("event: " + Rule::EventDescription(eventType) + ", actor: " + actorId);
    const Rule* rule = FindRuleFor(eventType, actorId, scene.name);
    // No rule means no objection, so the reporter goes on with its standard processing.
    if (!rule) return false;
    AppController& app = *AppController::Instance;
    VraUtils::VraDebugOut(app.CheckOnRoute() ? "Routing: on route, step= " + app.CurrentStep()
                                             : "Routing: out of route");
    VraUtils::VraDebugOut("Rule found: " + rule->Description());
    return rule->RunEvent(eventType, actorId, scene.name);
}

// Each action gets its own routine, so delays count from the event and not from the action before.
// The action is dropped, with a log line, when its scene is no longer the active one and no
// exception applies.
void GamePlayManager::DoAction(const GPAct& act, const std::string& scene) {
    const GPAction& action = *act.targetAction;
    const bool sameScene = HelpFunctions::GetSceneName() == scene;
    const bool messageInMenu = HelpFunctions::IsMenu() && action.type == GPAction::AT_MessageOnMap;
    // With the scene left, a delay of 1.5 runs at once and a delay of 2 is dropped.
    const bool lateInventory = !sameScene && ChangesInventory(action.type) && action.delay < inventoryGraceSeconds;
    if (messageInMenu || lateInventory)
        Start(ActionOnScene(act, 0));
    else if (sameScene)
        Start(ActionOnScene(act, std::max(action.delay, 0.f)));
    else
        VraUtils::VraDebugOut("ERROR:action for scene " + scene);
}

void GamePlayManager::SetFlag(const std::string& tag) {
    flags[tag] = true;
}

void GamePlayManager::SetPersistentFlag(const std::string& tag) {
    Prefs().SetString(tag, flagIsSet);
}

void GamePlayManager::ClearFlag(const std::string& tag) {
    // The entry is set to false and not erased, since erasing it would let a stored "yes" of the
    // same tag show through. The stored flag is blanked only when the run has no entry.
    if (flags.contains(tag))
        flags[tag] = false;
    else if (!Prefs().GetString(tag).empty())
        Prefs().SetString(tag, "");
}

bool GamePlayManager::isFlag(const std::string& tag) const {
    const auto found = flags.find(tag);
    // A run entry decides even when it is false. Otherwise only the exact stored word counts, so a
    // blanked preference reads as not set.
    return found != flags.end() ? found->second : Prefs().GetString(tag) == flagIsSet;
}

} // namespace fennow
