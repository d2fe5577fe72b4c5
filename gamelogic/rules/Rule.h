#pragma once

#include "gamelogic/rules/GPAction.h"
#include "gamelogic/rules/GPCondition.h"

namespace fennow {

/// What a level does when something happens in it: an event, conditions, and the actions for either outcome.
struct Rule final {
    enum EventType {
        ET_None,
        ET_beforeSceneShow,
        ET_didSceneLoad,
        ET_isSceneCompleted,
        ET_tapped,
        ET_foundWillOut,
        ET_foundDidOut,
        ET_didPlay,
        ET_willSwitchOn,
        ET_willSwitchOff,
        ET_didSwitchOn,
        ET_didSwitchOff,
        ET_didFindLastItem,
        ET_didPlugIntoSlot,
        ET_didUnplugFromSlot,
        ET_callRule,
        ET_didPutOnPlace,
        ET_didLastHashPutOnPlace,
        ET_didScriptFinished,
        ET_didSceneCompleted,
    };
    using Actions = std::vector<std::shared_ptr<const GPAction>>;

    static const std::array<std::string_view, ET_didSceneCompleted + 1> eventsTextCodes;
    static std::string EventDescription(int value);

    /// Reads the attributes alone; the three lists are filled by the functions below.
    explicit Rule(const XmlElement& element);
    void AddAction(const XmlElement& element);
    void AddElseAction(const XmlElement& element);
    void AddCondition(const XmlElement& element);

    /// The rule is written for this very actor or, for a called rule, bears its name.
    bool CheckStrictEvent(EventType event, const std::string& actor, const std::string& scene) const;
    /// The rule is written for this actor or for any.
    bool CheckSoftEvent(EventType event, const std::string& actor, const std::string& scene) const;
    /// Schedules the actions, or the else-actions, and gives the rule's answer.
    bool RunEvent(EventType event, const std::string& actor, const std::string& scene) const;
    std::string Description() const;

    EventType eventType;
    std::string name;
    /// These three narrow the rule down; empty stands for any.
    std::string itemId;
    std::string sceneId;
    std::string routeStep;
    Actions actions;
    Actions elseActions;
    std::vector<GPCondition> conditions;
    /// Tells whoever reported the event to skip what it would do next.
    bool cancelStd;
    /// The answer to ET_isSceneCompleted.
    bool retBool;
};

} // namespace fennow
