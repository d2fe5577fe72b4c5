// The picture hint: the player chooses a word of the task panel and is shown what that object looks like.

#include "core/debug/DebugManager.h"
#include "core/ui/AudioManager.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "levelui/hint/HintChoice.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "levelui/tutorials/HintInfoManager.h"

namespace fennow {
namespace {

// Counted from the latest picture, because SetPhotoHint restarts the wait.
constexpr float pictureSeconds = 5;

// The shorter side is tested first, so thin sprites are enlarged however long they are: 50 by 700
// gets 2, while 300 by 700 gets 0.5.
float Magnification(Vec2 size) {
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    if (shorter < 60) return 2;
    if (shorter < 100) return 1.5f;
    if (longer > 1000) return 0.3f;
    if (longer > 600) return 0.5f;
    return 1;
}

/// A long thin object, once magnified, could reach beyond its frame; it is then drawn smaller.
void SizePicture(const Image& picture) {
    const Vec2 size = picture.sprite->Size() * Magnification(picture.sprite->Size());
    const Vec2 room = picture.Owner()->Parent()->Rect().Size();
    picture.Rect().SetSize(size);
    // The leading 1 means that a picture is never scaled up here. A 50 by 700 sprite becomes 100
    // by 1400; in a frame of 400 by 400 the ratios are 4 and about 0.29, so it is drawn at 0.29
    // and just fits the height.
    picture.Rect().SetScale(std::min({1.f, room.x / size.x, room.y / size.y}));
}

} // namespace

// Outside Find levels the press only closes the drawer and clicks. With a single word left there
// is nothing to choose, so its picture is shown at once; with more, the press toggles the
// highlighting and textItemClick shows the picture later.
void GameButtonsPanel::OnButtonClickScope() {
    CloseMenuIfNeeded();
    PlayClick();
    if (levelType != GameSettings::LevelType::Find) return;
    if (GameLogicFind::Instance->isNullItems) return CheckSpecialItems();

    const Ref<TextPanelWorker> words = GameLogicFind::Instance->TaskPanel();
    if (words->WordsCount() == 1) return textItemClick(words->GetWordByIndex(0)->Get<TaskObjectScript>()->ItemName);

    // The tutorial hears of the highlighting only when it is switched on, not when a second press
    // switches it off.
    LightItem(!lightItem);
    if (const Ref<HintInfoManager> tutorial = ShownTutorial(); tutorial && lightItem) tutorial->OnWordsHighlighted();
}

// If no sprite is found for the name, SetPhotoHint returns early: no picture appears and
// countScope does not grow.
void GameButtonsPanel::textItemClick(const std::string& itemName) {
    LightItem(false);
    photoHintImage->sprite = GameLogicFind::Running()->GetSpriteFromSelectedItemsByItemName(itemName);
    SetPhotoHint();
}

void GameButtonsPanel::CheckSpecialItems() {
    const Ref<GameLogicFind> mode = GameLogicFind::Running();
    if (mode->activatedItems.empty()) return;
    if (const Ref<Object> item = FirstSpecialItem(*mode); item && item->Get<Image>())
        photoHintImage->sprite = item->Get<Image>()->sprite;
    SetPhotoHint();
}

void GameButtonsPanel::SetPhotoHint() {
    if (!photoHintImage->sprite) return;
    ++countScope;
    photoHintBG->Show();
    // Without this the wait of an earlier picture would hide the new one too soon: a second
    // picture shown after 3 seconds would vanish 2 seconds later.
    SafeShowPhotoHintAssync.Stop();
    SafeShowPhotoHintAssync = Start(ClosePhotoHint());

    if (const Ref<HintInfoManager> tutorial = ShownTutorial()) tutorial->OnPictureShown();
    if (const Ref<Text> counter = GameLogicFind::Running()->scope) counter->text.clear();
    // The sprite's name is written only when a DebugManager exists.
    if (photoHintName && DebugManager::Instance) photoHintName->text = photoHintImage->sprite->name;
    SizePicture(*photoHintImage);
}

Routine GameButtonsPanel::ClosePhotoHint() {
    co_await Seconds(pictureSeconds);
    photoHintBG->Hide();
}

void GameButtonsPanel::CloseLight() {
    SafeShowPhotoHintAssync.Stop();
    if (photoHintBG) photoHintBG->Hide();
}

// The picture is closed even when no words are highlighted, since choosing a word has already
// ended the highlighting.
void GameButtonsPanel::RemoveWordsHighlightingIfNeeded() {
    if (lightItem) LightItem(false);
    CloseLight();
}

// The flag is set in every level, the words only where a find or pairs mode exists. The test is
// needed because the menu and hint buttons can come here in other levels, too.
void GameButtonsPanel::LightItem(bool value) {
    lightItem = value;
    if (GameLogicFind::Instance || GameLogicFindPair::Instance)
        GameLogicFind::Running()->TaskPanel()->HighlightWords(value);
}

} // namespace fennow
