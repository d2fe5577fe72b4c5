#pragma once

#include "core/GameType.h"
#include "core/Prelude.h"
#include "engine/platform/DrawList.h"

namespace fennow {

class GameLogicFind;
class GameLogicPuzzle;

/// A level's mode switch: enables the component that plays the chosen game type, and the canvases and cameras that it
/// needs. It comes before the mode components and the canvases in the scene, since they look at the outcome when they
/// are created.
class GameLogicController final : public Component {
public:
    using GameType = fennow::GameType;

    static inline Ref<GameLogicController> Instance;

    static void Describe(Schema<GameLogicController>& schema);
    /// The moonlight in which the night mode shows the level picture.
    static const ToneRampPtr& NightTones();
    /// Every visible picture on the canvas gets the material, and the tones for a toned one.
    static void ApplyGrayscaleToCanvas(const Ref<Object>& canvas, Material material,
                                       const ToneRampPtr& tones = nullptr);

    GameType currentGameType = GameType::FindObject;

private:
    void OnCreate() override;

    void SetUpSeeking(const Ref<GameLogicFind>& mode);
    void SetUpDifferences();
    void SetUpPuzzle();
    void HideHalves() const;

    Ref<GameLogicFind> gameLogicFind;
    /// Set only in a location of the pairs kind, where it plays the plain search.
    Ref<GameLogicFind> gameLogicFindPair;
    Ref<GameLogicFind> gameLogicDifference;
    Ref<GameLogicPuzzle> gameLogicPuzzle;
    /// The location is a puzzle whatever game type was chosen.
    bool alwaysPuzzle = false;
    /// The location has only the plain search, which then counts as the chosen game type.
    bool alwaysList = false;
    Ref<Object> BackgroundCanvas;
    Ref<Object> BackgroundCanvasLeft;
    Ref<Object> BackgroundCanvasRight;
    Ref<Object> LevelCanvas;
    Ref<Object> LevelCanvasLeft;
    Ref<Object> LevelCanvasRight;
    Ref<Object> Camera;
    Ref<Object> CameraLeft;
    Ref<Object> CameraRight;
};

} // namespace fennow
