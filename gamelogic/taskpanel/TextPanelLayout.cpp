// Where the entries of the task panel go. Positions count from the panel's lower left corner to an entry's left edge.
#include "core/GameSettings.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"

namespace fennow {
namespace {

// Set by InitTextPanelWorker, so lines can be measured properly only after that has run.
float Spacing() {
    return GUIParameters::Instance->TextMinHorizontalSpacing();
}

} // namespace

void TextPanelWorker::InitTextPanelWorker() {
    constexpr float smallestMessageSize = 10;
    GUIParameters& screen = *GUIParameters::Instance;
    Text& message = *Get<Text>();
    message.fontSize = message.maxSize = static_cast<float>(screen.TextParams.TaskPanelTextSize);
    message.minSize = smallestMessageSize;
    message.bestFit = message.wrap = message.truncate = true;

    // Has to come before WordSize, which depends on the height measured here.
    RecalculateParams();
    // A throwaway entry is measured at the real font size. It never joins wordsList and is
    // destroyed at once, so it takes no part in the layout.
    const Ref<Object> sample = Instantiate(textPrefab, Owner());
    Text& sampleText = *sample->Get<TaskObjectScript>()->TextScript;
    sampleText.fontSize = WordSize();
    sampleText.text = "WMW";
    const float share = ShowsSilhouettes() ? GameSettings::imageMinHorizontalSpacingMultiplier
                                           : GameSettings::wordsMinHorizontalSpacingMultiplier;
    // The find mode spaces entries by a share of the panel's height, other modes by the width of
    // "WMW".
    screen.SetTextMinHorizontalSpacing(GameLogicFind::Instance ? textPanelSize.y * share : sampleText.PreferredWidth());
    screen.SetTextMinVerticalSpacing(sampleText.PreferredHeight() / 2);
    sample->DestroyNow();
    // Entries already listed get their new sizes here, but keep their positions until ArrangeWords
    // runs.
    for (const Ref<Object>& entry : wordsList) ResizeText(entry, entry->Get<TaskObjectScript>());
}

void TextPanelWorker::RecalculateParams() {
    const Ref<Object> frame = Owner()->Parent();
    const Margins& padding = frame->Get<RowLayout>()->padding;
    // A frame of 800 by 100 with a padding of 10 on each side leaves 780 by 80.
    textPanelSize = frame->Rect().Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    Rect().SetSize(textPanelSize);
}

/// The screen's class asks for a size, but two lines must not run into each other.
float TextPanelWorker::WordSize() const {
    constexpr float largestShareOfPanel = 0.4f;
    const auto asked = static_cast<float>(GUIParameters::Instance->TextParams.WordsTextSize);
    // In a panel 100 high, a requested size of 48 is cut to 40.
    return std::min(asked, textPanelSize.y * largestShareOfPanel);
}

// A silhouette is a square as high as the panel, while a word is as wide as its text and half as
// high, leaving room for two lines.
void TextPanelWorker::ResizeText(const Ref<Object>& word, const Ref<TaskObjectScript>& script) const {
    constexpr float margins = 4;
    const float height = textPanelSize.y;
    if (script->isImage) {
        if (script->TextScript) script->TextScript->SetEnabled(false);
        return word->Rect().SetSize({height, height});
    }
    script->TextScript->fontSize = WordSize();
    word->Rect().SetSize({script->TextScript->PreferredWidth() + margins, height / 2});
}

bool TextPanelWorker::HasRoomFor(const TaskObjectScript& entry) const {
    // Tells whether the line that begins at the given entry could also take the new one, with a
    // space before it.
    const auto fitsAfter = [&](int first) {
        return LineLength(first, WordsCount()) + Spacing() + entry.Rect().Size().x < textPanelSize.x;
    };
    // The first entry is accepted even if it is wider than the panel.
    if (wordsList.empty() || fitsAfter(0)) return true;
    if (ShowsSilhouettes() || GUIParameters::Instance->StringsCount() < 2) return false;
    const int secondLine = CountFitting(0);
    // If all present entries fit on the first line, the new one opens the second, whatever its
    // width. With a panel of 300, a spacing of 20 and two words of 100, a third of 90 would need
    // 330, so it goes below.
    return secondLine == WordsCount() || fitsAfter(secondLine);
}

float TextPanelWorker::GetWordsLength(int first, int end) const {
    float length = 0;
    for (int index = first; index < end; ++index) length += GetWordByIndex(index)->Rect().Size().x;
    return length;
}

float TextPanelWorker::LineLength(int first, int end) const {
    // There is one space fewer than entries: widths of 50, 60 and 70 with a spacing of 10 make
    // 200.
    return GetWordsLength(first, end) + Spacing() * static_cast<float>(end - first - 1);
}

int TextPanelWorker::CountFitting(int first) const {
    // The first entry counts without being measured, so a word wider than the panel still gets a
    // line. Only when no entry is left is the result 0.
    int end = std::min(first + 1, WordsCount());
    while (end < WordsCount() && LineLength(first, end + 1) < textPanelSize.x) ++end;
    return end - first;
}

// Moves words down one at a time while the second line, with the word added, stays shorter than
// the first is now; it therefore cannot outgrow a first line that fits. Four words of 100 without
// spacing, broken after the third, end up two and two: 200 is less than 300, but 300 is not less
// than 200.
int TextPanelWorker::EvenBreak(int latest, int end) const {
    int secondLine = latest;
    while (secondLine > 1 && LineLength(secondLine - 1, end) < LineLength(0, secondLine)) --secondLine;
    return secondLine;
}

void TextPanelWorker::ArrangeWords() {
    RecalculateParams();
    RemoveAllDelimiters();
    // The delimiters are already gone at this point, so none remain beside a message. ShowEntries
    // calls this method again when the entries return.
    if (!entriesShown) return;

    const float height = textPanelSize.y;
    int placed = CountFitting(0);
    if (placed == WordsCount() || ShowsSilhouettes()) {
        PlaceLine(0, placed, height / 2);
    } else {
        const int fullLine = placed;
        // EvenBreak only shifts the border between the lines, so the number of placed entries
        // stays right for HideExtraWords.
        placed += CountFitting(fullLine);
        const int secondLine = EvenBreak(fullLine, placed);
        PlaceLine(0, secondLine, height * GameSettings::centerOfFirstStringInPerncent);
        PlaceLine(secondLine, placed, height * GameSettings::centerOfSecondStringInPerncent);
    }
    HideExtraWords(placed);
}

// Those without room wait below the edge of the screen.
void TextPanelWorker::HideExtraWords(int startIndex) const {
    for (int index = startIndex; index < WordsCount(); ++index)
        GetWordByIndex(index)->Rect().SetPosition({0, -textPanelSize.y});
}

void TextPanelWorker::PlaceLine(int first, int end, float y) {
    // Centres the line: one of 200 in a panel of 300 starts at 50. Silhouettes start half a space
    // further right.
    float x = (textPanelSize.x - LineLength(first, end) + (ShowsSilhouettes() ? Spacing() : 0)) / 2;
    for (int index = first; index < end; ++index) {
        Rectangle& entry = GetWordByIndex(index)->Rect();
        entry.SetPosition({x, y});
        x += entry.Size().x + Spacing();
        // By now x is the left edge of the next entry, so half a space back is the middle of the
        // gap.
        if (index + 1 < end && !ShowsSilhouettes()) AddDelimiter({x - Spacing() / 2, y});
    }
}

void TextPanelWorker::AddDelimiter(Vec2 position) {
    constexpr float margins = 2;
    if (!delimiterPrefab) return;
    const Ref<Object> delimiter = delimitersList.emplace_back(Instantiate(delimiterPrefab, Owner()));
    delimiter->Rect().SetSize({delimiter->Get<Text>()->PreferredWidth() + margins, textPanelSize.y / 2});
    delimiter->Rect().SetPosition(position);
}

void TextPanelWorker::RemoveAllDelimiters() {
    for (const Ref<Object>& delimiter : std::exchange(delimitersList, {})) delimiter->DestroyNow();
}

} // namespace fennow
