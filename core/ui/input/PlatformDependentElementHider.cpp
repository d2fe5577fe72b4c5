/*
 * Hides the owner on creation if the scene has set hideForGooglePlay, the field that Describe
 * makes known to it.
 */
#include "core/ui/input/PlatformDependentElementHider.h"

#include "engine/scene/Schema.h"

namespace fennow {

void PlatformDependentElementHider::Describe(Schema<PlatformDependentElementHider>& schema) {
    schema.Field("hideForGooglePlay", &PlatformDependentElementHider::hideForGooglePlay);
}

void PlatformDependentElementHider::OnCreate() {
    if (hideForGooglePlay) Owner()->Hide();
}

} // namespace fennow
