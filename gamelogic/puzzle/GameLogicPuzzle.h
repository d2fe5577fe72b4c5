#pragma once

#include "engine/assets/Texture.h"
#include "gamelogic/modes/ExclusiveGroup.h"
#include "gamelogic/modes/LevelClock.h"

namespace fennow {

/// The puzzle mode: cuts a picture into square pieces, scrambles them, runs the clock and ends the level once every
/// piece is right. The pieces are swapped, turned, or both.
class GameLogicPuzzle final : public Component {
public:
    /// Pieces are always square; the form only sets the angle of one turn.
    enum class PuzzleForm { triangle, hexagonal, circle, square };

    static inline Ref<GameLogicPuzzle> Instance;

    static void Describe(Schema<GameLogicPuzzle>& schema);

    /// Sets the grid of that many squares that leaves least of the area over, and gives their side.
    float CalculateSquareSideLength(float rectWidth, float rectHeight, int squareCount);
    void RandomRotatePuzzles(const ItemList& pieces);
    /// The completion tests of the three variants.
    void CheckPuzzlePosition();
    void CheckPuzzleRotation();
    void CheckPuzzleRotationAndPosition();
    /// Of two pieces on that spot, the second goes to a free place.
    void CheckForSamePositions(Vec2 position);

    /// The pieces: entry k is the one named k + 1.
    ItemList allActiveItems;
    /// For each piece 1 when it is upright, or at home, and else 0. Empty when a rule has cancelled the start.
    std::vector<int> puzzlesWithCorrectRotation;
    std::vector<int> puzzlesWithCorrectPosition;
    /// The part of the level that each pass makes its picture of.
    std::vector<Bounds> rects;
    /// The parent of the level's images, and then of the picture, the plate and the pieces.
    Ref<Object> items;
    Ref<Object> currentAutoPuzzle;
    /// The black plate under the pieces.
    Ref<Object> puzzleBack;
    Ref<Object> currentSwappingItem;
    Ref<Text> findText;

    /// The pieces are cut at the start; otherwise the scene holds them.
    bool isAutopuzzle = false;
    /// Swap only, which holds over the other flag; with neither, the pieces are only turned.
    bool isSwapable = false;
    bool isSwapableAndRotating = false;
    bool skipable = false;
    bool pauseTimer = false;
    bool isPrescriptEnds = false;
    bool cancelStandardLogic = false;
    /// Solved.
    bool endGame = false;
    /// Seconds from the start to the solution, pauses included.
    float timeSpend = 0;
    float rotationAngle = 90;
    int columnCount = 0;
    int rowCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    // The picture.
    void GetPuzzleForPass();
    void TakePictureOfLevel();
    void ChoosePreparedPicture();
    void RemoveInactiveItems();
    TexturePtr GetCanvasRenderTexture(const Bounds& rect) const;
    Routine RemoveImages();

    // The cutting.
    void SlicePuzzle();
    float ChooseGrid();
    std::optional<float> ReadPreparedGrid();
    Ref<Object> AddPlainTile(std::string_view name, const SpritePtr& sprite) const;
    void AddPlate(Vec2 origin, float side);
    void AddPieces(Vec2 origin, float side, float textureScale, Vec2 offset);

    // Play.
    void ShowTask() const;
    void ShufflePuzzle();
    void Finish();
    void SetUpClock();
    void RunClock();
    bool IsInTime() const;

    PuzzleForm currentForm = PuzzleForm::square;
    Template puzzlePrefab;
    std::vector<ExclusiveGroup> exclusiveGroups;
    /// The size of most locations, taken in place of one that no picture can have.
    static constexpr Vec2 usualLevelSize{2560, 1440};

    void SetLevelSize(Vec2 size);

    Vec2 levelSize;
    /// The visible region of the picture, in level units.
    Vec2 puzzleFonSize;

    /// Prepared pictures: for each pass an object, a texture and the place of the visible region in it.
    ItemList autoPuzzleList;
    std::vector<TexturePtr> fonTexturesList;
    std::vector<Vec2> fonOffsetList;
    Vec2 textureUnscaledSize;
    /// The side of a piece and the grid's margins: numbers, or variables of the game map.
    std::string puzzleSize, top, bottom, right, left;

    int passCount = 0;
    TexturePtr currentfonTexture;

    Ref<Text> timer;
    /// The clock counts down.
    bool isTimer = false;
    bool checkForTime = false;
    LevelClock clock;
    /// Seconds that the clock has run. Its reading drops a second at each minute of a countdown, so the time limit is
    /// judged by this.
    float clockedTime = 0;
    /// The time limit in seconds.
    int time = 0;
};

constexpr std::array<std::string_view, 4> EnumNames(GameLogicPuzzle::PuzzleForm) {
    return {"triangle", "hexagonal", "circle", "square"};
}

} // namespace fennow
