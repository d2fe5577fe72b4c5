/*
 * Starts and stops what a rule's cue points at. A cue with an actor switches on that object's own
 * animation. One without an actor is taken as the name of a story: its entry is looked up in the
 * level file, its image path is resolved to an existing file, and the story is built in the
 * prescript panel while the game is paused.
 */
#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/rules/ScriptController.h"
#include "gamelogic/rules/actions/Effects.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "menus/story/LoadSceneAnimationController.h"
#include "menus/story/SetupLoadscreenSceneManager.h"

namespace fennow::actions {

namespace {

/// The last of the level file's items that goes by that name.
XmlElement StoryEntry(const std::string& level, const std::string& name) {
    XmlElement found;
    for (const XmlElement& item : HelpFunctions::LoadLevelXml(level).First("scene").First("items").Children()) {
        // An item with neither children nor text is passed over even if its name matches, so it
        // cannot displace an earlier entry that has content.
        const bool hasContent = !item.Children().empty() || !item.Text().empty();
        if (hasContent && item.AttributeOr("actionId", item.AttributeOr("actionid")) == name) found = item;
    }
    return found;
}

/// Empty when the entry names no file that exists.
std::string StoryFile(const XmlElement& entry, const std::string& folder) {
    const std::optional<std::string> path = entry.First("image").Attribute("path");
    if (!path) return "";
    const std::string places[] = {"", "Images/", "Images/" + folder + "/", "Images/RouteScripts/",
                                  "Images/Map/RouteScripts/"};
    // The first place that exists wins. In the folder "Forest", "a.png" is tried as "a.png", then
    // "Images/a.png", then "Images/Forest/a.png", and so on.
    for (const std::string& place : places)
        if (HelpFunctions::CheckForExist(place + *path)) return place + *path;
    return "";
}

void StartStory(const std::string& name) {
    const std::string level = HelpFunctions::GetSceneName();
    const std::string folder = AppController::GetFolderNameForLevel(level);
    const XmlElement entry = StoryEntry(level, name);
    const std::string file = StoryFile(entry, folder);
    // An image element whose file is missing is reported with its place in the level file. No
    // entry, no image element or no buttons panel ends in the general message below.
    if (const XmlElement image = entry.First("image"); file.empty() && image)
        return VraUtils::VraDebugError(image.Where() + ": the story \"" + name + "\" has no file \"" +
                                       image.AttributeOr("path") + '"');
    if (file.empty() || !GameButtonsPanel::Instance)
        return VraUtils::VraDebugError("A rule starts \"" + name + "\", which is neither an object nor a story in " +
                                       level);

    const Ref<Object> panel = GameButtonsPanel::Instance->prescriptPanel;
    // Hidden objects are included because the panel is shown only further down.
    const auto player = panel->GetBelow<LoadSceneAnimationController>(Hidden::Include);
    // The list is emptied before its elements are destroyed, so the player does not keep
    // references to them.
    for (const Ref<Object>& element : std::exchange(player->activeElements, {}))
        if (element) element->Destroy();
    player->scriptName.clear();
    panel->Show();
    HelpFunctions::PauseGame(true);

    const auto builder = panel->GetBelow<SetupLoadscreenSceneManager>(Hidden::Include);
    // SetupLoadscreen takes no arguments, so its settings go into these fields before the call.
    builder->filepath = file;
    builder->folderName = folder + "/";
    builder->isScript = true;
    builder->SetupLoadscreen();
    player->scriptName = name;
}

} // namespace

void StartPlaying(const Cue& cue) {
    if (!cue.actor) return StartStory(cue.name);
    // An AnimatedItemController takes precedence where the object has both components; StopPlaying
    // chooses in the same order, so it reaches the one that was started.
    if (const auto animation = cue.actor->Get<AnimatedItemController>()) {
        animation->SetEnabled(true);
        animation->triggerActive = true;
    } else if (const auto group = cue.actor->Get<ScriptController>()) {
        group->StartAnimation();
    }
}

void StopPlaying(const Cue& cue) {
    if (const auto animation = cue.actor->Get<AnimatedItemController>())
        animation->StopRoutines();
    else if (const auto group = cue.actor->Get<ScriptController>())
        group->StopAnimation();
}

} // namespace fennow::actions
