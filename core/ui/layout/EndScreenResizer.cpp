/*
 * Scales and shifts the panel on creation to fit its parent, less a share of the height when the
 * configuration asks for a banner.
 */
#include "core/ui/layout/EndScreenResizer.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "engine/scene/Schema.h"

namespace fennow {
namespace {

/// Of the free width and height.
constexpr float largestShare = 0.9f;

} // namespace

void EndScreenResizer::Describe(Schema<EndScreenResizer>& schema) {
    schema.Field("Panel", &EndScreenResizer::Panel);
}

void EndScreenResizer::OnCreate() {
    ResizeDialog();
}

void EndScreenResizer::ResizeDialog() {
    const bool keepBannerFree = HelpFunctions::GetBoolConfig(RemoteKeys::showBanner);
    const float banner = keepBannerFree ? AppController::Instance->ADsManager()->bannerHeightInPercent : 0;
    const Vec2 room = Owner()->Parent()->Rect().Size();
    const Vec2 panel = Panel->Rect().Size();

    const float byHeight = (1 - banner) * room.y * largestShare / panel.y;
    const float byWidth = room.x * largestShare / panel.x;
    // The 1 keeps a small panel from being enlarged. A room 1000 high, a banner of 0.1 and a panel
    // 900 high give 0.9 * 1000 * 0.9 / 900 = 0.9.
    Panel->Rect().SetScale(std::min({1.f, byHeight, byWidth}));
    // Half the banner's height, 50 in that example.
    Panel->Rect().SetPosition({0, banner * room.y / 2});
}

} // namespace fennow
