#pragma once

#include "core/Prelude.h"

namespace fennow {

/// What the buttons of the menu scene do. It holds no state, so any number of objects may carry it; the objects named
/// "PlayPuzzleButton" and "NextSizeButton" also set themselves up through it.
class MenuButtons final : public Component {
public:
    static void Describe(Schema<MenuButtons>& schema);

    /// Tells the map's story if one is waiting, and otherwise goes on along the route.
    void PlayButton();
    /// Opens the bonus location.
    void PlayPuzzleButton();

    /// Opens a dialog, and counts the tap: the tenth of one visit opens every location for the rest of the run.
    void OpenPanel(const Ref<Object>& panel);
    /// Opens a dialog without counting, for buttons that players tap often.
    void ShowPanel(const Ref<Object>& panel);
    void BackButton(const Ref<Object>& dialog);
    /// Leaves the title menu for the map.
    void CloseMenuButton(const Ref<Object>& dialog);
    /// Replaces the title menu by the map's story. False when no story is waiting.
    bool CloseMenu();
    /// Wipes all progress and settings, and closes the dialog that asked.
    void ClearPlayerPrefs(const Ref<Object>& dialog);
    /// Wipes the save, and leaves the game holding what a fresh save holds; in the menu, the map shows it at once.
    static void WipeSave();
    /// The wipe of the Delete key, which can come anywhere. Whatever is playing ends without a word written, and the
    /// game goes on as at a first start: the splash leads on by itself, and the map shows the fresh save at once.
    static void WipeSaveAndStartAfresh();
    void ExitButton();

    /// These three switch between silence and full volume, and leave any other volume alone.
    void SoundButton();
    void MusicButton();
    void MusicAndSoundButton();
    void NextSizeButton();
    void PreviousSizeButton();
    void UpdateConsent();
    void ResetConsentInformation();

    void FacebookButton();
    void PrivacyPolicyButton();
    void LikeButton();
    void MoreGamesButton();

private:
    void OnStart() override;

    void OfferBonusLevel();
    void ShowMenuSize();
    void StepMenuSize(int step);
    void ApplyVolumes();
};

} // namespace fennow
