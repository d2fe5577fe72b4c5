/*
 * Fits a level's bottom strip and the picture above it to the screen, at start and again whenever
 * the screen's size changes. The parts that the mode does not use are hidden first. The strip's
 * share of the height then gives its size and sizeMultiplier, which scales the buttons, and their
 * widths decide how much room the task panel keeps beside the inventory bar. The order matters,
 * since each step reads fields that an earlier one has written.
 */
#include "gamelogic/view/GUIPanelResizer.h"

#include "core/VraUtils.h"
#include "core/helpers/Device.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/LevelButtons.h"

namespace fennow {
namespace {

constexpr float referenceWidth = 800;

float ReferenceHeight() {
    // At an aspect of 16:9 this gives 450 units.
    return referenceWidth / GUIParameters::Instance->Aspect();
}

bool IsInUse(const Ref<Object>& part) {
    return part && part->IsActive();
}

Vec2 PictureSize(const Ref<Object>& part) {
    const SpritePtr& sprite = part->Get<Image>()->sprite;
    if (!sprite) throw std::runtime_error(part->Path() + " has no picture");
    return sprite->Size();
}

/// A missing part is reported, and the rest of the layout goes on.
template <class Step>
void LayOutPart(const std::string& part, const Step& step) {
    // What a step did before it threw stays done. A button that fails keeps the width of its last
    // layout, which is 0 at first, so the task panel then reserves no room for it.
    try {
        step();
    } catch (const std::exception&) {
        VraUtils::VraDebugError(part + " is empty");
    }
}

} // namespace

Ref<GUIPanelResizer> GUIPanelResizer::OfLevel() {
    return Find<GUIPanelResizer>("GuiPanel");
}

void GUIPanelResizer::OnStart() {
    // Must come before the first layout, which raises the lower edge of these panels together with
    // the level's own.
    parallax = FindAllByTag("ParallaxPanel");
    InitGUIPanelResizer();
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &GUIPanelResizer::InitGUIPanelResizer);
}

void GUIPanelResizer::InitGUIPanelResizer() {
    ShowPartsOfMode();
    ResizeGUI();
    ResizeRepository();
    // Cleared only after both resizing steps, because each of them treats the first layout
    // differently.
    firstTime = false;
    if (const Ref<Text> counter = IsInUse(ScopeButton) ? ScopeButton->GetBelow<Text>() : nullptr)
        counter->fontSize = static_cast<float>(GUIParameters::Instance->TextParams.ScopeSize);
    TextPanel->Get<TextPanelWorker>()->InitTextPanelWorker();
    if (const Ref<GameLogicFind> mode = GameLogicFind::Running()) mode->InitGameLogic();
}

void GUIPanelResizer::ShowPartsOfMode() const {
    // Hiding comes before any sizing: a hidden scope button or counter fails IsInUse, keeps a
    // width of 0 and takes no room from the task panel.
    if (ScopeButton && (GameLogicPuzzle::Instance || GameLogicDifference::Instance)) ScopeButton->Hide();
    // Only the standard search keeps the count.
    const bool counts = GameLogicFind::Instance && !GameLogicFind::Instance->cancelStandardLogic;
    if (ItemCountPanel && !counts) ItemCountPanel->Hide();
    if (SplitImage && GameLogicDifference::Instance) SplitImage->Show();
}

void GUIPanelResizer::ResizeGUI() {
    // Computed afresh for each layout, since ResizeBottomPanel multiplies the field in place and
    // repeated layouts would otherwise compound it.
    bottomPanelHeightInPercent = ShareForScreen();
    LayOutPart("BottomPanel", [this] { ResizeBottomPanel(); });
    // Stands after ResizeBottomPanel on purpose: a fixed picture share of 0.85 makes the strip
    // count as 0.15 for the picture, while the panel and its buttons keep the size they have just
    // got.
    if (levelPanelSize != 0 && !ignorePanelSize) bottomPanelHeightInPercent = 1 - levelPanelSize;
    GUIParameters::Instance->minZoom = ignorePanelSize ? 1 : 1 - bottomPanelHeightInPercent;
    ResizeButtons();
    if (!ignorePanelSize) LayOutPart("LevelPanel", [this] { ResizeLevelPanels(); });
    if (IsInUse(ExtraHintPanel)) ResizeExtraHint();
}

float GUIPanelResizer::ShareForScreen() const {
    const float inches = GUIParameters::Instance->ScreenHeightInInchs();
    // With the default limits, a screen 6.5 inches high lies halfway between 3 and 10, so the
    // share is halfway between 0.15 and 0.11, which is 0.13.
    return Lerp(minHeightInPercent, maxHeightInPercent,
                (inches - minHeightInInch) / (maxHeightInInch - minHeightInInch));
}

void GUIPanelResizer::ResizeBottomPanel() {
    Rectangle& panel = BottomPanel->Rect();
    // Read before SetSize overwrites it; later layouts would find their own result here.
    if (firstTime) designedPanelHeight = panel.Size().y;
    const float height = ReferenceHeight() * bottomPanelHeightInPercent;
    panel.SetSize({referenceWidth - panelHorizontalOffset.x - panelHorizontalOffset.y, height});
    panel.SetPosition({panelHorizontalOffset.x, panelVerticalOffset.x});
    // Applied after the height is taken, so it leaves the panel alone and only moves the edge
    // where the picture begins.
    bottomPanelHeightInPercent *= panelSizeMultiplier;
    const Ref<Image> picture = BottomPanel->Get<Image>();
    // A panel 58.5 units high with a picture 117 high gives 0.5, and the buttons shrink by the
    // same factor.
    sizeMultiplier = height / (picture && picture->sprite ? picture->sprite->Size().y : designedPanelHeight);
}

void GUIPanelResizer::ResizeButtons() {
    LayOutPart("MenuImage", [this] {
        menuButtonSize = ResizeButton(MenuImage, menuSizeMultiplier, menuPlacement, menuButtonXBoxImage);
    });
    LayOutPart("HintButton", [this] {
        hintButtonSize = ResizeButton(HintButton, hintSizeMultiplier, hintPlacement, fullHintButtonXBoxImage);
        if (!HelpFunctions::JoystickPresent() || !fullHintButtonXBoxImage) return;
        LevelButtons& buttons = *LevelButtons::current;
        buttons.hintButtonSprite = fullHintButtonXBoxImage;
        if (emptyHintButtonXBoxImage) buttons.hintButtonEmptySprite = emptyHintButtonXBoxImage;
    });
    if (IsInUse(ScopeButton))
        scopeButtonSize = ResizeButton(ScopeButton, scopeSizeMultiplier, scopePlacement, scopeButtonXBoxImage);
    if (IsInUse(ItemCountPanel))
        counterSize = ResizeButton(ItemCountPanel, counterSizeMultiplier, counterPlacement, nullptr);
}

float GUIPanelResizer::ResizeButton(const Ref<Object>& button, float multiplier, Placement& placement,
                                    const SpritePtr& gamepadPicture) const {
    Rectangle& rectangle = button->Rect();
    // A height of 0 means that the scene's placement is not yet recorded. It is recorded once, so
    // later layouts scale from the scene's values and not from their own results.
    if (placement.height == 0) {
        placement.position = rectangle.Position();
        placement.height = rectangle.Size().y;
    }
    const Vec2 size = PictureSize(button) * multiplier * sizeMultiplier;
    rectangle.SetSize(size);
    // The distance from the anchor shrinks with the button: one placed at x 40 with height 100
    // moves to x 20 when its height becomes 50.
    rectangle.SetPosition(placement.position * (size.y / placement.height));
    if (gamepadPicture && HelpFunctions::JoystickPresent()) button->Get<Image>()->sprite = gamepadPicture;
    return size.x;
}

void GUIPanelResizer::ResizeLevelPanels() {
    const auto raise = [this](const Ref<Object>& panel) {
        panel->Rect().SetAnchors({0, bottomPanelHeightInPercent}, panel->Rect().AnchorMax());
        // With the offset cleared, the lower edge lies exactly on the new anchor, at the top of
        // the strip's share.
        panel->Rect().SetOffsetMin({});
    };
    std::ranges::for_each(parallax, raise);
    for (const Ref<Object>& panel : {LevelPanel, FirstLevelPanel, SecondLevelPanel}) {
        if (!IsInUse(panel)) continue;
        raise(panel);
        panel->GetAbove<Canvas>()->SetScaleFactor(1 - bottomPanelHeightInPercent);
    }
    if (!GameLogicFind::Instance && !GameLogicFindPair::Instance) return;
    if (const Ref<Mask> mask = LevelPanel->GetAbove<Mask>()) mask->SetEnabled(true);
}

void GUIPanelResizer::ResizeExtraHint() const {
    const Vec2 picture = PictureSize(ExtraHintPanel);
    const float height = ReferenceHeight() * bottomPanelHeightInPercent * extraHintModifier.y;
    // The width follows the picture's proportions: at a height of 50, a picture of 200 by 100
    // becomes 100 wide, before the x modifier stretches it.
    ExtraHintPanel->Rect().SetSize({extraHintModifier.x * height * picture.x / picture.y, height});
    ExtraHintPanel->Rect().SetPosition({});
}

void GUIPanelResizer::ResizeRepository() {
    const float scopeWidth = scopeButtonSize * taskPanelScopeMultiplier;
    const float menuWidth = menuButtonSize * taskPanelMenuMultiplier;
    const float left = menuWidth + scopeWidth * taskPanelScopeLeft;
    const float barWidth = ResizeInventoryBar(left);
    // With ignoreRepositorySize the bar is still laid out, but the task panel neither moves nor
    // narrows for it.
    const float givenToBar = ignoreRepositorySize ? 0 : barWidth;
    const float taken = menuWidth + scopeWidth + hintButtonSize * taskPanelHintMultiplier +
                        counterSize * taskPanelCounterMultiplier + givenToBar * taskPanelRepositoryMultiplier +
                        taskPanelHorizontalOffset.x + taskPanelHorizontalOffset.y;
    Rectangle& panel = TaskPanel->Rect();
    panel.SetPosition({taskPanelHorizontalOffset.x + givenToBar + left, taskPanelVerticalOffset.x * sizeMultiplier});
    // With default multipliers and no offsets, a menu of 60, a bar of 200 and a hint button of 70
    // leave 800 - 330 = 470 units, starting at x 260.
    panel.SetSize({referenceWidth - taken, BottomPanel->Rect().Size().y * taskPanelMultiplier});
}

float GUIPanelResizer::ResizeInventoryBar(float left) const {
    if (!IsInUse(RepositoryPanel)) return 0;
    const RepositoryCatcher& inventory = *RepositoryCatcher::Instance;
    // Only the first layout hides an inactive bar. While it stays hidden, later calls return 0 at
    // the check above; once shown, it is measured again.
    if (firstTime && !inventory.IsRepositoryActive()) {
        RepositoryPanel->Hide();
        return 0;
    }
    const auto slots = static_cast<float>(std::ranges::count_if(inventory.repoSlots, IsInUse));
    const float height = BottomPanel->Rect().Size().y * repositorySizeMultiplier;
    GridLayout& grid = *RepositoryPanel->GetBelow<GridLayout>();
    grid.cellSize = Vec2{height, height} * repositoryCellSizeMultiplier;
    grid.spacing = {height * repositorySpacingSizeMultiplier, 0};
    // Three slots at a cell size of 50 and a spacing of 12.5 take 150 + 25 units plus padding. The
    // maximum keeps an empty bar from counting a negative gap.
    const float width =
        grid.cellSize.x * slots + std::max(grid.spacing.x * (slots - 1), 0.f) + grid.padding.left + grid.padding.right;
    RepositoryPanel->Rect().SetSize({width, height});
    RepositoryPanel->Rect().SetPosition(
        {repositoryHorizontalOffset.x + left, repositoryVerticalOffset.x * sizeMultiplier});
    return width;
}

} // namespace fennow
