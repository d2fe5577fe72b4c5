#pragma once

#include "core/Prelude.h"

namespace fennow {

/// One location's rewards. On a stand panel the row also has the location's picture, title and stars; in the win
/// screen's line it has none of these, and only the row of the location being played stays.
class StandRowManager final : public Component {
public:
    static void Describe(Schema<StandRowManager>& schema);

    void LoadLevel();

    std::string levelName;
    /// A button with an image.
    Ref<Object> levelImage;

private:
    void OnEnable() override;
    void OnStart() override;

    std::vector<Ref<Image>> stars;
    Ref<Text> title;
    Ref<Object> levelImageLock;
    /// The separator after the row.
    Ref<Object> split;
    bool locked = false;
};

} // namespace fennow
