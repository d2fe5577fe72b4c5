#pragma once

namespace art {

/// Fairness is judged on the smallest screen that the game is played on. Its level picture lies above the bottom panel,
/// which takes at most `LargestPanelShare` of the height: a panorama and the halves of the differences fill the rest.
constexpr float ScreenWidth = 1280, ScreenHeight = 720;
constexpr float LargestPanelShare = .15f;

} // namespace art
