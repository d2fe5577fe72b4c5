#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The alert dialog that AppController::DisplayDialog opens.
class DialogPanelManager final : public Component {
public:
    static void Describe(Schema<DialogPanelManager>& schema);

    /// Both are text keys. Without a message the title stands alone, in large letters.
    void SetDialog(const std::string& title, const std::string& info);
    void OkButton();

private:
    void OnCreate() override;

    Ref<Object> titleText;
    Ref<Object> infoText;
    Ref<Object> bigText;
    Ref<Object> okButton;
};

} // namespace fennow
