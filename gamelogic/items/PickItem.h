#pragma once

#include "core/GameSettings.h"
#include "core/Prelude.h"

namespace fennow {

/// An object in a level's picture that the player can find: it resolves a tap for the running mode, reports each stage
/// of the find to the rules, scores it and takes its word off the task panel.
class PickItem final : public Component {
public:
    static void Describe(Schema<PickItem>& schema);

    void Pick();
    /// Dims the item's word while the item is off the screen.
    void UpdateText();
    /// The pulsing rim of the first item of a pair.
    void ActivateItemHighlight(bool isHighlight);
    void ChangeScore();
    Routine AnimItem(bool playmoveto);
    void AnimateCoroutineStarter();

    /// The hint's marker over this item.
    Ref<Object> lassoGO;
    Template popUpScorePrefab;
    /// With an effect the found item fades where it is; without one it flies away.
    Ref<Object> particle;
    /// The twin in the other half of a differences picture.
    Ref<Object> diffPair;
    std::string routeStep;
    /// The key of the task word; items of one name share a word.
    std::string itemName;
    /// What the find puts into the inventory bar.
    std::string repoID;
    /// Items with the same number make a pair.
    int group = 0;
    bool isHidden = false;
    bool isCollectible = false;
    bool isPrime = false;
    bool noContour = false;
    bool noNight = false;
    /// The level's exit door: a tap on it ends the level.
    bool isEntrance = false;
    GameSettings::ItemType type = GameSettings::ItemType::passive;
    /// The first and the last visit in which the item may appear; 0 is no limit.
    int fromPass = 0;
    int untilPass = 0;
    bool isPick = false;

private:
    void OnDestroy() override;

    /// Runs a stage of the find. Should the item be hidden meanwhile, its word must still leave and its key arrive.
    RoutineHandle StartStage(Routine stage);
    void StopStages();
    void Enter();
    void PickListed();
    void PickPaired();
    Routine PickDiff();
    void CountDownWord(int found);
    void VerificationItem();
    void FlyAway();
    void DestroyItem();
    Routine DestroyWord();
    void RemoveWordFromTextPanel();
    void SetItemTextVisible(bool visible);

    /// The item's entry on the task panel.
    Ref<Object> textItem;
    bool wordRemoved = false;
    RoutineHandle pulse;
    std::vector<RoutineHandle> stages;
};

} // namespace fennow
