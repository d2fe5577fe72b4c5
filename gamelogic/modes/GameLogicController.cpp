/*
 * Turns the chosen game type into a playable level by enabling one mode component and clearing
 * away what that mode does not use. OnCreate settles the type and passes to one of three set-ups:
 * seeking, which covers search, pairs, silhouettes and night, or differences, or the puzzle. The
 * first and last work on the whole picture and hide the left and right halves; the differences do
 * the reverse. Night mode is a search with a flag set and the level canvas recoloured first.
 */
#include "gamelogic/modes/GameLogicController.h"

#include "core/AppController.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/modes/Moonlight.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PuzzleResiser.h"
#include "gamelogic/view/ZoomCanvas.h"

namespace fennow {
namespace {

// A canvas without such a component is left as it is, so a level need not carry every helper.
template <class T>
void DisableFirst(const Ref<Object>& canvas) {
    if (const Ref<T> component = canvas->GetBelow<T>()) component->SetEnabled(false);
}

} // namespace

void GameLogicController::Describe(Schema<GameLogicController>& schema) {
    schema.Field("gameLogicFind", &GameLogicController::gameLogicFind);
    schema.Field("gameLogicFindPair", &GameLogicController::gameLogicFindPair);
    schema.Field("gameLogicDifference", &GameLogicController::gameLogicDifference);
    schema.Field("gameLogicPuzzle", &GameLogicController::gameLogicPuzzle);
    schema.Field("alwaysPuzzle", &GameLogicController::alwaysPuzzle);
    schema.Field("alwaysList", &GameLogicController::alwaysList);
    schema.Field("BackgroundCanvas", &GameLogicController::BackgroundCanvas);
    schema.Field("BackgroundCanvasLeft", &GameLogicController::BackgroundCanvasLeft);
    schema.Field("BackgroundCanvasRight", &GameLogicController::BackgroundCanvasRight);
    schema.Field("LevelCanvas", &GameLogicController::LevelCanvas);
    schema.Field("LevelCanvasLeft", &GameLogicController::LevelCanvasLeft);
    schema.Field("LevelCanvasRight", &GameLogicController::LevelCanvasRight);
    schema.Field("Camera", &GameLogicController::Camera);
    schema.Field("CameraLeft", &GameLogicController::CameraLeft);
    schema.Field("CameraRight", &GameLogicController::CameraRight);
}

// The ramp is built on the first call and the same pointer is returned from then on, so everything
// toned with it shares one table. Each entry is copied from the moonlight ramp at the same index
// and made opaque.
const ToneRampPtr& GameLogicController::NightTones() {
    static const ToneRampPtr tones = [] {
        auto made = std::make_shared<ToneRamp>();
        for (std::size_t i = 0; i < made->size(); ++i) {
            const MoonTone tone = MoonlightRamp()[i];
            (*made)[i] = {tone.r, tone.g, tone.b, 0xff};
        }
        return made;
    }();
    return tones;
}

void GameLogicController::ApplyGrayscaleToCanvas(const Ref<Object>& canvas, Material material,
                                                 const ToneRampPtr& tones) {
    for (const Ref<Image>& image : canvas->GetAllBelow<Image>()) {
        // Fully transparent images keep their material and tones. One that is made visible later
        // therefore shows its own colours until this method runs again.
        if (image->color.a == 0) continue;
        image->material = material;
        image->tones = tones;
    }
    // Falling leaves turn grey with the rest; what glows stays a light in the night.
    for (const Ref<ParticleEmitter>& emitter : canvas->GetAllBelow<ParticleEmitter>()) {
        // A toned emitter no longer has the normal material, so a second call with another
        // material changes the images but passes over these emitters.
        if (emitter->material != Material::Normal) continue;
        emitter->material = material;
        emitter->tones = tones;
        // The tint goes back to the default colour so that it does not mix with the tones, while
        // the emitter keeps its own opacity.
        emitter->color = Color().WithAlpha(emitter->color.a);
    }
}

void GameLogicController::OnCreate() {
    Instance = this;
    // The forced search is written back to the application, so code that reads the game type there
    // agrees with this level. A forced puzzle changes just currentGameType, and it wins when both
    // flags are set.
    if (alwaysList) AppController::Instance->gameType = GameType::FindObject;
    currentGameType = alwaysPuzzle ? GameType::Puzzle : AppController::Instance->gameType;
    switch (currentGameType) {
    case GameType::FindObject:
    // Both types prefer the pair component when the scene sets one, and fall back to the plain one
    // otherwise.
    case GameType::Pair: return SetUpSeeking(gameLogicFindPair ? gameLogicFindPair : gameLogicFind);
    case GameType::FindObjectByImage: gameLogicFind->isFindImage = true; return SetUpSeeking(gameLogicFind);
    case GameType::DarkMode:
        // The flag and the toning come before the component is enabled, so the mode finds both in
        // place when it starts.
        gameLogicFind->isNightMode = true;
        ApplyGrayscaleToCanvas(LevelCanvas, Material::Toned, NightTones());
        return SetUpSeeking(gameLogicFind);
    case GameType::Difference: return SetUpDifferences();
    case GameType::Puzzle: return SetUpPuzzle();
    }
}

void GameLogicController::SetUpSeeking(const Ref<GameLogicFind>& mode) {
    // The mode's own OnCreate returns at once while it is disabled, so this must happen before
    // that runs, or the mode would never register its Instance.
    mode->SetEnabled(true);
    LevelCanvas->Get<Canvas>()->SetCamera(nullptr);
    DisableFirst<PuzzleResiser>(LevelCanvas);
    HideHalves();
}

void GameLogicController::SetUpDifferences() {
    constexpr float beneathTheHalves = -20;
    gameLogicDifference->SetEnabled(true);
    // The main camera is not hidden with the main canvases but keeps running, at a depth meant to
    // lie under the halves.
    Camera->Get<engine::Camera>()->depth = beneathTheHalves;
    BackgroundCanvas->Hide();
    LevelCanvas->Hide();
}

void GameLogicController::SetUpPuzzle() {
    gameLogicPuzzle->SetEnabled(true);
    DisableFirst<ZoomCanvas>(LevelCanvas);
    DisableFirst<LevelController>(LevelCanvas);
    const Ref<Canvas> canvas = LevelCanvas->Get<Canvas>();
    // The first rectangle of the puzzle sets the canvas size. The checked access throws for an
    // empty list, so a puzzle level needs at least one rectangle.
    canvas->SetReferenceSize(gameLogicPuzzle->rects.at(0).Size());
    canvas->SetMatch(1);
    BackgroundCanvas->Hide();
    HideHalves();
}

void GameLogicController::HideHalves() const {
    for (const Ref<Object>& part :
         {BackgroundCanvasLeft, BackgroundCanvasRight, LevelCanvasLeft, LevelCanvasRight, CameraLeft, CameraRight})
        part->Hide();
}

} // namespace fennow
