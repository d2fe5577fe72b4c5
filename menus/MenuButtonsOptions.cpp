// The menu's buttons that change a setting or lead out of the game.
#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/Deployment.h"
#include "core/VraUtils.h"
#include "core/helpers/Shortcuts.h"
#include "core/helpers/StoreLinks.h"
#include "core/ui/AudioManager.h"
#include "core/ui/LanguageController.h"
#include "core/ui/volume/VolumeSetter.h"
#include "engine/Services.h"
#include "engine/platform/AddressOpener.h"
#include "engine/ui/Text.h"
#include "menus/MenuButtons.h"

namespace fennow {
namespace {

/// In the order of GameSettings::UISize.
constexpr std::array sizeKeys = {"Small size", "Medium size", "Big size"};

/// The opposite of full volume or of silence; nothing for a volume in between.
std::optional<float> Toggled(float volume) {
    // The margins of 0.01 catch values that are nearly at an end: 0.995 becomes 0 and 0.005
    // becomes 1, while 0.5 gives nothing and the callers leave it.
    if (volume >= 0.99f) return 0.f;
    if (volume <= 0.01f) return 1.f;
    return std::nullopt;
}

const char* MoreGamesAddress(GameSettings::AndroidSubPlatform store) {
    using enum GameSettings::AndroidSubPlatform;
    if (store == GooglePlay) return Deployment::googlePlayMakerURL;
    // Every store but the two named gets the Amazon address.
    return store == SamsungGalaxyApps ? Deployment::samsungMakerURL : Deployment::amazonMakerURL;
}

} // namespace

void MenuButtons::SoundButton() {
    PlayClick();
    AppController& app = *AppController::Instance;
    if (const auto volume = Toggled(app.SoundVolume())) app.SetSoundVolume(*volume);
    ApplyVolumes();
}

void MenuButtons::MusicButton() {
    PlayClick();
    AppController& app = *AppController::Instance;
    if (const auto volume = Toggled(app.MusicVolume())) app.SetMusicVolume(*volume);
    ApplyVolumes();
}

void MenuButtons::MusicAndSoundButton() {
    PlayClick();
    AppController& app = *AppController::Instance;
    // The sound volume alone decides for both: with sound at 1 and music at 0.5, both go to 0, and
    // with sound at 0.5 neither changes, even if music is at 1.
    if (const auto volume = Toggled(app.SoundVolume())) {
        app.SetSoundVolume(*volume);
        app.SetMusicVolume(*volume);
    }
    ApplyVolumes();
}

void MenuButtons::ApplyVolumes() {
    AppController::Instance->AudioManager()->UpdateVolumes(false);
    // The volumes are set by now; a button without a VolumeSetter has nothing more to update.
    if (const auto look = Get<VolumeSetter>()) look->SetOffGO();
}

void MenuButtons::NextSizeButton() {
    StepMenuSize(1);
}

void MenuButtons::PreviousSizeButton() {
    StepMenuSize(-1);
}

// Handles both directions through one step of 1 or -1, and stores the new size before ShowMenuSize
// reads it back for the label and the scale.
void MenuButtons::StepMenuSize(int step) {
    using Size = GameSettings::UISize;
    PlayClick();
    AppController& app = *AppController::Instance;
    if (app.UISize() == Size::Null) {
        // Without a size the options are drawn at full scale, beyond the biggest size: forward goes round to the
        // smallest, as it does from the biggest, and back goes to the biggest.
        VraUtils::VraDebugWarning("The stored menu size \"" + Prefs().GetString("UISize") + "\" names no size");
        app.SetUISize(step > 0 ? Size::Small : Size::Big);
    } else {
        constexpr int count = sizeKeys.size();
        // Adding count keeps the dividend from going negative, since % in C++ keeps its sign: from
        // Small, (0 - 1 + 3) % 3 gives 2, which is Big; from Big, (2 + 1 + 3) % 3 gives 0, which
        // is Small.
        app.SetUISize(static_cast<Size>((static_cast<int>(app.UISize()) + step + count) % count));
    }
    ShowMenuSize();
}

void MenuButtons::ShowMenuSize() {
    AppController& app = *AppController::Instance;
    // Null has no entry in sizeKeys, so the label keeps its text then. The panel below is scaled
    // all the same, and a scene without either object is passed over.
    if (const auto label = Find<Text>("SizeText"); label && app.UISize() != GameSettings::UISize::Null)
        label->text = LanguageController::GetString(sizeKeys.at(static_cast<std::size_t>(app.UISize())));
    if (const Ref<Object> panel = Find("OptionsPanel")) panel->Rect().SetScale(app.GetUIScale());
}

void MenuButtons::UpdateConsent() {
    PlayClick();
    AppController::Instance->adsManager->ShowPrivacyOptionsForm();
}

void MenuButtons::ResetConsentInformation() {
    PlayClick();
    AppController::Instance->adsManager->ResetConsentInformation();
}

void MenuButtons::FacebookButton() {
    PlayClick();
    Outside().opener->Open(Deployment::socialPageURL);
}

void MenuButtons::PrivacyPolicyButton() {
    PlayClick();
    Outside().opener->Open(Deployment::privacyPolicyURL);
}

void MenuButtons::LikeButton() {
    PlayClick();
    // The rating is recorded and logged only after the store link has opened; a failure leaves the
    // player unrated.
    if (!HelpFunctions::OpenStoreLink(HelpFunctions::GetRateURL())) return;
    AppController::Instance->SetPlayerRatedGame(1);
    LogEvent("RateMenu");
}

void MenuButtons::MoreGamesButton() {
    PlayClick();
    const std::string address = MoreGamesAddress(AppController::Instance->subPlatform);
    VraUtils::VraDebugOut("Open more games url: " + address);
    Outside().opener->Open(address);
}

} // namespace fennow
