/*
 * Builds the objects a story script shows. CreateNewImageAndText turns one script element into a
 * scene object: it picks a template by kind, hands the script node to the object's
 * AnimatedItemController, fills in sprite, text and shadow, then initializes and lays it out. A
 * linked element takes another path, in which Link finds an animated object already in the scene
 * and resets it for the story. Text and picture names pass through Variable first, which swaps
 * script variables for their values.
 */
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/FieldValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/keypoints/ScriptValues.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "menus/story/ElementLayout.h"
#include "menus/story/SetupLoadscreenSceneManager.h"

namespace fennow {
namespace {

constexpr int usualFontSize = 24;

bool IsTitlePicture(const std::string& name) {
    // The whole name must match, in the same case, so "title_lcl" counts and "title_lcl2" does
    // not.
    constexpr std::array titles{"name-en_lcl", "title_lcl", "text_startscript_en_lcl", "Name_Game_lcl"};
    return std::ranges::find(titles, name) != titles.end();
}

void DressImage(Image& image, const SpritePtr& sprite, const XmlElement& object) {
    image.sprite = sprite;
    // Without its picture it would be drawn as a white box.
    image.SetEnabled(sprite != nullptr);
    // Without an "alpha" the template's colour stays as it is; with one, the whole colour is
    // replaced, not just its alpha.
    if (const float alpha = ScriptFloat(object, "alpha").value_or(Keypoint::unchanged); alpha != Keypoint::unchanged)
        image.color = Color{}.WithAlpha(alpha);
    // The sprite has to be in place before the size is taken, and LayOutElement runs only after
    // that.
    image.SetNativeSize();
}

void DressText(Text& text, const std::string& key, const XmlElement& object) {
    const float alpha = ScriptFloat(object, "alpha").value_or(Keypoint::unchanged);
    // A missing or unreadable colour leaves the template's colour standing.
    const Color color = TryParseColor(FileStem(object.AttributeOr("textcolor"))).value_or(text.color);
    // Unlike a picture, a text without an alpha does not keep the template's but becomes fully
    // opaque.
    text.color = color.WithAlpha(alpha == Keypoint::unchanged ? 1 : alpha);
    text.maxSize = static_cast<float>(ScriptInt(object, "fontsize").value_or(usualFontSize));
    text.text = HelpFunctions::GetText(key, FileStem(object.AttributeOr("highlightTextColor")));
    text.alignment = TextAlignment(object.AttributeOr("alignment"));
    if (const auto font = ScriptText(object, "fontname")) text.font = Assets().LoadFont("Fonts/" + *font);
}

void DressShadow(const Object& element, const XmlElement& object) {
    const float alpha = ScriptFloat(object, "shadow").value_or(0);
    const auto shadow = element.GetBelow<Shadow>();
    // No "shadow" value and a value of 0 are the same here: the shadow stays as it was found, not
    // switched off.
    if (alpha == 0 || !shadow) return;
    shadow->SetEnabled(true);
    shadow->color.a = alpha;
}

void ReadFrames(AnimatedItemController& item, const std::string& folder) {
    // The frame list is named after its own folder: for "Images/cat/walk" it is read from
    // "Images/cat/walk/walk". The folder must contain a slash, which the "Images/" put in front by
    // the caller ensures.
    const XmlElement list = HelpFunctions::LoadXml(folder + folder.substr(folder.rfind('/')));
    for (const XmlElement& frame : list.All("Frame")) {
        const std::string path = folder + "/" + frame.AttributeOr("FrameName");
        // Sprites and delays are pushed in pairs, so an index means the same frame in both lists.
        item.animationSpritesList.push_back(HelpFunctions::LoadAsset<SpritePtr>(path));
        item.frameDelayList.push_back(frame.IntAttribute("FrameDelay", 0));
    }
    // Once the list has loaded, this replaces the index that CreateNewImageAndText set just
    // before.
    if (list) item.objectIndex = 0;
}

/// An object of the scene joins the story, whatever it was doing before.
Ref<Object> Link(const XmlElement& object, int index) {
    const std::string name = object.AttributeOr("linkedMapName");
    const auto item = Find<AnimatedItemController>(name);
    if (!item) {
        VraUtils::VraDebugError(object.Where() + ": there is no animated object " + name);
        return nullptr;
    }
    // Running routines stop before the state is reset, so none carries on with the old script
    // node.
    item->StopRoutines();
    item->xmlNode = object;
    item->objectIndex = index;
    item->currentKeypointIndex = 0;
    item->isLooped = item->isLoopedAnimation = item->isEnded = item->waiting = false;
    item->isImage = true;
    DressShadow(*item->Owner(), object);
    item->Initialize();
    return item->Owner();
}

} // namespace

Ref<Object> SetupLoadscreenSceneManager::CreateNewImageAndText(const XmlElement& object, Kind kind, int index) {
    if (kind == Kind::Linked) return Link(object, index);
    const std::string source = kind == Kind::Animation
                                   ? "Images/" + ReplaceAll(object.AttributeOr("animation"), "Images/", "")
                                   : PicturePath(object);
    // A literal names a text file, whose stem is the key; a variable holds the key itself, often a whole sentence.
    const std::string literal = object.AttributeOr("text");
    const std::string key = Contains(literal, "#") ? Variable(object, "text") : FileStem(literal);
    const std::string name = kind == Kind::Text ? key : FileStem(source);
    const bool isTitle = kind != Kind::Text && IsTitlePicture(name);
    // A title picture has its own template and shows no text. The kind must change before the
    // flags below are derived from it.
    if (isTitle && kind == Kind::ImageWithText) kind = Kind::Image;

    const Ref<Object> element = Instantiate(isTitle ? nameImagePrefab : TemplateFor(kind), Owner(), name);
    AnimatedItemController& item = *element->Get<AnimatedItemController>();
    item.xmlNode = object;
    item.objectIndex = index;
    item.isText = kind == Kind::Text;
    item.isImageWithText = kind == Kind::ImageWithText;
    // Exactly one of the three flags is true; animations count as images.
    item.isImage = !item.isText && !item.isImageWithText;

    if (kind == Kind::Animation) {
        ReadFrames(item, source);
        Image& image = *item.Get<Image>();
        // With no frames listed, the template's own sprite is kept.
        DressImage(image, item.animationSpritesList.empty() ? image.sprite : item.animationSpritesList.front(), object);
    } else if (kind != Kind::Text) {
        DressImage(*item.Get<Image>(), HelpFunctions::LoadAsset<SpritePtr>(source), object);
    }
    const Ref<Text> text = item.isImage ? nullptr : element->GetBelow<Text>();
    if (text) DressText(*text, key, object);
    DressShadow(*element, object);
    item.Initialize();

    // Layout comes last because DressImage has already set the native size, and is measured
    // against this manager's own rectangle.
    LayOutElement(element->Rect(), object, Rect().Size());
    if (text) InsetText(text->Rect(), object);
    return element;
}

const Template& SetupLoadscreenSceneManager::TemplateFor(Kind kind) const {
    return kind == Kind::ImageWithText ? imageWithTextPrefab : kind == Kind::Text ? textPrefab : imagePrefab;
}

std::string SetupLoadscreenSceneManager::Variable(const XmlElement& object, std::string_view attribute) const {
    const std::string value = object.AttributeOr(attribute);
    // Every "#" is dropped before the lookup, so "#hero#" asks for the variable "hero".
    return Contains(value, "#") ? GetScriptVar(ReplaceAll(value, "#", "")) : value;
}

std::string SetupLoadscreenSceneManager::PicturePath(const XmlElement& object) const {
    std::string value = Variable(object, "image");
    // The folder is joined on without a slash, so folderName has to bring its own: with "ch1/" and
    // "cat", "Images/cat" is tried first and then "Images/ch1/cat". If neither exists, the bare
    // value is returned.
    for (const std::string& path : {"Images/" + value, "Images/" + folderName + value})
        if (!value.empty() && HelpFunctions::CheckForExist(path)) return path;
    return value;
}

} // namespace fennow
