#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"
#include "gamelogic/modes/LevelClock.h"

namespace fennow {

class TransformKeys;

/// The inventory bar. It takes in the keys that the player finds, hands the nearest one to a press that misses them
/// all, and ends the level once every scene slot holds a key that it waits for.
class RepositoryCatcher final : public Component, public PointerListener {
public:
    static inline Ref<RepositoryCatcher> Instance;
    static constexpr int nextFreeSlot = -1;
    static constexpr const char* tutorialName = "RepositoryTutorial";

    static void Describe(Schema<RepositoryCatcher>& schema);
    /// Shares the bottom panel out anew between the bar and the task panel.
    static void FitPanel();

    /// Makes the bar's object active and puts the key into the next free bar slot.
    void Collect(const std::string& repoID);
    /// The two pictures, for the bar and for a scene slot, are resource paths.
    void AddItemToRepository(const std::string& repoID, int index = nextFreeSlot, const std::string& image1 = "",
                             const std::string& image2 = "");
    /// Explains dragging beside the target, once ever, provided that an active slot waits for the key.
    void OfferTutorial(const std::string& repoID, const Ref<Object>& target, float hideSeconds) const;
    void CheckKeysAtPosition();
    void SetScoreAndEndGame();

    bool IsRepositoryActive() const;
    /// Empty when the slot holds no key.
    std::string GetObjectInSlotName(const std::string& slotName) const;
    bool IsObjectInRepo(const std::string& objName) const;

    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    /// The places in the bar, and for each its key and, optionally, a lock that fades when the key arrives.
    std::vector<Ref<Object>> repoSlots;
    std::vector<Ref<Object>> repoItems;
    std::vector<Ref<Object>> locks;
    /// The scene slots of the level.
    std::vector<Ref<Object>> slots;
    /// A dragged key snaps into its slot as soon as it is over it, and a complete set is locked.
    bool isHashed = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void DressKey(TransformKeys& key, const std::string& image1, const std::string& image2) const;
    /// The keys that have arrived and are in view.
    std::vector<Ref<TransformKeys>> repoItemsName() const;
    void PickUpNearestKey(Vec2 pointer);
    void DropKey();
    void RunClock();
    void BlockHash();
    Routine StandardEnd();

    Ref<TransformKeys> movingObj;
    int repoIndex = 0;
    LevelClock clock;
    Ref<Text> time;
    bool endGame = false;
};

} // namespace fennow
