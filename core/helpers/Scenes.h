#pragma once

#include "core/Prelude.h"

// Scenes are numbered: the pre-menu, the main menu, the locations in game-map order, and last the load screen.
namespace fennow {

inline constexpr int preMenuSceneIndex = 0;
inline constexpr int menuSceneIndex = 1;
/// A location's scene index is its location index plus this.
inline constexpr int firstLocationSceneIndex = 2;
/// The location index of the three scenes that are no location.
inline constexpr int noLocationIndex = -10;

inline constexpr const char* preMenuSceneName = "PreMenu";
inline constexpr const char* menuSceneName = "MainMenu";
inline constexpr const char* loadScreenSceneName = "LoadScreen";

namespace HelpFunctions {

/// -1 stands for the active scene. Empty for an index that no scene has.
std::string GetSceneName(int sceneIndex = -1);
/// In these two an empty name stands for the active scene.
int GetSceneIndex(const std::string& sceneName = "");
int GetLocationIndex(const std::string& sceneName = "");
int GetSceneCountInGame();
int GetLocationCountInGame();

bool IsPreMenu();
bool IsMenu();
bool IsPlayLevel();
bool IsLoadingScreen();

} // namespace HelpFunctions
} // namespace fennow
