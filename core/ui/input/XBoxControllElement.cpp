/*
 * Asks once, on creation, whether a joystick is present and logs the answer, so one connected
 * later changes nothing here.
 */
#include "core/ui/input/XBoxControllElement.h"

#include "core/VraUtils.h"
#include "core/helpers/Device.h"
#include "engine/assets/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace fennow {

void XBoxControllElement::OnCreate() {
    const bool useJoystick = HelpFunctions::JoystickPresent();
    VraUtils::VraDebugWarning(Name() + " useJoystick = " + BoolText(useJoystick));
    if (useJoystick) return;
    // Either component may be missing, and the object itself is not hidden.
    if (const Ref<Image> image = Get<Image>()) image->SetEnabled(false);
    if (const Ref<Button> button = Get<Button>()) button->SetEnabled(false);
}

} // namespace fennow
