#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On the buttons that open and close the gallery of the maker's games, and inside each game's button.
class NewCrossPromoManager final : public Component {
public:
    static void Describe(Schema<NewCrossPromoManager>& schema);

    void PressOpenButton();
    void PressCloseButton();
    /// Opens the game's store page.
    void PressPromoButton(const std::string& currentPromoID);

private:
    void OnStart() override;

    Routine OpenPanel();
    void SetGameShown(bool shown) const;

    Ref<Object> thisPanel;
    // The scene's canvases, hidden while the gallery is open. Any may be unset, and so may the camera.
    Ref<Object> dialogCanvas;
    Ref<Object> guiCanvas;
    Ref<Object> PopupCanvas;
    Ref<Object> BackCanvas;
    Ref<Object> LevelCanvas;
    Ref<Object> promoCamera;
};

} // namespace fennow
