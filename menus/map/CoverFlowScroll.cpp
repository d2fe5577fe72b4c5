/*
 * Turns and shrinks a row of buttons by their distance from the centre and glides it to rest on
 * one of them. Each frame measures the buttons, applies the player's input and, when neither
 * dragging nor scrolling is set, takes a step towards the button in minDistanceButtonIndex.
 * ShapeButtons picks that button while targetNearestButton is set; GoToButton fixes the choice by
 * clearing the flag, and StartScroll gives it back to the nearest button.
 */
#include "menus/map/CoverFlowScroll.h"

#include "core/helpers/Device.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"

#include <limits>

namespace fennow {
namespace {

/// For each pixel of distance, at a change speed of 1.
constexpr float degreesPerPixel = 0.15f;
constexpr float shrinkPerPixel = 0.001f;
/// The row jumps to its first place, but glides once the player has moved it.
constexpr float glideSpeed = 5;
constexpr float snapDistance = 5;
constexpr float wheelFactor = -4;

} // namespace

void CoverFlowScroll::Describe(Schema<CoverFlowScroll>& schema) {
    schema.Field("scrollPanel", &CoverFlowScroll::scrollPanel);
    schema.Field("buttonsArray", &CoverFlowScroll::buttonsArray);
    schema.Field("center", &CoverFlowScroll::center);
    schema.Field("spacingBetweenButtons", &CoverFlowScroll::spacingBetweenButtons);
    schema.Field("startButtonIndex", &CoverFlowScroll::startButtonIndex);
    schema.Field("maxAngle", &CoverFlowScroll::maxAngle);
    schema.Field("angleChangeSpeed", &CoverFlowScroll::angleChangeSpeed);
    schema.Field("minScale", &CoverFlowScroll::minScale);
    schema.Field("scaleChangeSpeed", &CoverFlowScroll::scaleChangeSpeed);
    schema.Field("lerpSpeed", &CoverFlowScroll::lerpSpeed);
    schema.Field("horizontalSpeed", &CoverFlowScroll::horizontalSpeed);
    schema.Field("scrollWithMouse", &CoverFlowScroll::scrollWithMouse);
    schema.Handler("StartDrag", &CoverFlowScroll::StartDrag);
    schema.Handler("EndDrug", &CoverFlowScroll::EndDrug);
    schema.Handler("StartScroll", &CoverFlowScroll::StartScroll);
    schema.Handler("EndScroll", &CoverFlowScroll::EndScroll);
    schema.Handler("PointerEnterLeftEdgeTrigger", &CoverFlowScroll::PointerEnterLeftEdgeTrigger);
    schema.Handler("PointerEnterRightEdgeTrigger", &CoverFlowScroll::PointerEnterRightEdgeTrigger);
    schema.Handler("PointerExitLeftEdgeTrigger", &CoverFlowScroll::PointerExitLeftEdgeTrigger);
    schema.Handler("PointerExitRightEdgeTrigger", &CoverFlowScroll::PointerExitRightEdgeTrigger);
}

void CoverFlowScroll::OnFrame() {
    if (buttonsArray.empty()) return;
    // Only the number of entries is compared, so exchanging one button for another does not lay
    // out the row again.
    if (buttonsLaidOut != buttonsArray.size()) LayOut();
    ShapeButtons();
    // Runs before the test below because it clears scrolling when there is no input, which lets
    // the row start to settle in the same frame.
    Scroll();
    if (!dragging && !scrolling) Snap();
}

// Puts each button at its place times the pitch: a width of 300.7 and a spacing of 20 give a pitch
// of 320 and the positions 0, 320 and 640. An empty entry still takes up its place.
void CoverFlowScroll::LayOut() {
    int pitch = 0;
    int place = 0;
    for (const Ref<Object>& button : buttonsArray) {
        if (button) {
            pitch = TruncateToInt(button->Rect().Size().x) + spacingBetweenButtons;
            button->Rect().SetPosition({static_cast<float>(place * pitch), 0});
        }
        ++place;
    }
    // Only the first layout moves the row. A start index of 2 with a pitch of 320 puts it at -640,
    // which cancels the third button's own 640; buttons added later leave the row where it is.
    if (buttonsLaidOut == 0) scrollPanel->Rect().SetPosition({static_cast<float>(-startButtonIndex * pitch), 0});
    buttonsLaidOut = buttonsArray.size();
}

void CoverFlowScroll::ShapeButtons() {
    std::optional<std::size_t> nearest;
    float least = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < buttonsArray.size(); ++index) {
        if (!buttonsArray.at(index)) continue;
        Rectangle& button = buttonsArray.at(index)->Rect();
        const float offset = center->Rect().WorldPosition().x - button.WorldPosition().x;
        const float distance = std::abs(offset);
        // With a change speed of 10 a button turns 1.5 degrees a pixel: 40 pixels give 60 degrees,
        // and the limit of 89 is reached just short of 60 pixels. The scale falls likewise, to 0.6
        // at 40 pixels.
        const float angle = std::min(maxAngle, degreesPerPixel * angleChangeSpeed * distance);
        if (maxAngle > 0) button.SetTurn(offset >= 0 ? -angle : angle);
        if (minScale != 1) button.SetScale(std::max(minScale, 1 - shrinkPerPixel * scaleChangeSpeed * distance));
        // On a tie the later button wins, as an equal distance also replaces the nearest.
        if (distance <= least) {
            least = distance;
            nearest = index;
        }
    }
    // While a choice made by GoToButton holds, the distances still shape the buttons but change
    // neither the index nor which button is in front.
    if (!targetNearestButton || !nearest) return;
    buttonsArray.at(*nearest)->BringToFront();
    minDistanceButtonIndex = static_cast<int>(*nearest);
}

void CoverFlowScroll::Scroll() {
    const float wheel = scrollWithMouse ? Controls().Axis("Mouse ScrollWheel") : 0;
    float step = edgeStep;
    // A gamepad takes the place of both the wheel and the edge zones: with its axis at rest the
    // step is 0, whatever edgeStep holds.
    if (HelpFunctions::JoystickPresent())
        step = horizontalSpeed * Controls().Axis("Horizontal") * DeltaTime();
    else if (wheel != 0)
        step = DeltaTime() * wheel * (horizontalSpeed * wheelFactor);

    if (step == 0) return EndScroll();
    // The row moves against the step, so a positive step brings later buttons to the centre.
    scrollPanel->Rect().Move({-step, 0});
    StartScroll();
}

// The row's goal is the negative of the button's position. A negative index turns into a huge one
// in the cast and fails the range check, so the row then stays where it is.
void CoverFlowScroll::Snap() {
    const auto index = static_cast<std::size_t>(minDistanceButtonIndex);
    if (index < buttonsArray.size() && buttonsArray.at(index))
        LerpToButton(-TruncateToInt(buttonsArray.at(index)->Rect().Position().x));
}

// At a speed of 5 and 60 frames a second each frame covers about a twelfth of the way left, so the
// steps keep shrinking; the last 5 units are jumped to make the row arrive.
void CoverFlowScroll::LerpToButton(int position) {
    const Vec2 now = scrollPanel->Rect().Position();
    const auto goal = static_cast<float>(position);
    const float x = std::abs(goal - now.x) <= snapDistance ? goal : Lerp(now.x, goal, SmoothDeltaTime() * lerpSpeed);
    scrollPanel->Rect().SetPosition({x, now.y});
}

// An index past the end is cut to the last button. Raising the buttons in order up to the chosen
// one leaves that one on top of its predecessors.
void CoverFlowScroll::GoToButton(int buttonIndex) {
    targetNearestButton = false;
    minDistanceButtonIndex = std::min(buttonIndex, static_cast<int>(buttonsArray.size()) - 1);
    for (int index = 0; index <= minDistanceButtonIndex; ++index)
        if (const Ref<Object>& button = buttonsArray.at(static_cast<std::size_t>(index))) button->BringToFront();
}

void CoverFlowScroll::StartDrag() {
    StartScroll();
    // StartScroll is called for the glide speed and the return to the nearest button; the drag
    // itself is held by dragging alone, which EndDrug clears.
    scrolling = false;
    dragging = true;
}

void CoverFlowScroll::StartScroll() {
    lerpSpeed = glideSpeed;
    scrolling = true;
    targetNearestButton = true;
}

void CoverFlowScroll::EnterEdge(float direction) {
    // A drag that crosses an edge zone starts no scrolling of its own.
    if (!dragging) edgeStep = direction * horizontalSpeed * DeltaTime();
}

void CoverFlowScroll::LeaveEdge() {
    edgeStep = 0;
    scrolling = false;
}

} // namespace fennow
