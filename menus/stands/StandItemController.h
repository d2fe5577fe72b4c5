#pragma once

#include "levelui/endscreen/Lootbox.h"

namespace fennow {

/// One reward of a stand: a button with an image. Its object's name is the key under which the game remembers that it
/// was given, so the same reward has the same name on every stand.
class StandItemController final : public Component {
public:
    static void Describe(Schema<StandItemController>& schema);

    void LoadLevel();
    void LoadLevelWithTimer();
    /// The box has been opened: the item shows its picture in place of the locked box.
    void SetStandArtefactImage();

    bool completed = false;
    bool locked = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine SetUp();
    bool IsEarned() const;
    void Complete();
    bool TryShowParticles();
    void GetRewards();
    void SetCompletedItemSpriteForLootbox();
    void SetDefaultLootboxImage() const;
    void Open(int timeLimit);

    StandItemType currentType = StandItemType::FirstPass;
    /// The limit of a timed reward, in seconds.
    int time = 0;
    bool isLootbox = false;
    Lootbox lootbox;
    SpritePtr CompletedItemSprite;
    /// The badge that says what earns the reward, and its look once that is done.
    Ref<Image> marker;
    SpritePtr completedMarkerSprite;
    /// An item without one is never locked.
    Ref<Object> LockImage;
    Ref<Object> Particle;
    /// Shown from the earning until the box is opened.
    Ref<Object> lockedAnimation;
    Template confirmDialogPrefab;

    std::string levelName;
    /// As the scene has them, for when the player has reset the progress.
    SpritePtr unearnedSprite;
    SpritePtr unearnedMarkerSprite;
};

} // namespace fennow
