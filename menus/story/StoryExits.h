#pragma once

// What follows a story, or the lack of one.
namespace fennow {

/// No story or splash can be tapped away sooner.
inline constexpr float secondsBeforeTaps = 2;
inline constexpr float secondsToShowIndicator = 0.1f;

/// Tells the game mode that the level's opening is over.
void LetLevelBegin();
void OfferZoomTutorial();
/// From the pre-menu: to the map or, when that is skipped, to the location that is due.
void LeavePreMenu();
/// From wherever the game stands, after the save has been wiped: what plays ends without recording anything, and the
/// game goes where a first start goes from its splash.
void StartAfresh();
/// From the load screen: to the menu, with its music.
void LeaveForMenu();
/// The scene index itself, or the menu's in place of the load screen's: that one would only come up again and again.
int PastLoadScreen(int sceneIndex);

} // namespace fennow
