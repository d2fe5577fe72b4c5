#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The dialog "BunchPanel", which shows the location buttons of a cluster. It lies on the map, beneath those buttons.
class BunchPanelManager final : public Component {
public:
    static void Describe(Schema<BunchPanelManager>& schema);

    /// Fades in the buttons that are not hidden. The size and the centre are in the buttons' coordinates.
    void SetBunch(const std::vector<Ref<Object>>& currentItems, const SpritePtr& newBackSprite, float panelSize_x,
                  float panelSize_y, float panelCenter_x, float panelCenter_y);
    void CloseBunch();

    /// The buttons on show.
    std::vector<Ref<Object>> items;

private:
    Ref<Object> backImage;
};

} // namespace fennow
