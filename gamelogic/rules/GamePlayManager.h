#pragma once

#include "engine/scene/SceneLoader.h"
#include "gamelogic/rules/GPAct.h"
#include "gamelogic/rules/Rule.h"

#include <map>

namespace fennow {

/// The rule engine. Components report what happens; it picks at most one rule for each event and runs that rule's
/// actions as its own routines, so stopping its routines ends everything that the rules have begun.
class GamePlayManager final : public Component {
public:
    static inline Ref<GamePlayManager> Instance;

    /// RiseEvent on the live engine, for the active scene.
    static bool Report(Rule::EventType eventType, const std::string& actorId = "");
    /// True when the reporter is to skip its standard processing. No action has run yet when this returns.
    bool RiseEvent(Rule::EventType eventType, const Scene& scene, const std::string& actorId = "");

    /// Replaces the scene rules by those in the folder's rule file. True when there are any.
    bool LoadRulesForScene(const std::string& sceneMapName, const std::string& sceneFolder);
    /// Drops the scene rules and adds a file's rules to the global ones.
    void LoadRules(const std::string& path);
    void DoLoadRules(const std::string& path);
    void ClearSceneData();

    /// Null when no rule fits. The pointers are good until rules are next loaded.
    const Rule* FindRuleFor(Rule::EventType eventType, const std::string& actorId, const std::string& sceneId) const;
    const Rule* FindRuleOnRoute(Rule::EventType eventType, const std::string& actorId,
                                const std::string& sceneId) const;
    const Rule* FindRuleOffRoute(Rule::EventType eventType, const std::string& actorId,
                                 const std::string& sceneId) const;
    std::vector<const Rule*> FindRulesAtScene(const std::string& sceneId) const;
    bool IsTapRuleFor(const std::string& actorId, const std::string& sceneId) const;

    void DoAction(const GPAct& act, const std::string& scene);
    static Routine ActionOnScene(GPAct act, float delay);

    /// Lasts until the game is closed.
    void SetFlag(const std::string& tag);
    /// Kept in the preferences, under the tag itself.
    void SetPersistentFlag(const std::string& tag);
    void ClearFlag(const std::string& tag);
    bool isFlag(const std::string& tag) const;
    /// Every flag of the run is cleared, as after a fresh start; the persistent ones go with the save.
    void ForgetFlags() { flags.clear(); }

    static Routine SetAlpha(Ref<Object> item, float alpha, float duration);
    /// In the units of the level picture, with y pointing down.
    static Routine MoveBy(Ref<Object> actor, float dx, float dy, float duration);
    /// Zooms in on a rectangle of the level picture or, with one that is all zeros, on the item.
    static Routine ScaleTo(Ref<Object> item, float duration, Bounds rect);
    /// Runs ScaleTo so that StopZooms can end it.
    void StartZoom(const Ref<Object>& item, float duration, const Bounds& rect);
    void StopZooms();

private:
    void OnCreate() override;

    std::vector<Rule> rules;
    std::vector<Rule> sceneRules;
    /// An entry, set or cleared, hides the persistent flag of the same tag.
    std::map<std::string, bool> flags;
    /// Empty while global rules are read.
    std::string loadingSceneName;
    std::vector<RoutineHandle> zooms;
};

} // namespace fennow
