#pragma once

// Keys of the preferences that one class writes and others read. A key that only one class uses stays with it.
namespace fennow::SaveKeys {

/// 1 on a test device, 0 on any other that has been checked.
inline constexpr const char* testDevice = "TD";
/// The resource path of the music with which the next run begins.
inline constexpr const char* lastMusic = "BackgroundSourceClip";
/// 1 once the end of the story has been told, and once the offer that follows it has been shown or passed by.
inline constexpr const char* finalScriptShown = "finalScriptShown";
inline constexpr const char* lastDialogShown = "isLastDialogShown";
/// The stage of the zoom tutorial that was last shown: absent, 1 or 2.
inline constexpr const char* zoomTutorialStage = "ZoomInfoWasShown";

} // namespace fennow::SaveKeys
