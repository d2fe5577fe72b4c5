/*
 * Fills the inventory bar, runs the level's clock and decides when the level is over. A found key
 * goes through AddItemToRepository, which dresses one of the prepared bar objects and shares out
 * the panel again. Once a key has settled in a scene slot, CheckKeysAtPosition looks at the whole
 * set and, when it is complete, starts the ending unless a rule takes that over. The flag endGame
 * halts the clock from then on.
 */
#include "gamelogic/inventory/RepositoryCatcher.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/inventory/KeyPictures.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/TransformKeys.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/GUIPanelResizer.h"

namespace fennow {

namespace {

constexpr const char* tutorialShownKey = "showRepositoryTutorial";
constexpr float lockFadeStep = 0.05f;
constexpr float secondsBeforeEnd = 2;

SpritePtr Picture(const std::string& path) {
    return path.empty() ? nullptr : HelpFunctions::LoadAsset<SpritePtr>(path);
}

Routine LockFadeOut(Ref<Object> curLock) {
    const Ref<Image> picture = curLock->Get<Image>();
    while (picture->color.a > 0) {
        // At 0.05 a frame a fully opaque lock is gone after about 20 frames, so the speed follows
        // the frame rate. The lower bound makes the last step end at exactly 0, which ends the
        // loop.
        picture->color = Color{}.WithAlpha(std::max(0.f, picture->color.a - lockFadeStep));
        co_await NextFrame();
    }
    curLock->Hide();
}

// The key is looked up below the slot as well as in keyAtThePlace. A key on its way is already
// entered there but hangs under another parent until it arrives, so it does not count yet.
bool IsComplete(const Ref<Object>& slot) {
    const Ref<PlaceKeysController> place = slot->Get<PlaceKeysController>();
    const Ref<TransformKeys> key = slot->GetBelow<TransformKeys>();
    return place && key && place->keyAtThePlace && place->WaitsFor(key->repoID);
}

} // namespace

void RepositoryCatcher::Describe(Schema<RepositoryCatcher>& schema) {
    schema.Field("repoSlots", &RepositoryCatcher::repoSlots);
    schema.Field("repoItems", &RepositoryCatcher::repoItems);
    schema.Field("locks", &RepositoryCatcher::locks);
    schema.Field("slots", &RepositoryCatcher::slots);
    schema.Field("time", &RepositoryCatcher::time);
    schema.Field("isHashed", &RepositoryCatcher::isHashed);
}

void RepositoryCatcher::OnCreate() {
    Instance = this;
}

void RepositoryCatcher::OnFrame() {
    const std::vector<Touch>& touches = Controls().Touches();
    // The release in OnPointer may report the same lift. DropKey empties movingObj, so whichever
    // call comes second finds nothing to drop.
    if (!touches.empty() && touches.front().phase == Touch::Phase::Ended) DropKey();
    RunClock();
}

void RepositoryCatcher::RunClock() {
    // Without a time text the clock is not counted up at all, so a score taken from it does not
    // grow either.
    if (endGame || !time) return;
    clock.CountUp(DeltaTime());
    time->text = clock.Reading();
}

void RepositoryCatcher::FitPanel() {
    if (const Ref<GUIPanelResizer> layout = GUIPanelResizer::OfLevel()) layout->ResizeRepository();
    if (const Ref<TextPanelWorker> tasks = TextPanelWorker::OfLevel()) tasks->ArrangeWords();
}

void RepositoryCatcher::Collect(const std::string& repoID) {
    Owner()->Show();
    AddItemToRepository(repoID);
}

void RepositoryCatcher::AddItemToRepository(const std::string& repoID, int index, const std::string& image1,
                                            const std::string& image2) {
    // The default of -1 means the place after the one filled last. Any other negative index, such
    // as -2, becomes a huge unsigned number and is caught by the range test below.
    const auto place = static_cast<std::size_t>(index == nextFreeSlot ? repoIndex : index);
    if (place >= repoSlots.size() || place >= repoItems.size())
        return VraUtils::VraDebugError("REPO_CATCHER : no room in the inventory bar for " + repoID);

    repoSlots[place]->Show();
    repoItems[place]->SetName(repoID);
    TransformKeys& key = *repoItems[place]->Get<TransformKeys>();
    // Has to be set before DressKey, which finds the pictures by this ID.
    key.repoID = repoID;
    DressKey(key, image1, image2);
    // The list of locks may be shorter than the bar or have gaps.
    if (place < locks.size() && locks[place]) Start(LockFadeOut(locks[place]));
    // Counts on from the place just used, even a given one: after a key at index 4 the next goes
    // to 5, whether or not earlier places are empty.
    repoIndex = static_cast<int>(place) + 1;

    FitPanel();
    OfferTutorial(repoID, repoSlots.front(), 0);
}

// In a hashed level the given picture is shown even when it is null, and image2 becomes the
// picture for the scene slot. Elsewhere the picture named after the ID wins, then the given one,
// and failing both the present sprite stays. Whatever is shown becomes startImage, which the key
// puts on again when it returns to the bar.
void RepositoryCatcher::DressKey(TransformKeys& key, const std::string& image1, const std::string& image2) const {
    KeyPictures pictures = KeyPictures::Read(key.repoID);
    key.activeImagesBySlot = std::move(pictures.bySlot);
    const SpritePtr given = Picture(image1.empty() ? pictures.inBar : image1);
    SpritePtr& shown = key.Get<Image>()->sprite;
    if (isHashed) {
        shown = given;
        key.activeImage = Picture(image2);
    } else if (const SpritePtr namesake = Picture("Images/Repository/" + key.repoID)) {
        shown = namesake;
    } else if (given) {
        shown = given;
    }
    key.startImage = shown;
}

void RepositoryCatcher::OfferTutorial(const std::string& repoID, const Ref<Object>& target, float hideSeconds) const {
    const bool awaited = std::any_of(slots.begin(), slots.end(), [&repoID](const Ref<Object>& slot) {
        const Ref<PlaceKeysController> place = slot ? slot->Get<PlaceKeysController>() : nullptr;
        return place && place->IsActiveSlot() && place->WaitsFor(repoID);
    });
    // A key that no slot waits for leaves the mark unset, which keeps the tutorial for a later
    // one.
    if (!awaited || Prefs().HasKey(tutorialShownKey)) return;
    Prefs().SetInt(tutorialShownKey, 1);
    AppController::Instance->CreatePopupBubble(target, "Drag and drop the object", tutorialName, hideSeconds,
                                               BubbleArrowPosition::centerBottom, -1, true);
}

bool RepositoryCatcher::IsRepositoryActive() const {
    return std::any_of(repoItems.begin(), repoItems.end(), [](const auto& key) { return key && key->IsActive(); });
}

std::string RepositoryCatcher::GetObjectInSlotName(const std::string& slotName) const {
    const Ref<PlaceKeysController> slot = Find<PlaceKeysController>(slotName);
    return slot && slot->keyAtThePlace ? slot->keyAtThePlace->Name() : "";
}

// The found object of the same name lingers in the picture for a moment, so only the bar itself is searched.
bool RepositoryCatcher::IsObjectInRepo(const std::string& objName) const {
    return static_cast<bool>(Owner()->FindBelow(objName));
}

void RepositoryCatcher::CheckKeysAtPosition() {
    // Null entries are passed over, and an empty list of slots counts as complete.
    if (std::any_of(slots.begin(), slots.end(), [](const Ref<Object>& slot) { return slot && !IsComplete(slot); }))
        return;
    if (isHashed) {
        BlockHash();
        // A rule that answers true takes over the ending, so the standard one is not started.
        if (GamePlayManager::Report(Rule::ET_didLastHashPutOnPlace)) return;
    }
    Start(StandardEnd());
}

void RepositoryCatcher::BlockHash() {
    // Relies on IsComplete having just held for every slot, since keyAtThePlace is followed
    // without a test. A key in a slot that is no longer targetable counts as locked: it cannot be
    // dragged out, and no other key can displace it.
    for (const Ref<Object>& slot : slots)
        if (slot) slot->Get<PlaceKeysController>()->keyAtThePlace->Get<TransformKeys>()->isTargetable = false;
}

Routine RepositoryCatcher::StandardEnd() {
    // Set before the wait, so the clock stands still during the closing seconds.
    endGame = true;
    if (const Ref<TextPanelWorker> tasks = TextPanelWorker::OfLevel()) tasks->SayWellDone();
    co_await Seconds(secondsBeforeEnd);
    SetScoreAndEndGame();
}

void RepositoryCatcher::SetScoreAndEndGame() {
    AppController& app = *AppController::Instance;
    // A score other than 0 is kept. Otherwise the clock's total is cut to a whole number, so 73.9
    // gives 73.
    if (app.ScoreValue() == 0) app.SetScoreValue(TruncateToInt(clock.Total()));
    Find<LevelEnd>("GameController")->DialogTrue();
}

} // namespace fennow
