/*
 * Binds names to the parts and tuning values that the layout reads. Results such as the button
 * widths, the recorded placements and firstTime are left out, because the layout works them out
 * itself.
 */
#include "engine/scene/Schema.h"
#include "gamelogic/view/GUIPanelResizer.h"

namespace fennow {

void GUIPanelResizer::Describe(Schema<GUIPanelResizer>& schema) {
    schema.Field("MenuImage", &GUIPanelResizer::MenuImage);
    schema.Field("BottomPanel", &GUIPanelResizer::BottomPanel);
    schema.Field("TaskPanel", &GUIPanelResizer::TaskPanel);
    schema.Field("LevelPanel", &GUIPanelResizer::LevelPanel);
    schema.Field("SecondLevelPanel", &GUIPanelResizer::SecondLevelPanel);
    schema.Field("FirstLevelPanel", &GUIPanelResizer::FirstLevelPanel);
    schema.Field("MenuButton", &GUIPanelResizer::MenuButton);
    schema.Field("HintButton", &GUIPanelResizer::HintButton);
    schema.Field("ScopeButton", &GUIPanelResizer::ScopeButton);
    schema.Field("SplitImage", &GUIPanelResizer::SplitImage);
    schema.Field("ItemCountPanel", &GUIPanelResizer::ItemCountPanel);
    schema.Field("RepositoryPanel", &GUIPanelResizer::RepositoryPanel);
    schema.Field("TextPanel", &GUIPanelResizer::TextPanel);
    schema.Field("ExtraHintPanel", &GUIPanelResizer::ExtraHintPanel);
    // These four define the line from physical screen height to the strip's share. The two heights
    // in inches must differ, as their difference is a divisor.
    schema.Field("minHeightInInch", &GUIPanelResizer::minHeightInInch);
    schema.Field("maxHeightInInch", &GUIPanelResizer::maxHeightInInch);
    schema.Field("minHeightInPercent", &GUIPanelResizer::minHeightInPercent);
    schema.Field("maxHeightInPercent", &GUIPanelResizer::maxHeightInPercent);
    schema.Field("panelSizeMultiplier", &GUIPanelResizer::panelSizeMultiplier);
    // Only x of this one is read, as the panel's vertical position. Of the horizontal offset, x is
    // the left margin and y the right one.
    schema.Field("panelVerticalOffset", &GUIPanelResizer::panelVerticalOffset);
    schema.Field("panelHorizontalOffset", &GUIPanelResizer::panelHorizontalOffset);
    schema.Field("menuSizeMultiplier", &GUIPanelResizer::menuSizeMultiplier);
    schema.Field("hintSizeMultiplier", &GUIPanelResizer::hintSizeMultiplier);
    schema.Field("scopeSizeMultiplier", &GUIPanelResizer::scopeSizeMultiplier);
    schema.Field("counterSizeMultiplier", &GUIPanelResizer::counterSizeMultiplier);
    // When set, minZoom is 1 and the level panels are not raised, so the picture keeps the whole
    // height.
    schema.Field("ignorePanelSize", &GUIPanelResizer::ignorePanelSize);
    schema.Field("ignoreRepositorySize", &GUIPanelResizer::ignoreRepositorySize);
    // Has no effect while ignorePanelSize is set.
    schema.Field("levelPanelSize", &GUIPanelResizer::levelPanelSize);
    // A share of the bottom panel's height; the cell size and spacing below are in turn shares of
    // the bar's height.
    schema.Field("repositorySizeMultiplier", &GUIPanelResizer::repositorySizeMultiplier);
    schema.Field("repositoryCellSizeMultiplier", &GUIPanelResizer::repositoryCellSizeMultiplier);
    schema.Field("repositorySpacingSizeMultiplier", &GUIPanelResizer::repositorySpacingSizeMultiplier);
    schema.Field("repositoryVerticalOffset", &GUIPanelResizer::repositoryVerticalOffset);
    schema.Field("repositoryHorizontalOffset", &GUIPanelResizer::repositoryHorizontalOffset);
    schema.Field("taskPanelMultiplier", &GUIPanelResizer::taskPanelMultiplier);
    // A multiplier of 1 gives up the neighbour's whole width, and 0 lets the task panel extend as
    // if that neighbour were not there.
    schema.Field("taskPanelMenuMultiplier", &GUIPanelResizer::taskPanelMenuMultiplier);
    schema.Field("taskPanelHintMultiplier", &GUIPanelResizer::taskPanelHintMultiplier);
    schema.Field("taskPanelRepositoryMultiplier", &GUIPanelResizer::taskPanelRepositoryMultiplier);
    schema.Field("taskPanelScopeMultiplier", &GUIPanelResizer::taskPanelScopeMultiplier);
    schema.Field("taskPanelCounterMultiplier", &GUIPanelResizer::taskPanelCounterMultiplier);
    // Says how much of the width given up for the scope button lies on the left: 1 shifts the bar
    // and the task panel past it, 0 takes it all from the right end.
    schema.Field("taskPanelScopeLeft", &GUIPanelResizer::taskPanelScopeLeft);
    // Here too only x is read, and it is scaled by sizeMultiplier; the horizontal offset is used
    // unscaled.
    schema.Field("taskPanelVerticalOffset", &GUIPanelResizer::taskPanelVerticalOffset);
    schema.Field("taskPanelHorizontalOffset", &GUIPanelResizer::taskPanelHorizontalOffset);
    // y sets the hint's height as a share of the strip, and x then stretches the width alone.
    schema.Field("extraHintModifier", &GUIPanelResizer::extraHintModifier);
    // Used only when a gamepad is present; a button whose picture is left empty keeps its own.
    schema.Field("menuButtonXBoxImage", &GUIPanelResizer::menuButtonXBoxImage);
    schema.Field("scopeButtonXBoxImage", &GUIPanelResizer::scopeButtonXBoxImage);
    schema.Field("emptyHintButtonXBoxImage", &GUIPanelResizer::emptyHintButtonXBoxImage);
    schema.Field("fullHintButtonXBoxImage", &GUIPanelResizer::fullHintButtonXBoxImage);
}

} // namespace fennow
