/*
 * Runs one entry of the task panel: its wording, its highlight and its cover. The panel fills in
 * the public fields and then calls UpdateText and SetHighlighted. The setters remember their
 * state, which OnCreate and OnStart apply to the entry's parts, and a press passes ItemName on to
 * the level's buttons.
 */
#include "gamelogic/taskpanel/TaskObjectScript.h"

#include "core/VraUtils.h"
#include "core/ui/LanguageController.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/view/LevelButtons.h"

namespace fennow {
namespace {

/// Small numbers have texts of their own, since many languages decline the noun by them.
std::string PairsOf(int objects, const std::string& name) {
    constexpr int mostWithOwnText = 9;
    constexpr int mostWithoutFigure = 11;
    const std::string general = "%d pairs of %@";
    const std::string pairs = std::to_string(objects / 2);
    // Eight objects look up "4 pairs of %@"; ten look up the general key "%d pairs of %@".
    std::string text = LanguageController::GetString(objects <= mostWithOwnText ? pairs + " pairs of %@" : general);
    // A translation that lost the place for the name, or for the figure above 11 objects, gives
    // way to the general English text. With 10 or 11 objects a text without "%d" is accepted.
    if (!Contains(text, "%@") || (objects > mostWithoutFigure && !Contains(text, "%d"))) text = general;
    // The figure goes in first, so a "%d" inside the name itself is left alone.
    return ReplaceAll(ReplaceAll(text, "%d", pairs), "%@", name);
}

} // namespace

void TaskObjectScript::Describe(Schema<TaskObjectScript>& schema) {
    schema.Field("TextObject", &TaskObjectScript::TextObject);
    schema.Field("ButtonObject", &TaskObjectScript::ButtonObject);
    schema.Field("HighlightObject", &TaskObjectScript::HighlightObject);
    schema.Field("ImageScript", &TaskObjectScript::ImageScript);
    schema.Field("SmallImageScript", &TaskObjectScript::SmallImageScript);
    schema.Field("hiddenBackground", &TaskObjectScript::hiddenBackground);
    schema.Handler("TaskTextPressed", &TaskObjectScript::TaskTextPressed);
}

void TaskObjectScript::OnCreate() {
    if (TextObject) TextScript = TextObject->Get<Text>();
    // The button component stays enabled; highlighting switches only whether it is interactable.
    ButtonObject->Get<Button>()->SetEnabled(true);
    SetHighlighted(highlighted);
}

void TaskObjectScript::OnStart() {
    // The panel sets isImage and isHidden after instantiating the entry, so both states are
    // applied again here.
    SetHighlighted(highlighted);
    SetHidden(isHidden);
}

// Has to be called after each change of Count or BaseText. Outside the pairs mode a count of 3
// gives "Key x 3" and a count of 1 just "Key".
void TaskObjectScript::UpdateText() {
    if (!TextScript) return;
    if (GameLogicFindPair::Instance)
        TextScript->text = PairsOf(Count, BaseText);
    else
        TextScript->text = Count >= 2 ? BaseText + " x " + std::to_string(Count) : BaseText;
}

void TaskObjectScript::SetHighlighted(bool isHighlighted) {
    highlighted = isHighlighted;
    for (const Ref<Object>& part : HighlightObject) part->Get<Image>()->SetEnabled(highlighted);
    ButtonObject->Get<Button>()->interactable = highlighted;
    // Of a silhouette's two pictures exactly one is enabled: the smaller while highlighted, the
    // larger otherwise.
    if (!isImage) return;
    ImageScript->SetEnabled(!highlighted);
    SmallImageScript->SetEnabled(highlighted);
}

void TaskObjectScript::SetHidden(bool value) {
    isHidden = value;
    if (hiddenBackground) hiddenBackground->SetEnabled(value);
}

void TaskObjectScript::TaskTextPressed() {
    VraUtils::VraDebugOut("TaskObjectScript : TaskTextPressed - " + ItemName);
    LevelButtons::current->textItemClick(ItemName);
}

} // namespace fennow
