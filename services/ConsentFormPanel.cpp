/*
 * Holds the player's consent answer and, until one is given, claims the keys again after every
 * scene load.
 */
#include "services/ConsentFormPanel.h"

#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace fennow {

void ConsentFormPanel::Describe(Schema<ConsentFormPanel>& schema) {
    schema.Handler("Answer", &ConsentFormPanel::Answer);
}

void ConsentFormPanel::Open(bool agreedSoFar) {
    agreed = agreedSoFar;
    TakeKeys();
    // Every scene begins without a current dialog.
    Scenes().loaded.Subscribe(this, &ConsentFormPanel::TakeKeys);
}

void ConsentFormPanel::TakeKeys() {
    if (!answered) KeyInputManager::Instance->ActivateDialog(Owner());
}

void ConsentFormPanel::Answer(bool agree) {
    agreed = agree;
    // Set before the dialog closes, so a later scene load no longer has TakeKeys reactivate it.
    answered = true;
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
