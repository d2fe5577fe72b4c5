/*
 * Fills a freshly made alert dialog and closes it through KeyInputManager. SetDialog hides the
 * parts it does not use and never shows them again, so it is meant for one call per copy of the
 * dialog.
 */
#include "core/ui/DialogPanelManager.h"

#include "core/ui/Captions.h"
#include "core/ui/KeyInputManager.h"
#include "engine/scene/Schema.h"

namespace fennow {

void DialogPanelManager::Describe(Schema<DialogPanelManager>& schema) {
    schema.Field("titleText", &DialogPanelManager::titleText);
    schema.Field("infoText", &DialogPanelManager::infoText);
    schema.Field("bigText", &DialogPanelManager::bigText);
    schema.Field("okButton", &DialogPanelManager::okButton);
    schema.Handler("OkButton", &DialogPanelManager::OkButton);
}

void DialogPanelManager::OnCreate() {
    SetCaption(okButton, "alert_ok");
}

void DialogPanelManager::SetDialog(const std::string& title, const std::string& info) {
    // A dialog that has no bigText takes the ordinary path even when the message is empty.
    if (info.empty() && bigText) {
        SetCaption(bigText, title);
        titleText->Hide();
        infoText->Hide();
        return;
    }
    SetCaption(titleText, title);
    SetCaption(infoText, info);
    if (bigText) bigText->Hide();
}

void DialogPanelManager::OkButton() {
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

} // namespace fennow
