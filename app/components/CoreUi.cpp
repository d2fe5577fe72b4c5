/*
 * Registers the shared interface components, pairing each C++ type with the text by which scene
 * files name it. StartGame calls it along with the other lists, before the first scene loads. The
 * includes are grouped by folder, while the registrations run alphabetically across those folders.
 */
#include "app/Components.h"

#include "core/ui/AudioManager.h"
#include "core/ui/DialogPanelManager.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "core/ui/PanelFadeAnimationScript.h"
#include "core/ui/PopupInfoBubbleManager.h"
#include "core/ui/input/ExtendedStandaloneInputModule.h"
#include "core/ui/input/PlatformDependentElementHider.h"
#include "core/ui/input/ScrollWithGamepadHelpScript.h"
#include "core/ui/input/XBoxControllElement.h"
#include "core/ui/input/XboxCursorManager.h"
#include "core/ui/language/ChangeLanguageScript.h"
#include "core/ui/language/FontChanger.h"
#include "core/ui/language/LanguagePanelManager.h"
#include "core/ui/language/LocalizeImagesScript.h"
#include "core/ui/language/TextLocalizationController.h"
#include "core/ui/layout/BorderResiser.h"
#include "core/ui/layout/EndScreenResizer.h"
#include "core/ui/layout/PanelResiser.h"
#include "core/ui/layout/SliderController.h"
#include "core/ui/volume/VolumeController.h"
#include "core/ui/volume/VolumeSetter.h"

namespace fennow {

void AddCoreUiComponents(ComponentTypes& types) {
    // The type in angle brackets is checked by the compiler, but the quoted name is not. Renaming
    // a class therefore leaves the scene data valid only as long as the quoted text stays the
    // same.
    types.Add<AudioManager>("AudioManager");
    // The spelling with an s belongs to the name, as in PanelResiser below, whereas
    // EndScreenResizer has a z. Making them uniform here would part them from scenes that use the
    // present names.
    types.Add<BorderResiser>("BorderResiser");
    types.Add<ChangeLanguageScript>("ChangeLanguageScript");
    types.Add<DialogPanelManager>("DialogPanelManager");
    types.Add<EndScreenResizer>("EndScreenResizer");
    types.Add<ExtendedStandaloneInputModule>("ExtendedStandaloneInputModule");
    types.Add<FontChanger>("FontChanger");
    // Like AudioManager, this sits on the controller's own object and is reached through a getter
    // of AppController.
    types.Add<GUIParameters>("GUIParameters");
    types.Add<KeyInputManager>("KeyInputManager");
    types.Add<LanguageController>("LanguageController");
    types.Add<LanguagePanelManager>("LanguagePanelManager");
    types.Add<LocalizeImagesScript>("LocalizeImagesScript");
    types.Add<PanelFadeAnimationScript>("PanelFadeAnimationScript");
    types.Add<PanelResiser>("PanelResiser");
    types.Add<PlatformDependentElementHider>("PlatformDependentElementHider");
    types.Add<PopupInfoBubbleManager>("PopupInfoBubbleManager");
    types.Add<ScrollWithGamepadHelpScript>("ScrollWithGamepadHelpScript");
    types.Add<SliderController>("SliderController");
    types.Add<TextLocalizationController>("TextLocalizationController");
    types.Add<VolumeController>("VolumeController");
    types.Add<VolumeSetter>("VolumeSetter");
    // The capital B and the double l are part of this name, while XboxCursorManager has a small b.
    types.Add<XBoxControllElement>("XBoxControllElement");
    types.Add<XboxCursorManager>("XboxCursorManager");
}

} // namespace fennow
