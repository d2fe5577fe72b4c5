#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"

namespace fennow {

/// Chooses the story that the scene and the player's progress call for, and builds it from its script. It sits on the
/// story area, beside the LoadSceneAnimationController that plays the story; the area's parent is the whole screen.
class SetupLoadscreenSceneManager final : public Component {
public:
    enum class Kind { ImageWithText, Image, Text, Animation, Linked };

    static void Describe(Schema<SetupLoadscreenSceneManager>& schema);

    /// Builds and starts the story. A script that is missing, broken or empty never holds the game up.
    void SetupLoadscreen();
    /// The script of the level that is shown or about to open; empty when it has none.
    std::string GetFilepathPrescriptInScene();
    /// The script of the current route step.
    static std::string GetFilepathPrescriptInMap();
    /// Nothing when a linked object is not there. Throws, naming file and line, at a number that is none.
    Ref<Object> CreateNewImageAndText(const XmlElement& object, Kind kind, int index);
    /// Keeps an area of that size wholly in view.
    void SetCanvasSize(float width, float height) const;
    /// Lets the level begin, and hides the story screen.
    void EndPrescript() const;
    /// From the "vars" of the level file or, when that has none, of the game map.
    std::string GetScriptVar(const std::string& name) const;

    /// The script to play in place of the chosen one; cleared by every build.
    std::string filepath;
    /// The level's folder below "Images/", ending in "/".
    std::string folderName;
    /// A rule has asked for the story, and has paused the level for it.
    bool isScript = false;

private:
    void OnCreate() override;
    void OnStart() override;

    /// False when the script is to wait until the title menu closes.
    bool ChooseScript();
    bool ChooseMapScript();
    std::string ScriptOfLocation(const XmlElement& location);
    std::string ScriptOfLevelFile() const;
    /// The preference that marks the current step's script as seen.
    static std::string MapScriptKey();

    bool Build(const std::string& path);
    void ApplySettings(const XmlElement& script) const;
    void FitArea(Vec2 size, bool cinematic) const;
    void GoOnWithoutStory();

    const Template& TemplateFor(Kind kind) const;
    /// The attribute, or the script variable that it names.
    std::string Variable(const XmlElement& object, std::string_view attribute) const;
    std::string PicturePath(const XmlElement& object) const;

    Ref<Image> backgroundPanel;
    Template imagePrefab;
    Template textPrefab;
    Template imageWithTextPrefab;
    Template nameImagePrefab;
    /// The level file, once it has been read.
    XmlElement xmlDocScene;
    bool wasAsked = false;
};

} // namespace fennow
