#pragma once

#include "core/Prelude.h"

namespace fennow {

class TaskObjectScript;

/// The task panel: lists what is to be found on one or two centred lines, or shows a message or a picture instead.
class TextPanelWorker final : public Component {
public:
    enum class AddWordResult { NoFreeSpace = -1, Ignored = 0, WasAdded = 1 };

    static void Describe(Schema<TextPanelWorker>& schema);
    /// That of the running level; empty outside levels.
    static Ref<TextPanelWorker> OfLevel();

    /// Measures the panel; called after every layout of the bottom bar.
    void InitTextPanelWorker();
    /// `actionID` names the scene object where that differs from the item name. Given `item`, the entry stands for
    /// that one object and is named after its picture.
    AddWordResult TryAddWord(std::string itemName, const std::string& word, int count, std::string actionID,
                             Ref<Object> item);
    void ResizeText(const Ref<Object>& word, const Ref<TaskObjectScript>& script) const;
    void ArrangeWords();
    /// The first entry of that name, or of the sprite name when one is given.
    Ref<Object> GetElementWithName(const std::string& itemName, bool ignorePickedItems,
                                   const std::string& itemSpriteName = "") const;
    void RemoveComponent(const Ref<Object>& component);
    int WordsCount() const { return static_cast<int>(wordsList.size()); }
    Ref<Object> GetWordByIndex(int index) const { return wordsList.at(static_cast<std::size_t>(index)); }
    void HighlightWords(bool isHighlighted);
    /// A message, given by its text key, in place of the entries; or the entries again.
    void DisplayText(bool enable, const std::string& text);
    /// Unless the level file forbids it.
    void SayWellDone();
    void DisplayImage(bool enable, const std::string& path);

private:
    static bool ShowsSilhouettes();

    Ref<Object> CreateEntry(const Ref<Object>& item, const std::string& actionID) const;
    void ShowEntries(bool shown);
    void RecalculateParams();
    float WordSize() const;
    bool HasRoomFor(const TaskObjectScript& entry) const;
    /// The width of the entries from `first` up to but not including `end`, without and with the spaces between them.
    float GetWordsLength(int first, int end) const;
    float LineLength(int first, int end) const;
    /// How many entries a line that begins with this one holds; never none.
    int CountFitting(int first) const;
    /// Where the second line begins for the two to be about equally long, so that no word stands alone under a full
    /// line.
    int EvenBreak(int latest, int end) const;
    void PlaceLine(int first, int end, float y);
    void HideExtraWords(int startIndex) const;
    void AddDelimiter(Vec2 position);
    void RemoveAllDelimiters();

    Template textPrefab;
    Template imagePrefab;
    Template delimiterPrefab;
    Ref<Object> hintImage;
    std::vector<Ref<Object>> wordsList;
    std::vector<Ref<Object>> delimitersList;
    Vec2 textPanelSize;
    bool entriesShown = true;
    bool wordsIsHighlighted = false;
};

} // namespace fennow
