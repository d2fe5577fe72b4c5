#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Shows the zoom gesture once, in the first location, and on a panorama the scroll gesture after it.
class ZoomInfoManager final : public Component {
public:
    static void Describe(Schema<ZoomInfoManager>& schema);

    void SetupInfoPanel();
    void NextButton();
    void CloseButton();

    /// Asks the panel to open in the next frame.
    bool waitBeforeSetup = false;
    Ref<Object> nextButton;
    Ref<Object> closeButton;

private:
    void OnStart() override;
    void OnFrame() override;

    void Advance();
    Routine ReadyToNext();
    Routine ReadyToClose();

    SpritePtr wheelZoom;
    SpritePtr touchZoom;
    SpritePtr mouseScroll;
    SpritePtr touchScroll;
    /// All that is seen of the panel, which itself is active from the start so that it can be found.
    Ref<Object> content;
    Ref<Image> zoomImage;
    Ref<Text> zoomText;
    Ref<Image> scrollImage;
    bool readyToClose = false;
    bool isClosing = false;
};

} // namespace fennow
