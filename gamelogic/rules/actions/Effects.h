#pragma once

#include "gamelogic/rules/actions/ActionTable.h"

// What each type of action does.
namespace fennow::actions {

// Objects in the level picture.
void Hide(const Cue& cue);
void Show(const Cue& cue);
void Opacity(const Cue& cue);
void Move(const Cue& cue);
void Rotate(const Cue& cue);
void Activate(const Cue& cue);
void Deactivate(const Cue& cue);

// Animations and stories.
void StartPlaying(const Cue& cue);
void StopPlaying(const Cue& cue);

// The bottom panel and the hints.
void SetHint(const Cue& cue);
void ClearHint(const Cue& cue);
void SetImageHint(const Cue& cue);
void ClearImageHint(const Cue& cue);
void SetExtraHint(const Cue& cue);
void ClearExtraHint(const Cue& cue);
void SetHidden(const Cue& cue);
void SetNotHidden(const Cue& cue);
void SelectItemToHint(const Cue& cue);
void ToRepo(const Cue& cue);
void MessageOnMap(const Cue& cue);

// The view of the level.
void InitialZoom(const Cue& cue);
void ZoomRect(const Cue& cue);
void ZoomOut(const Cue& cue);
void ZoomToObject(const Cue& cue);
void ShakeDisplay(const Cue& cue);
void ScrollToItem(const Cue& cue);
void LockScreen(const Cue& cue);
void UnlockScreen(const Cue& cue);
void FixScroll(const Cue& cue);
void UnfixScroll(const Cue& cue);

// The course of the game.
void Complete(const Cue& cue);
void OpenTarget(const Cue& cue);
void RunRule(const Cue& cue);
void SetFlag(const Cue& cue);
void SetPersistentFlag(const Cue& cue);
void ClearFlag(const Cue& cue);
void StopSceneTimer(const Cue& cue);
void LockLocation(const Cue& cue);
void UnlockLocation(const Cue& cue);

// Sound.
void PlaySoundFile(const Cue& cue);
void PlayBackSound(const Cue& cue);

} // namespace fennow::actions
