#pragma once

#include "core/Prelude.h"

namespace fennow {

/// An older, full-screen way of telling how many stars the next location still needs. No scene opens it.
class GetMoreStarsPanel final : public Component {
public:
    static void Describe(Schema<GetMoreStarsPanel>& schema);

    void StartGetMoreStarsPanel();

private:
    void OnFrame() override;

    /// Each has a fade component, and a text below it.
    Ref<Object> starsCountInfoText;
    Ref<Object> firstAchieveInfoText;
    bool readyToSkip = false;
};

} // namespace fennow
