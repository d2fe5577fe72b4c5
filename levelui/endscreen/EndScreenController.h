#pragma once

#include "levelui/endscreen/Lootbox.h"

namespace fennow {

/// The win screen. Creating it counts the pass; it then shows score and stars and opens the earned loot boxes.
class EndScreenController final : public Component {
public:
    static void Describe(Schema<EndScreenController>& schema);

    static inline Ref<EndScreenController> Instance;

    void ScoreAndStarsCalculation();
    float AveragePassForLocation() const;
    /// Starts the teaching, unless loot boxes are waiting.
    void HelpButton();

    void CheckLootbox();
    void NextLootboxOrClosePanel();

    void OpenStand(const Ref<Object>& stand);
    void CloseStand(const Ref<Object>& stand);
    void NextCollection(const Ref<Object>& scrollContent);
    void PreviousCollection(const Ref<Object>& scrollContent);

    /// Empty for a location that has no picture.
    SpritePtr LocationPreview() const;

    std::vector<Ref<Image>> stars;
    /// The boxes earned on this win screen; the stand items append to it.
    std::vector<Lootbox> lootboxes;
    /// No box is waiting to be opened.
    bool lootboxFinished = true;
    int score = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void CountPass() const;
    void GrantStars(int count, float gain);
    void GiveNextLevelTip() const;
    void ShowStars(float value) const;
    Routine NewStarsAnimation(float startValue, float endValue);
    Routine StarsAnimation(int countStars);

    Routine SetLootboxImage();
    void OpenLootbox(const Lootbox& box) const;
    void ListAwards(const Lootbox& box) const;
    void HideAwards() const;
    Routine InvokeNext();

    Ref<Object> placeStar;
    SpritePtr oneStar;
    SpritePtr twoStar;
    SpritePtr theerStar;
    Ref<Text> starsPercent;
    Ref<Image> locationPreviewImage;
    /// Resource paths by location index, so that a level loads no picture but its own.
    std::vector<std::string> locationPreviewSprites;
    Ref<Text> scores;
    Ref<Object> endscreenImage;
    Ref<Object> infoPanel;
    Ref<Object> coinsPanel;
    Ref<Object> standInLine;

    Ref<Object> lootboxOverlayPanel;
    Ref<Text> titleText;
    Ref<Object> continueText;
    Ref<Object> closeButton;
    std::vector<Ref<Object>> awardItems;
    Ref<Object> goldLootboxAnimation;
    Ref<Object> silverLootboxAnimation;
    /// A bronze box has no opening animation, only a picture.
    Ref<Object> bronzeLootboxImage;

    int sceneBuildIndex = 0;
    std::string sceneBuildName;
    std::size_t lootboxIndex = 0;
    bool lootboxReadyToSkip = false;
    bool lootboxOpened = false;
    bool scored = false;
};

} // namespace fennow
