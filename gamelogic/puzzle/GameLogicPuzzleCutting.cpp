/*
 * Cuts the chosen picture into square pieces and lays them on a black plate in the middle of the
 * level. The grid comes first, from the scene's prepared lengths or else fitted automatically,
 * because its side and counts place the plate and the pieces. Layout is reckoned in level units
 * and sprites in texture pixels; one scale and one offset lead from the first to the second. The
 * pieces end up in the mode's list, which the scramble and the completion tests then work on.
 */
#include "core/GameSettings.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"
#include "gamelogic/taskpanel/TextMarkup.h"

#include <limits>

namespace fennow {

namespace {

/// The automatic grid: its pieces, and the share of the visible region that they may take each way.
constexpr int pieceCount = 24;
constexpr float gridShare = 0.8f;
/// How far the plate reaches beyond the grid, in sides of a piece.
constexpr float plateRim = 0.01f;
/// A grid that is not fitted to the screen loses a column for each of these that the screen's aspect is below.
constexpr std::array narrowAspects = {1.77f, 1.55f};

Vec2 Cells(int columns, int rows) {
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

/// A length of the prepared grid may be a variable of the game map.
std::string GetValue(const std::string& text) {
    return HelpFunctions::GetVarFromGamemap(text);
}

std::optional<float> ReadLength(const std::string& text) {
    const std::optional<float> length = TryParseLooseFloat(GetValue(text));
    if (!length)
        VraUtils::VraDebugError("GameLogicPuzzle : \"" + text + "\" is no number in " + HelpFunctions::GetSceneName());
    // An empty result makes the caller drop the whole prepared grid for the automatic one.
    return length;
}

} // namespace

void GameLogicPuzzle::SlicePuzzle() {
    // With no size given, the texture is taken to span just the visible region.
    if (textureUnscaledSize == Vec2{}) textureUnscaledSize = puzzleFonSize;
    float textureScale = 1;
    Vec2 offset;
    if (!GameSettings::haveModes) {
        // Pixels to the level unit. A texture 2048 wide for an unscaled width of 2560 gives 0.8,
        // so an offset of 100 units starts at pixel 80. A picture captured from the level keeps
        // scale 1 and no offset.
        textureScale = currentfonTexture->Size().x / textureUnscaledSize.x;
        if (!fonOffsetList.empty()) offset = fonOffsetList.at(static_cast<std::size_t>(passCount));
        const Bounds region = Bounds::Between(offset * textureScale, (offset + puzzleFonSize) * textureScale);
        currentAutoPuzzle->Get<Image>()->sprite = MakeSprite(currentfonTexture, region);
    }

    const float side = ChooseGrid();
    // Centres the grid, so it has to follow ChooseGrid, which settles the counts. Six by four
    // pieces of side 200 in 2560 by 1440 take 1200 by 800 and start at (680, 320).
    const Vec2 origin = (levelSize - Cells(columnCount, rowCount) * side) / 2;
    AddPlate(origin, side);
    AddPieces(origin, side, textureScale, offset);
    // The capture of the level goes through this camera, so it can be taken off the canvas only
    // after the picture is made.
    if (GameSettings::haveModes) items->GetAbove<Canvas>()->SetCamera(nullptr);
}

float GameLogicPuzzle::ChooseGrid() {
    std::optional<float> side = GameSettings::haveModes ? std::nullopt : ReadPreparedGrid();
    if (!side) side = CalculateSquareSideLength(puzzleFonSize.x * gridShare, puzzleFonSize.y * gridShare, pieceCount);
    // Applies to prepared pictures, which have no rects. An aspect of 1.6 is below the first bound
    // and costs one column, 1.5 is below both and costs two; the last column always stays. The
    // side is unchanged, so the grid just gets narrower.
    if (rects.empty())
        for (const float aspect : narrowAspects)
            if (Screen().Size().x / Screen().Size().y < aspect && columnCount > 1) --columnCount;
    return *side;
}

std::optional<float> GameLogicPuzzle::ReadPreparedGrid() {
    // All five are read before any is tested, so that each unreadable length gets its own message.
    const std::array lengths = {ReadLength(puzzleSize), ReadLength(left), ReadLength(right), ReadLength(top),
                                ReadLength(bottom)};
    if (std::ranges::count(lengths, std::optional<float>()) > 0) return std::nullopt;
    const auto& [side, leftMargin, rightMargin, topMargin, bottomMargin] = lengths;
    // Keeps a zero, negative or tiny side out of the divisions below.
    if (*side >= 1) {
        // A count given by the scene stands; only a 0 is worked out. A width of 2560 with margins
        // of 100 each and a side of 200 gives 2360 / 200 = 11.8, so 11 columns.
        if (columnCount == 0) columnCount = FloorToInt((puzzleFonSize.x - (*leftMargin + *rightMargin)) / *side);
        if (rowCount == 0) rowCount = FloorToInt((puzzleFonSize.y - (*topMargin + *bottomMargin)) / *side);
        if (columnCount > 0 && rowCount > 0) return side;
    }
    VraUtils::VraDebugError("GameLogicPuzzle : no piece of size \"" + puzzleSize + "\" fits in " +
                            HelpFunctions::GetSceneName());
    return std::nullopt;
}

// Tries 2, 3 and 4 rows and keeps the one with the least width and height left over. For 24
// squares in 2048 by 1152, 2 rows leave about 811, 3 rows leave 384, and 4 rows of 6 with side 288
// leave 320 and win. Overwrites both counts; if no row count divides squareCount, as with 7, they
// stay 0 and so does the side.
float GameLogicPuzzle::CalculateSquareSideLength(float rectWidth, float rectHeight, int squareCount) {
    float bestSide = 0;
    float leastLeftover = std::numeric_limits<float>::max();
    columnCount = rowCount = 0;
    for (const int rows : {2, 3, 4}) {
        if (squareCount % rows != 0) continue;
        const Vec2 cells = Cells(squareCount / rows, rows);
        const float side = std::min(rectWidth / cells.x, rectHeight / cells.y);
        const float leftover = (rectWidth - side * cells.x) + (rectHeight - side * cells.y);
        // On a tie the grid with fewer rows stays.
        if (leftover >= leastLeftover) continue;
        leastLeftover = leftover;
        bestSide = side;
        rowCount = rows;
        columnCount = squareCount / rows;
    }
    return bestSide;
}

Ref<Object> GameLogicPuzzle::AddPlainTile(std::string_view name, const SpritePtr& sprite) const {
    const Ref<Object> tile = Instantiate(puzzlePrefab, items, name);
    tile->Get<Image>()->sprite = sprite;
    // Without these three the tile is mere picture: it takes no part in pressing, dragging or
    // swapping.
    tile->Get<PointerTrigger>()->RemoveNow();
    tile->Get<Button>()->RemoveNow();
    tile->Get<PuzzlePick>()->RemoveNow();
    return tile;
}

void GameLogicPuzzle::AddPlate(Vec2 origin, float side) {
    const Vec2 rim = Vec2{side, side} * plateRim;
    puzzleBack = AddPlainTile("back", nullptr);
    // The plate goes directly after the picture among the siblings, and the pieces directly after
    // the plate.
    puzzleBack->SetSiblingIndex(currentAutoPuzzle->SiblingIndex() + 1);
    puzzleBack->Get<Image>()->color = {0, 0, 0, 1};
    // The plate is placed by its corner, whereas a piece is placed by its centre.
    puzzleBack->Rect().SetPivot({});
    puzzleBack->Rect().SetPosition(origin - rim);
    puzzleBack->Rect().SetRelativeSize(Cells(columnCount, rowCount) * side + rim * 2);
}

void GameLogicPuzzle::AddPieces(Vec2 origin, float side, float textureScale, Vec2 offset) {
    // Rounded up to whole pixels so that neighbours leave no gap: a side of 288 at scale 0.8 is
    // 230.4, hence 231, and adjoining pieces may share a pixel row.
    const float pixels = std::ceil(side * textureScale);
    for (int index = 0; index < columnCount * rowCount; ++index) {
        // Counts along the rows from the origin: with 6 columns, index 7 is column 1 of row 1.
        const Vec2 corner = origin + Cells(index % columnCount, index / columnCount) * side;
        const Vec2 pixel = (corner + offset) * textureScale;
        const Ref<Object> piece = Instantiate(puzzlePrefab, items, std::to_string(index + 1));
        // Each new piece is put next to the plate and pushes the earlier ones up, so the first
        // piece ends as the last sibling.
        piece->SetSiblingIndex(puzzleBack->SiblingIndex() + 1);
        piece->Get<Image>()->sprite =
            MakeSprite(currentfonTexture, {std::ceil(pixel.x), std::ceil(pixel.y), pixels, pixels});
        piece->Rect().SetRelativeSize({side, side});
        piece->Rect().SetScale(PuzzlePick::wrongScale);
        piece->Rect().SetPosition(corner + Vec2{side, side} / 2);
        allActiveItems.push_back(piece);
    }
}

} // namespace fennow
