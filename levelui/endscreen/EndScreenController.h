#pragma once

#include "levelui/endscreen/Lootbox.h"

namespace fennow {

class LootboxItemController;

/// The win screen. Creating it counts the pass; it then shows score and stars and opens the earned loot boxes.
class EndScreenController final : public Component {
public:
    static void Describe(Schema<EndScreenController>& schema);

    static inline Ref<EndScreenController> Instance;

    /// Loot boxes are waiting, so the next tap opens them, whatever it hits.
    static bool IsRevealPending() { return Instance && !Instance->lootboxFinished; }

    void ScoreAndStarsCalculation();
    float AveragePassForLocation() const;
    /// Starts the teaching, unless loot boxes are waiting.
    void HelpButton();
    /// Tells a player who has just been taught, once, that the next location needs more stars.
    void GiveTipAfterTeaching();

    void CheckLootbox();
    void NextLootboxOrClosePanel();

    void OpenStand(const Ref<Object>& stand);
    void CloseStand(const Ref<Object>& stand);
    void NextCollection(const Ref<Object>& scrollContent);
    void PreviousCollection(const Ref<Object>& scrollContent);

    std::vector<Ref<Image>> stars;
    /// The boxes earned on this win screen; the stand items append to it.
    std::vector<Lootbox> lootboxes;
    /// No box is waiting to be opened.
    bool lootboxFinished = true;
    int score = 0;

private:
    enum class Jingle { Win, Star, Lootbox };

    void OnCreate() override;
    void OnFrame() override;

    void ShowLocation() const;
    void CountPass() const;
    void PlayJingle(Jingle jingle) const;

    void GrantStars(int count, float gain);
    void ShowStars(int tenths) const;
    Routine NewStarsAnimation(float startValue, float endValue);
    Routine StarsAnimation(int countStars);
    void GiveNextLevelTip();
    void DimNext() const;
    Routine ShowStarsTip();

    Routine SetLootboxImage();
    void OpenLootbox(const Lootbox& box) const;
    void ListAwards(const Lootbox& box) const;
    void HideAwards() const;
    Routine InvokeNext();

    /// The stars that add up, and the rating of one pass; a build shows one of the two.
    Ref<Object> starRow;
    Ref<Object> placeStar;
    SpritePtr oneStar;
    SpritePtr twoStar;
    SpritePtr theerStar;
    Ref<Text> starsPercent;
    Ref<Image> locationPreviewImage;
    Ref<Text> locationTitle;
    Ref<Text> scores;
    /// Marks a score that was given for speed alone.
    Ref<Object> endscreenImage;
    Ref<Object> infoPanel;
    Ref<Object> coinsPanel;
    Ref<Object> standInLine;

    /// Asks for the tap that opens the waiting boxes.
    Ref<Object> revealPrompt;
    Ref<Object> lootboxOverlayPanel;
    Ref<Text> titleText;
    Ref<Object> continueText;
    Ref<Object> closeButton;
    std::vector<Ref<LootboxItemController>> awardItems;
    Ref<Object> goldLootboxAnimation;
    Ref<Object> silverLootboxAnimation;
    /// A bronze box has no opening animation, only a picture.
    Ref<Object> bronzeLootboxImage;

    std::string sceneBuildName;
    std::size_t lootboxIndex = 0;
    bool lootboxReadyToSkip = false;
    bool lootboxOpened = false;
};

} // namespace fennow
