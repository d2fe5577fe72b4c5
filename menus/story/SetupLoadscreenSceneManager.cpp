/*
 * Turns a story script into elements on the story area and hands them to the
 * LoadSceneAnimationController beside it. SetupLoadscreen takes the path in filepath, or has one
 * chosen if there is none, and Build then creates everything or nothing. After a successful build
 * the player is started; otherwise GoOnWithoutStory does what the scene needs to continue. The
 * size given by the script sets the scale of the canvas, which is adjusted again whenever the
 * screen is resized.
 */
#include "menus/story/SetupLoadscreenSceneManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "core/ui/layout/BorderResiser.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gamelogic/keypoints/ScriptValues.h"
#include "menus/story/LoadSceneAnimationController.h"
#include "menus/story/StoryExits.h"

namespace fennow {
namespace {

using Kind = SetupLoadscreenSceneManager::Kind;

// The order decides when an object has several of these attributes: one with both "image" and
// "animation" is an image. An object with none of them yields no element.
std::optional<Kind> KindOf(const XmlElement& object) {
    if (object.Has("image")) return object.Has("text") ? Kind::ImageWithText : Kind::Image;
    if (object.Has("text")) return Kind::Text;
    if (object.Has("animation")) return Kind::Animation;
    if (object.Has("linkedMapName")) return Kind::Linked;
    return std::nullopt;
}

float ScreenAspect() {
    return Screen().Size().x / Screen().Size().y;
}

} // namespace

void SetupLoadscreenSceneManager::Describe(Schema<SetupLoadscreenSceneManager>& schema) {
    schema.Field("backgroundPanel", &SetupLoadscreenSceneManager::backgroundPanel);
    schema.Field("imagePrefab", &SetupLoadscreenSceneManager::imagePrefab);
    schema.Field("textPrefab", &SetupLoadscreenSceneManager::textPrefab);
    schema.Field("imageWithTextPrefab", &SetupLoadscreenSceneManager::imageWithTextPrefab);
    schema.Field("nameImagePrefab", &SetupLoadscreenSceneManager::nameImagePrefab);
    schema.Field("filepath", &SetupLoadscreenSceneManager::filepath);
}

void SetupLoadscreenSceneManager::OnCreate() {
    ScreenResized().Subscribe(this, [this] { SetCanvasSize(Rect().Size().x, Rect().Size().y); });
}

void SetupLoadscreenSceneManager::OnStart() {
    // A path set beforehand, or an earlier request, means that SetupLoadscreen is called from
    // elsewhere, and a second call here would build the story twice.
    if (filepath.empty() && !wasAsked) SetupLoadscreen();
}

void SetupLoadscreenSceneManager::SetupLoadscreen() {
    wasAsked = true;
    if (filepath.empty() && !ChooseScript()) return Owner()->Parent()->Hide();
    // Emptied before the build, so that even after a failure the next request chooses afresh.
    const std::string path = std::exchange(filepath, {});
    VraUtils::VraDebugOut("filepath to start script: " + path);
    if (!Build(path)) return GoOnWithoutStory();

    // Marked as seen only after a successful build, so a map script that failed to build is tried
    // again later.
    if (HelpFunctions::IsMenu()) Prefs().SetInt(MapScriptKey(), 1);
    const auto player = Get<LoadSceneAnimationController>();
    // The elements stay built but unstarted behind the open panel; PremenuManager::SetReadyToSkip
    // starts them once it is dismissed.
    if (HelpFunctions::IsPreMenu() && player->crossPromoPanel && player->crossPromoPanel->IsActive()) return;
    player->StartAllAnimations();
    VraUtils::VraDebugOut("StartAllAnimations");
}

bool SetupLoadscreenSceneManager::Build(const std::string& path) {
    const XmlElement document = path.empty() ? XmlElement{} : HelpFunctions::LoadXml(path);
    if (!document) return false;
    VraUtils::VraDebugOut("Story script found: " + path);
    // A failed build destroys the children from this position on, which removes its own elements
    // and spares those that were there before.
    const int earlierChildren = Owner()->ChildCount();
    std::vector<Ref<Object>> elements;
    try {
        // A story's pictures are large: they are decoded together when the story first shows, not one by one here.
        std::vector<std::string> pictures;
        for (const XmlElement& object : document.All("object"))
            if (KindOf(object) == Kind::Image || KindOf(object) == Kind::ImageWithText)
                pictures.push_back(PicturePath(object));
        // The list stays in scope until the elements have been created, so the pictures are still
        // held when they are needed.
        const std::vector<TexturePtr> read = HelpFunctions::ReadPictures(pictures);

        ApplySettings(document.First("script"));
        int index = 0;
        for (const XmlElement& object : document.All("object")) {
            const auto kind = KindOf(object);
            if (auto element = kind ? CreateNewImageAndText(object, *kind, index) : nullptr)
                elements.push_back(element);
            // Objects that yield no element are counted too, so the index is the place in the
            // script: if the second of three is skipped, the others get 0 and 2.
            ++index;
        }
        if (elements.empty()) throw std::runtime_error("the story has no elements");
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError("In: " + path + " error: " + failure.what());
        while (Owner()->ChildCount() > earlierChildren) Owner()->Child(earlierChildren)->DestroyNow();
        return false;
    }

    VraUtils::VraDebugOut("AddRange newItems");
    const auto player = Get<LoadSceneAnimationController>();
    // The player learns of the elements only after all of them have been created, so it never
    // holds any that a failed build has destroyed. They are added to those it already has.
    player->activeElements.insert(player->activeElements.end(), elements.begin(), elements.end());
    if (const std::string name = document.First("script").AttributeOr("eventName"); !name.empty())
        player->scriptName = name;
    return true;
}

void SetupLoadscreenSceneManager::ApplySettings(const XmlElement& script) const {
    if (backgroundPanel) {
        Color& backdrop = backgroundPanel->color;
        if (script.Attribute("blurStyle") == "dark") backdrop = {0, 0, 0, 1};
        if (script.Attribute("blurStyle") == "light") backdrop = {1, 1, 1, 1};
        // Comes after the style, which sets full opacity: "dark" with a "blurAlpha" of 0.6 gives
        // black at 0.6, and without it solid black. With no style the present colour stays.
        backdrop.a = ScriptFloat(script, "blurAlpha").value_or(backdrop.a);
    }
    const Vec2 size{ScriptFloat(script, "width").value_or(0), ScriptFloat(script, "height").value_or(0)};
    const std::string cinematic = script.AttributeOr("cinematic");
    // A missing width or height reads as 0, and the area then keeps its present size.
    if (size.x > 0 && size.y > 0) FitArea(size, cinematic == "true" || cinematic == "yes");
}

void SetupLoadscreenSceneManager::FitArea(Vec2 size, bool cinematic) const {
    if (HelpFunctions::IsMenu() || HelpFunctions::IsPlayLevel()) {
        const auto bars = Get<BorderResiser>();
        if (cinematic && bars) {
            bars->ActivateBorders();
        } else {
            if (bars) bars->DeactivateBorders();
            // Without cinematic bars the story fills the screen, so its height follows from the
            // width: 1600 wide on a screen twice as wide as high becomes 1600 by 800, whatever
            // height the script gave.
            size.y = size.x / ScreenAspect();
        }
    }
    Owner()->GetAbove<Canvas>()->SetReferenceSize(size);
    SetCanvasSize(size.x, size.y);
    Rect().SetRelativeSize(size);
    Rect().SetPosition({-size.x / 2, size.y / 2});
}

void SetupLoadscreenSceneManager::SetCanvasSize(float width, float height) const {
    // A screen narrower than the area is fitted by width (0), any other by height (1). For an area
    // of 1600 by 900, a 4:3 screen gives 0 and a 2:1 screen gives 1.
    Owner()->GetAbove<Canvas>()->SetMatch(ScreenAspect() < width / height ? 0 : 1);
}

void SetupLoadscreenSceneManager::GoOnWithoutStory() {
    if (HelpFunctions::IsLoadingScreen()) {
        // Nothing else would ever leave this scene; a story without elements ends at once.
        Owner()->Parent()->Show();
        return Get<LoadSceneAnimationController>()->CheckForEndOfAllAnimations();
    }
    if (HelpFunctions::IsPlayLevel()) {
        LetLevelBegin();
        OfferZoomTutorial();
        // Only a story requested by a rule has paused the level, so only then is the pause lifted
        // here.
        if (isScript) HelpFunctions::PauseGame(false);
    }
    Owner()->Parent()->Hide();
}

void SetupLoadscreenSceneManager::EndPrescript() const {
    LetLevelBegin();
    Owner()->Parent()->Hide();
}

} // namespace fennow
