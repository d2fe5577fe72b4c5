#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Lays out a level's bottom panel, in units of which the screen is 800 wide: its height by the physical height of the
/// screen, then its buttons, the inventory bar and the task panel, and the picture above it. It then sets up the task
/// panel and the running mode.
class GUIPanelResizer final : public Component {
public:
    static void Describe(Schema<GUIPanelResizer>& schema);
    /// That of the running level; empty outside levels.
    static Ref<GUIPanelResizer> OfLevel();

    void InitGUIPanelResizer();
    void ResizeGUI();
    /// The inventory bar and the task panel; to be called whenever the bar's content changes.
    void ResizeRepository();
    float GetBottomPanelHeightInPercent() const { return bottomPanelHeightInPercent; }

    Ref<Object> MenuImage;
    Ref<Object> BottomPanel;
    Ref<Object> TaskPanel;
    Ref<Object> LevelPanel;
    Ref<Object> SecondLevelPanel;
    Ref<Object> FirstLevelPanel;
    Ref<Object> MenuButton;
    Ref<Object> HintButton;
    Ref<Object> ScopeButton;
    Ref<Object> SplitImage;
    Ref<Object> ItemCountPanel;
    Ref<Object> RepositoryPanel;
    Ref<Object> TextPanel;
    Ref<Object> ExtraHintPanel;

    /// The widths of the four buttons after the last layout.
    float menuButtonSize = 0;
    float hintButtonSize = 0;
    float scopeButtonSize = 0;
    float counterSize = 0;
    /// The bottom panel's share of the screen's height, from 0 to 1.
    float bottomPanelHeightInPercent = 0;
    /// The scale at which the panel's picture and the buttons are drawn.
    float sizeMultiplier = 0;

private:
    /// Where the scene had put a button, and how large.
    struct Placement {
        Vec2 position;
        float height = 0;
    };

    void OnStart() override;

    float ShareForScreen() const;
    void ShowPartsOfMode() const;
    void ResizeBottomPanel();
    void ResizeButtons();
    float ResizeButton(const Ref<Object>& button, float multiplier, Placement& placement,
                       const SpritePtr& gamepadPicture) const;
    void ResizeLevelPanels();
    void ResizeExtraHint() const;
    float ResizeInventoryBar(float left) const;

    float minHeightInInch = 3;
    float maxHeightInInch = 10;
    float minHeightInPercent = 0.15f;
    float maxHeightInPercent = 0.11f;
    float panelSizeMultiplier = 1;
    Vec2 panelVerticalOffset;
    Vec2 panelHorizontalOffset;
    float menuSizeMultiplier = 1;
    float hintSizeMultiplier = 1;
    float scopeSizeMultiplier = 1;
    float counterSizeMultiplier = 1;
    bool ignorePanelSize = false;
    bool ignoreRepositorySize = false;
    /// When not 0, the picture's share of the screen's height.
    float levelPanelSize = 0;
    float repositorySizeMultiplier = 0.85f;
    float repositoryCellSizeMultiplier = 1;
    float repositorySpacingSizeMultiplier = 0.25f;
    Vec2 repositoryVerticalOffset;
    Vec2 repositoryHorizontalOffset;
    float taskPanelMultiplier = 0.85f;
    /// How much of each neighbour's width the task panel gives up.
    float taskPanelMenuMultiplier = 1;
    float taskPanelHintMultiplier = 1;
    float taskPanelRepositoryMultiplier = 1;
    float taskPanelScopeMultiplier = 0;
    float taskPanelCounterMultiplier = 0;
    float taskPanelScopeLeft = 0;
    Vec2 taskPanelVerticalOffset;
    Vec2 taskPanelHorizontalOffset;
    Vec2 extraHintModifier{1, 1};
    SpritePtr menuButtonXBoxImage;
    SpritePtr scopeButtonXBoxImage;
    SpritePtr emptyHintButtonXBoxImage;
    SpritePtr fullHintButtonXBoxImage;

    Placement menuPlacement;
    Placement hintPlacement;
    Placement scopePlacement;
    Placement counterPlacement;
    /// The height in which the scene has drawn a bottom panel without a picture.
    float designedPanelHeight = 0;
    std::vector<Ref<Object>> parallax;
    bool firstTime = true;
};

} // namespace fennow
