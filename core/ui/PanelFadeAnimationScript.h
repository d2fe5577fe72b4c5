#pragma once

#include "core/Prelude.h"

namespace engine {
class Graphic;
}

namespace fennow {

/// Grows a dialog's first child when the dialog opens, and fades the whole dialog when it closes.
class PanelFadeAnimationScript final : public Component {
public:
    static void Describe(Schema<PanelFadeAnimationScript>& schema);

    // Requests, taken up in the next frame.
    bool hidePanel = false;
    bool openPanel = false;
    bool resetPanel = false;

private:
    struct Opacity {
        Ref<Graphic> graphic;
        float alpha;
    };

    void OnCreate() override;
    void OnFrame() override;

    void ScalePanel(float scale) const;
    void RememberNewGraphics();
    void Restore();
    Routine Grow();
    Routine FadeGroup(Ref<Group> group);
    Routine FadeGraphics();

    std::vector<Opacity> opacities;
    float canvasGroupAlphaValue = 0;
};

namespace HelpFunctions {

/// Shows the dialog and, if it has a fade component, asks for its opening animation.
void PlayDialogAnimation(const Ref<Object>& dialog);

} // namespace HelpFunctions

} // namespace fennow
