#pragma once

#include "core/Prelude.h"
#include "core/ui/TextParameters.h"
#include "engine/scene/Event.h"

namespace fennow {

struct ScreenSizeEventArgs {
    float width = 0;
    float height = 0;
    float dpi = 0;
};

/// Measures the screen, sorts it into phone, tablet or large screen, and announces every change.
class GUIParameters final : public Component {
public:
    static inline Ref<GUIParameters> Instance;
    /// The largest zoom of the level picture; every measure sets it.
    static inline float maxZoom = 2;

    static void Describe(Schema<GUIParameters>& schema);

    float DPI() const { return dpi; }
    float ScreenWidth() const { return screenWidth; }
    float ScreenHeight() const { return screenHeight; }
    float ScreenWidthInInchs() const { return screenWidth / dpi; }
    float ScreenHeightInInchs() const { return screenHeight / dpi; }
    float ScreenDiagonalInInchs() const { return Vec2{ScreenWidthInInchs(), ScreenHeightInInchs()}.Length(); }
    float Aspect() const { return aspect; }
    /// Also true for a large screen.
    bool IsTablet() const { return isTablet; }
    /// The lines of the task panel's word list.
    int StringsCount() const { return 2; }
    float TextMinHorizontalSpacing() const { return textMinHorizontalSpacing; }
    void SetTextMinHorizontalSpacing(float value) { textMinHorizontalSpacing = value; }
    float TextMinVerticalSpacing() const { return textMinVerticalSpacing; }
    void SetTextMinVerticalSpacing(float value) { textMinVerticalSpacing = value; }
    std::string ToString() const;

    /// As the window reports it now.
    static float GetDPI();
    void CalculateAspect() { aspect = screenWidth / screenHeight; }
    /// Measures again and raises the event if the screen has changed, and tells whether it had.
    bool Recheck();
    void AdjustFullScreenMode();
    void AdjustWindowedMode();

    /// The smallest zoom of the level picture; the level's bottom panel decides it.
    float minZoom = 0.85f;
    // At the last measure. The density is read only once.
    float dpi = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    bool isTablet = false;
    TextParameters TextParams;
    /// Not raised for the first measure.
    Event<ScreenSizeEventArgs> ScreenSizeChanged;

private:
    void OnCreate() override;
    void OnFrame() override;
    void InitGUIParameters();
    void OnScreenSizeChanged(float thisScreenHeight, float thisScreenWidth, float thisScreenDPI);

    float TABLET_MIN_DIAGONAL = 5.5f;
    float TABLET_MAX_DIAGONAL = 10;
    float aspect = 0;
    float textMinHorizontalSpacing = 0;
    float textMinVerticalSpacing = 0;
    bool fullScreenMode = false;
    bool firstCheck = true;
};

} // namespace fennow
