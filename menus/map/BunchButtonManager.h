#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A marker on the map that the route can show and hide. With a list of location buttons it is a cluster, which opens
/// a panel with them; without one it is scenery, such as the mist.
class BunchButtonManager final : public Component {
public:
    static void Describe(Schema<BunchButtonManager>& schema);

    /// Opens the cluster's panel, or closes it when it is open.
    void OpenBunch();
    /// Reads the route's pointer and the marker's visibility again.
    void UpdateMarkerState();

    /// The marker's own image is switched off.
    bool isHidden = false;

private:
    void OnCreate() override;

    void ShowPointer();
    Bounds PanelBounds() const;
    Routine Pulse();

    /// The names of the location buttons, separated by commas.
    std::string itemsList;
    std::vector<Ref<Object>> itemsButtonsList;
    bool isBunchButton = true;
    /// The panel has the proportions of its picture.
    bool keepAspect = true;
    /// The marker pulses when it holds the pointer.
    bool playAnimation = false;
    /// The panel's picture; the marker's own when unset.
    SpritePtr backImageSprite;
    /// The marker's picture while it holds the pointer.
    SpritePtr activeImageSprite;
    /// A child that takes over the marker's picture.
    Ref<Object> bunchImage;
    Ref<Object> currentLocationPointer;
    Ref<Object> bunchPanel;
    /// The map; the marker's parent when unset.
    Ref<Object> parent;

    /// What the scene gave; known once the marker is created.
    std::optional<bool> isHiddenDefault;
    SpritePtr idleSprite;
};

} // namespace fennow
