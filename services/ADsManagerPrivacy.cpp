// The forms and buttons through which the player gives and changes consent.
#include "services/ADsManager.h"

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/platform/Consent.h"
#include "menus/MainMenuObjectHolder.h"
#include "services/ConsentFormPanel.h"

namespace fennow {
namespace {

Routine AwaitAnswer(Ref<ConsentFormPanel> form, std::function<void(bool)> answer) {
    while (form->Owner()->IsShown()) co_await NextFrame();
    // The answer is read from the form, so the form may be destroyed only afterwards.
    answer(form->Agreed());
    form->Owner()->Destroy();
}

} // namespace

void ADsManager::ShowConsentForm(std::function<void(bool)> answer) {
    // Below the manager's own object, the question outlives a change of scene.
    const Ref<ConsentFormPanel> form = Instantiate(consentFormTemplate, Owner())->Get<ConsentFormPanel>();
    // Opens with the current permission, which is what AwaitAnswer reports if the form is hidden
    // without a choice.
    form->Open(Outside().consent->CanRequestAds());
    Start(AwaitAnswer(form, std::move(answer)));
}

void ADsManager::UpdatePrivacyButton(const Ref<Object>& button) const {
    // Callers may pass no button at all.
    if (button) button->SetShown(Outside().consent->IsPrivacyOptionsRequired());
}

void ADsManager::ShowPrivacyOptionsForm() {
    VraUtils::VraDebugOut("Showing privacy options form.");
    if (MainMenuObjectHolder::InScene()) Start(RunPrivacyOptionsForm());
}

Routine ADsManager::RunPrivacyOptionsForm() {
    // Looked up before the wait and tested after it, because the player may have left the menu
    // while the form was up.
    const Ref<MainMenuObjectHolder> menu = MainMenuObjectHolder::InScene();
    const Pending<Outcome> form = Outside().consent->ShowPrivacyOptionsForm();
    co_await Answered(form);
    if (!form->Result().Ok())
        VraUtils::VraDebugError("Error showing privacy options form with error: " + form->Result().error);
    // Runs after an error as well, so the button follows the service's state either way.
    if (menu) UpdatePrivacyButton(menu->privacyButton);
}

void ADsManager::ResetConsentInformation() {
    Outside().consent->Reset();
    // The reset can change whether privacy options are required, so a menu in the scene is brought
    // up to date at once.
    if (const Ref<MainMenuObjectHolder> menu = MainMenuObjectHolder::InScene())
        UpdatePrivacyButton(menu->privacyButton);
}

} // namespace fennow
