#pragma once

#include "core/Prelude.h"

namespace fennow {

/// One entry of the task panel: a word or a silhouette. While highlighted it is a button that asks for a picture hint.
class TaskObjectScript final : public Component {
public:
    static void Describe(Schema<TaskObjectScript>& schema);

    void UpdateText();
    void SetHighlighted(bool isHighlighted);
    /// Shows or hides the cover of an entry whose object a rule has hidden.
    void SetHidden(bool value);
    void TaskTextPressed();

    std::string ItemName;
    /// The localised name.
    std::string BaseText;
    /// Objects still to find under this name.
    int Count = 1;
    /// The last of them is found, and the entry is on its way out.
    bool IsPicked = false;
    bool isImage = false;
    bool isHidden = false;

    Ref<Object> TextObject;
    Ref<Text> TextScript;
    /// A silhouette, and its smaller self for the highlight's frame.
    Ref<Image> ImageScript;
    Ref<Image> SmallImageScript;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Object> ButtonObject;
    std::vector<Ref<Object>> HighlightObject;
    Ref<Image> hiddenBackground;
    bool highlighted = false;
};

} // namespace fennow
