#include "services/RatePanelManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/Captions.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/platform/AddressOpener.h"
#include "engine/scene/Schema.h"
#include "services/Promotion.h"

namespace fennow {

void RatePanelManager::Describe(Schema<RatePanelManager>& schema) {
    schema.Field("TextRate", &RatePanelManager::TextRate);
    schema.Field("ButtonRate", &RatePanelManager::ButtonRate);
    schema.Field("ButtonRateLater", &RatePanelManager::ButtonRateLater);
    schema.Handler("Rate", &RatePanelManager::Rate);
    schema.Handler("CloseDialog", &RatePanelManager::CloseDialog);
}

void RatePanelManager::OpenRateDialog() {
    KeyInputManager::Instance->ActivateDialog(Owner());
    SetupDialog();
}

void RatePanelManager::SetupDialog() const {
    SetCaption(TextRate, "RateText");
    SetCaption(ButtonRate, "YesRate");
    SetCaption(ButtonRateLater, "btnLater");
}

void RatePanelManager::Rate() {
    if (const std::string link = HelpFunctions::GetRateURL(); !link.empty()) {
        AppController::Instance->SetPlayerRatedGame(1);
        VraUtils::VraDebugOut("Open rate url: " + link);
        LogEvent("Rate");
        Outside().opener->Open(link);
    }
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

void RatePanelManager::CloseDialog() {
    LogEvent("RateLater");
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
