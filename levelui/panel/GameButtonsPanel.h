#pragma once

#include "core/GameSettings.h"
#include "gamelogic/view/LevelButtons.h"

namespace fennow {

class HintInfoManager;

/// The buttons of a level, on the object "GuiPanel": the timed hint, the picture hint, the menu and the ways out.
/// Each concern has a source file of its own.
class GameButtonsPanel final : public LevelButtons {
public:
    static void Describe(Schema<GameButtonsPanel>& schema);

    static inline Ref<GameButtonsPanel> Instance;

    // The timed hint.
    void HintButton();
    /// Ends a running countdown at once; the hint is ready again.
    void DeactivateTimer();
    void StopsHintBlockTimer();
    void ScrollMoveToObj(const Ref<Object>& target, float duration, float delay);

    // The picture hint.
    void OnButtonClickScope();
    // NOLINTNEXTLINE(readability-identifier-naming): keeps its established name
    void textItemClick(const std::string& itemName) override;
    /// Highlights the words of the task panel, which can be tapped only then.
    void LightItem(bool value) override;
    void RemoveWordsHighlightingIfNeeded();
    void CloseLight();

    // The menu button and its drawer.
    void Menu();
    void MenuOpenOrClose();
    void CloseMenuIfNeeded();
    void OpenPanel(const Ref<Object>& panel);
    void ClosePanel(const Ref<Object>& panel);
    /// Hides a dialog once it has had the time to fade.
    static Routine CloseDialog(Ref<Object> dialog);

    // The ways out of the level.
    void OpenMainMenu();
    void MenuButtonClickAfterLevelEnd();
    void Replay();
    void InvokeReplay();
    void Next();
    void InvokeNext();
    void Skip();
    /// What Skip and the time jump begin with. False when one of them is already under way.
    bool BeginSkipping();

    Template prefabOval;
    Ref<Object> drawer;
    Ref<Object> photoHintBG;
    Ref<Image> photoHintImage;
    Ref<Text> photoHintName;
    Ref<Object> pausePanel;
    Ref<Object> modePanel;
    Ref<Object> skipButton;
    /// Blocks the pointer over the whole screen while it is shown.
    Ref<Object> WallGO;
    Ref<Object> prescriptPanel;
    Ref<Object> hintButton;
    Ref<Object> rewardImage;
    Ref<Text> timer;
    SpritePtr drawerOpenMenuSprite;
    SpritePtr drawerClosedMenuSprite;
    Ref<Object> activityIndicator;

    /// Hints and picture hints given in this level.
    int countHint = 0;
    int countScope = 0;
    bool drawerOpen = false;
    /// The drawer is moving.
    bool moveScrollBar = false;
    /// A hint was given and its countdown runs.
    bool useHints = false;
    /// The first seconds after a hint, in which the button is dead.
    bool blockUseHints = false;
    bool lightItem = false;
    /// Replay or Next was pressed while loot boxes were still to be opened.
    bool delayReplay = false;
    bool delayNext = false;
    GameSettings::LevelType levelType = GameSettings::LevelType::Other;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    /// The first-time tutorial, while its panel is shown.
    Ref<HintInfoManager> ShownTutorial() const;

    bool GiveHint();
    Routine HintBlockTimer(int timeout);
    void EndCountdown();
    Routine HintCooldownBlock();
    void SetCoolingDown(bool value);

    void DoHintObj(const Ref<Object>& target, bool scroll, bool inInventoryBar);
    Routine DeleteOval(Ref<Object> lasso);
    void AdjustZooming();

    void CheckSpecialItems();
    void SetPhotoHint();
    Routine ClosePhotoHint();

    Routine MoveScrollBar();

    Ref<HintInfoManager> hintInfoScript;
    /// The findable items that carry a lasso now.
    std::vector<Ref<Object>> hintedObjects;
    bool payForLocation = false;
    bool skipping = false;
    RoutineHandle countdown;
    RoutineHandle cooldown;
    RoutineHandle SafeShowPhotoHintAssync;
};

} // namespace fennow
