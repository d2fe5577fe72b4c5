/*
 * Tracks the screen's size and mode and derives from them whether this is a tablet, how far to
 * zoom and which text sizes to use. OnCreate computes everything once, and Recheck, called on each
 * frame, repeats it when the screen has changed and then raises ScreenSizeChanged. Two further
 * methods switch between full screen and a window that fits the monitor.
 */
#include "core/ui/GUIParameters.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"

#include <fmt/core.h>

namespace fennow {
namespace {

constexpr float phoneMaxZoom = 3;
constexpr float tabletMaxZoom = 2;

struct WindowChoice {
    Vec2 smallestMonitor;
    Vec2 window;
};
// The first match wins, so larger entries must come first. A 1920 by 1080 monitor misses the first
// row by its height and gets 1080 by 800. A 0 leaves the width unchecked.
constexpr WindowChoice windowChoices[] = {
    {{1500, 1100}, {1350, 1000}},
    {{0, 900}, {1080, 800}},
    {{0, 800}, {1024, 768}},
};
constexpr Vec2 smallestWindow{480, 640};

Vec2 WindowSizeFor(Vec2 monitor) {
    for (const auto& [smallestMonitor, window] : windowChoices)
        if (monitor.x >= smallestMonitor.x && monitor.y >= smallestMonitor.y) return window;
    return smallestWindow;
}

} // namespace

void GUIParameters::Describe(Schema<GUIParameters>& schema) {
    schema.Field("TABLET_MIN_DIAGONAL", &GUIParameters::TABLET_MIN_DIAGONAL);
    schema.Field("TABLET_MAX_DIAGONAL", &GUIParameters::TABLET_MAX_DIAGONAL);
    schema.Field("minZoom", &GUIParameters::minZoom);
}

void GUIParameters::OnCreate() {
    Instance = this;
    // The density is read once; later rechecks pass this same value on.
    dpi = GetDPI();
    InitGUIParameters();
}

void GUIParameters::OnFrame() {
    Recheck();
}

float GUIParameters::GetDPI() {
    return Screen().Dpi();
}

void GUIParameters::InitGUIParameters() {
    fullScreenMode = Screen().IsFullScreen();
    screenWidth = Screen().Size().x;
    screenHeight = Screen().Size().y;
    CalculateAspect();

    const float diagonal = ScreenDiagonalInInchs();
    // Screens from the upper limit on count as tablets for isTablet and the zoom, but take the
    // text sizes of a PC. That is why isLarge is tested first below.
    const bool isLarge = diagonal >= TABLET_MAX_DIAGONAL;
    isTablet = isLarge || diagonal >= TABLET_MIN_DIAGONAL;
    maxZoom = isTablet ? tabletMaxZoom : phoneMaxZoom;
    if (isLarge)
        TextParams.initForPC();
    else if (isTablet)
        TextParams.initForTablets();
    else
        TextParams.initForPhones();
    VraUtils::VraDebugOut("GUIParameters : InitGUIParameters \n" + ToString());
}

bool GUIParameters::Recheck() {
    // Compares with the values stored by InitGUIParameters, so an unchanged screen costs no
    // recalculation and raises no event.
    if (Screen().Size() == Vec2{screenWidth, screenHeight} && Screen().IsFullScreen() == fullScreenMode) return false;
    // Runs before the event, so that listeners reading this object find the new values.
    InitGUIParameters();
    OnScreenSizeChanged(screenHeight, screenWidth, dpi);
    return true;
}

// Height comes before width here, and all three are floats, so swapped arguments would compile
// unnoticed.
void GUIParameters::OnScreenSizeChanged(float thisScreenHeight, float thisScreenWidth, float thisScreenDPI) {
    ScreenSizeChanged.Raise({.width = thisScreenWidth, .height = thisScreenHeight, .dpi = thisScreenDPI});
}

std::string GUIParameters::ToString() const {
    return fmt::format("GUIParameters:\nDPI: {}\nW+H: ({}:{})\nW {} inches\nH {} inches\nDiagonal {} inches\n"
                       "IsTablet: {}\nAspect: {}\n",
                       dpi, screenWidth, screenHeight, ScreenWidthInInchs(), ScreenHeightInInchs(),
                       ScreenDiagonalInInchs(), BoolText(isTablet), Aspect());
}

void GUIParameters::AdjustFullScreenMode() {
    const Vec2 monitor = Screen().MonitorSize();
    // The exchange clears firstCheck, so the first call switches to full screen even if the size
    // already matches the monitor. Later calls do so only when it differs.
    if (!std::exchange(firstCheck, false) && Screen().Size() == monitor) return;
    VraUtils::VraDebugOut(fmt::format("VRA: AdjustFullScreenMode {} : {}", monitor.x, monitor.y));
    Screen().SetFullScreen(true);
}

void GUIParameters::AdjustWindowedMode() {
    const Vec2 window = WindowSizeFor(Screen().MonitorSize());
    VraUtils::VraDebugOut(fmt::format("VRA: AdjustWindowedMode {} : {}", window.x, window.y));
    // Full screen is left before the window gets its size.
    Screen().SetFullScreen(false);
    Screen().Resize(window);
}

Ref<GUIParameters> AppController::GUIParameters() const {
    // As with the audio manager's getter, class is needed because the method hides the type's
    // name.
    return Get<class GUIParameters>();
}

} // namespace fennow
