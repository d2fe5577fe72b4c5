/*
 * Collects a key's pictures from every item with its id that has child elements or text.
 */
#include "gamelogic/inventory/KeyPictures.h"

#include "core/Prelude.h"
#include "core/helpers/Assets.h"

namespace fennow {

KeyPictures KeyPictures::Read(const std::string& repoID) {
    KeyPictures pictures;
    // A place that leaves out an attribute repeats that of the place before it.
    std::string slot;
    // Declared outside both loops, so the values also carry over from one matching item to the
    // next.
    std::string image;
    for (const XmlElement& item : HelpFunctions::LoadXml("Images/Map/repository").All("item")) {
        const bool hasContent = !item.Children().empty() || !item.Text().empty();
        if (item.Attribute("id") != repoID || !hasContent) continue;
        // The prefix makes inBar non-empty at once, so the first item with an image decides.
        if (pictures.inBar.empty() && item.Has("image"))
            pictures.inBar = "Images/Repository" + item.AttributeOr("image");
        for (const XmlElement& place : item.Children()) {
            slot = place.AttributeOr("slot", slot);
            image = place.AttributeOr("image", image);
            if (!slot.empty() && !image.empty()) pictures.bySlot.emplace(slot, image);
        }
    }
    return pictures;
}

} // namespace fennow
