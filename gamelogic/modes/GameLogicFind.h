#pragma once

#include "gamelogic/modes/ExclusiveGroup.h"
#include "gamelogic/modes/LevelClock.h"

namespace fennow {

class TextPanelWorker;

/// Plays the find, silhouette and night modes, and is the base of the pair and differences modes: it chooses the items
/// of a pass, lists them on the task panel and runs the level's clocks and the penalty for wild tapping.
class GameLogicFind : public Component {
public:
    /// The find, silhouette or night mode; the subclasses have instances of their own.
    static inline Ref<GameLogicFind> Instance;

    static void Describe(Schema<GameLogicFind>& schema);
    /// The first present of the find, pair and differences modes; empty in a puzzle and outside levels.
    static Ref<GameLogicFind> Running();

    // The set-up of a visit.
    /// A second call only arranges the task panel again.
    void InitGameLogic();
    void InitCatcher();
    /// In a list "a:b,a:b" the last entry with a <= pass gives b; 0 when there is none. Throws for a malformed list.
    virtual int GetValueForPass(int pass, const std::string& table);
    /// Hides name twins, the alternatives of exclusive groups and the visible items beyond the limit.
    void RemoveInactiveItems();

    // Exclusive groups, all in list order.
    bool IsInGroup(const Ref<Object>& item) const;
    std::vector<const ExclusiveGroup*> GetGroup(const Ref<Object>& item) const;
    bool ListContainsAnotherGroupItem(const ItemList& list, const Ref<Object>& item) const;
    bool SaveInactiveInGroup(const Ref<Object>& item) const;
    const ExclusiveGroup* GetExclusiveGroupByName(const std::string& name) const;

    // The choice of items.
    virtual void CreateSelectedItemsList();
    virtual void AddRandomItemsToSelectedItems(int maxItems);
    void AddItemsForRoute();
    /// Draws up to `maxItems` of the items, at most one of each group, hiding the alternatives of those drawn.
    ItemList AddItems(const ItemList& items, const ItemList* startItems, int maxItems);
    void FillItemsLists(ItemList& items, ItemList& used, ItemList& unused, ItemList& unusedInGroups);
    int GetSelectedItemCount(const std::string& itemName) const;
    /// In the silhouette mode: one of `chosen`, under another name, has an outline that the player takes for the
    /// item's.
    bool HasLookAlikeIn(const ItemList& chosen, const Ref<Object>& item) const;

    // The task panel.
    Ref<TextPanelWorker> TaskPanel() const;
    void AddSelectedItemsToTextPanel();
    void ActivateSelectedItems(const std::string& itemName, const std::string& spriteName);
    void AddItemToTextPanel(const Ref<Object>& item);
    virtual void DeactivateItem(const Ref<Object>& item);
    static std::string TranslateWord(const std::string& name);
    /// With the debug panel on, each silhouette is an entry of its own, named after its picture.
    bool ListsByPicture() const;
    SpritePtr GetSpriteFromSelectedItemsByItemName(const std::string& itemName) const;
    void CheckItemsOnScreen() const;
    /// Writes "found/all" into the panel's item counter.
    void ShowItemCount() const;

    // Score and end.
    /// Shows the new score and multiplier, and opens a window for the next find that is shorter than the last.
    void StartMultiplierWindow();
    Routine DisableScoreHolder();
    void DisableScoreHolderHelper();
    void SavePlayedItemsToPrefs() const;
    /// Nothing is left to find: the level's rules may take the end over, or else the level ends.
    void ReportLastFind(const std::string& actor);

    /// The pool of findable items.
    ItemList allActiveItems;
    /// Items outside the choice; they are only hidden when out of their passes or not played at night.
    ItemList nonselectedItems;
    /// Chosen, and waiting for room on the task panel.
    ItemList selectedItems;
    /// Listed on the task panel and tappable.
    ItemList activeItems;
    ItemList routeItems;
    ItemList currentRouteItems;
    /// What the hint may point at besides the listed items.
    ItemList activatedItems;
    /// Chosen in every pass.
    ItemList needItems;
    /// The hand-made lists of the first four visits.
    ItemList firstElements;
    ItemList secondElements;
    ItemList thirdElements;
    ItemList fourthElements;
    std::vector<ExclusiveGroup> exclusiveGroups;
    std::vector<LookAlikes> lookAlikes;
    Ref<Object> selectedItemToHint;
    /// The picture names of this pass's items.
    std::vector<std::string> playedItemsNames;

    /// Focus areas of the picture, and the one that the zoom keeps in view.
    std::vector<Bounds> rects;
    Bounds currentRect;
    Vec2 levelSize;

    /// The score bar.
    Ref<Object> holder;
    Ref<Text> score;
    Ref<Text> multi;
    Ref<Image> timerBar;
    /// The counter on the picture-hint button.
    Ref<Text> scope;
    Ref<Object> TextPanel;
    /// The penalty screen.
    Ref<Object> black;

    std::string adjustMaxItemsToFind;
    int itemsToFind = 0;
    /// Items still to find.
    int selectedItemsCount = 10;
    bool drawInactive = true;
    int drawInactiveLimit = 0;

    bool initOnStart = false;
    bool isFindImage = false;
    bool isNightMode = false;
    bool skipable = false;
    bool pauseScoreTimer = false;
    bool ignoreClickCounting = false;
    bool cancelStandardLogic = false;
    bool isPrescriptEnds = false;
    /// The last word has left the panel.
    bool isNullItems = false;
    bool isEndGame = false;
    bool isPanorama = false;
    bool logicInitialized = false;
    /// The score text shows a countdown.
    bool isTimer = false;
    /// The multiplier window runs, with this many seconds left.
    bool isStartTimer = false;
    /// The time rewards have been judged, once, at the last find.
    bool timeRewardsJudged = false;
    float timeScore = 5;
    float timeSpend = 0;
    /// Misses in the current window, and penalties in this visit.
    int countPress = 0;
    int countBlackScreen = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// What every seek mode does when it is created enabled.
    void PrepareVisit();
    /// The remote threshold list of that key, or the built-in one when it is malformed.
    static std::string RemoteThresholds(const std::string& key);
    /// The remote value that `adjustMaxItemsToFind` was taken from; empty when the level sets the list itself.
    std::string itemCountKey;
    /// The hand-made list of a visit, counted from 1; null when there is none.
    const ItemList* HandMadeList(int visit) const;

private:
    static constexpr float firstCountClick = 0.8f;

    void ReadLimits();
    /// From the list, or from the built-in one where the list gives this pass nothing.
    int ItemsForPass(int pass);
    /// From the remote list of that key, or from the built-in one where the list gives this pass a negative limit.
    int InactiveLimitForPass(int pass, const char* key, const std::string& limits);
    void SetUpCountdown();
    bool IsNeeded(const Ref<Object>& item) const;
    void DropWhatIsNoItem();
    void ExcludeUnfitItems();
    void ChooseItems();
    ItemList PrimeItemsFirst(const ItemList& items);
    void MakeTappable(const Ref<Object>& item);
    void RunMultiplierWindow();
    void ResetMultiplier();
    void JudgeTimeRewards();
    void RunCountdown();
    void RunBlackScreen();
    void RunMissWindow();
    void Punish();

    int unusedPrimeGroupItemsCount = 0;
    int unusedPrimeItemsCount = 0;
    bool dimming = false;
    /// Divides the multiplier window; it grows with every find.
    float countClick = firstCountClick;
    float timeScoreFull = 0;
    bool stopTimer = false;
    LevelClock countdown;
    float timeClick = 0;
    float countBlack = 0;
};

} // namespace fennow
