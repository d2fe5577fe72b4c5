/*
 * Opens the game's window through SDL and turns SDL's events into `InputEvent`s. `Poll` drains the
 * queue: each event goes through `Translate`, which passes what it does not know to
 * `TranslateGamepad`, and those without a meaning for the game are dropped. Positions come out in
 * pixels counted from the bottom left, scaled by `size`, which `Poll` refreshes after the events.
 * Drawing is left to the `QuadRenderer`, which is built on the window and so comes after it.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include "engine/assets/Numbers.h"
#include "engine/platform/desktop/Hush.h"
#include "engine/platform/desktop/QuadRenderer.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Keyed by scancode, which stands for a place on the keyboard, so W, A, S and D keep their
// positions whatever the layout.
const std::map<int, Key> keyboardKeys{{SDL_SCANCODE_ESCAPE, Key::Escape},
                                      {SDL_SCANCODE_AC_BACK, Key::Escape},
                                      {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
                                      {SDL_SCANCODE_RETURN, Key::Return},
                                      {SDL_SCANCODE_KP_ENTER, Key::Return},
                                      {SDL_SCANCODE_SPACE, Key::Space},
                                      {SDL_SCANCODE_DELETE, Key::Delete},
                                      {SDL_SCANCODE_LEFT, Key::Left},
                                      {SDL_SCANCODE_RIGHT, Key::Right},
                                      {SDL_SCANCODE_UP, Key::Up},
                                      {SDL_SCANCODE_DOWN, Key::Down},
                                      {SDL_SCANCODE_W, Key::W},
                                      {SDL_SCANCODE_A, Key::A},
                                      {SDL_SCANCODE_S, Key::S},
                                      {SDL_SCANCODE_D, Key::D},
                                      {SDL_SCANCODE_BACKSPACE, Key::Backspace}};

// The directional pad gives the same keys as the arrows, so the game need not tell them apart.
const std::map<int, Key> gamepadKeys{
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},         {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},         {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadMenu},  {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down}};

std::optional<InputEvent> KeyEvent(const std::map<int, Key>& keys, int code, bool down) {
    const auto key = keys.find(code);
    if (key == keys.end()) return std::nullopt;
    return InputEvent{.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key->second};
}

std::optional<InputEvent> WindowEvent(int code) {
    switch (code) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::FocusLost};
    // The pointer has left the window; this has nothing to do with the left button.
    case SDL_WINDOWEVENT_LEAVE: return InputEvent{Kind::MouseLeft};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: return InputEvent{Kind::Exposed};
    default: return std::nullopt;
    }
}

bool AnyGamepadLeft() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) return true;
    return false;
}

void StartVideo(bool offscreen) {
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Keeps SDL from asking an X11 desktop to switch off its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        // This priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then does not turn SIGINT and SIGTERM into quit events, so Ctrl+C keeps its usual
        // effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (Hushed([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0)
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for is accepted, whether by the hint above or through the
    // environment, which `SDL_GetHint` reads too.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // No window exists yet whose deleter would do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the display: there is none");
    }
}

} // namespace

DesktopWindow::DesktopWindow(const WindowOptions& options) {
    StartVideo(options.offscreen);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A shared pointer runs its deleter for null too, so the video subsystem is released even when
    // the window cannot be made. That is why the deleter tests its argument.
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  RoundToInt(options.size.x), RoundToInt(options.size.y), flags),
                 [](SDL_Window* closing) {
                     if (closing) SDL_DestroyWindow(closing);
                     SDL_QuitSubSystem(SDL_INIT_VIDEO);
                 });
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    renderer = std::make_unique<QuadRenderer>(window.get());
    SDL_SetWindowMinimumSize(window.get(), 480, 320);
    size = renderer->OutputSize();
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::SetIcon(const Pixels& icon) {
    // The surface borrows the icon's pixels instead of copying them, so it is freed before this
    // call returns.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixels::Rgba*>(icon.Rows().data()), icon.Width(), icon.Height(),
                                           32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

float DesktopWindow::Dpi() const {
    constexpr float usual = 96;
    constexpr float leastCredible = 40;
    float horizontal = 0;
    float vertical = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &horizontal, &vertical);
    const float dpi = (horizontal + vertical) / 2;
    // Both values stay 0 when SDL cannot tell, and some displays report nonsense. An average of 0
    // or 25 therefore becomes 96, while 110 and 114 give 112.
    return dpi >= leastCredible ? dpi : usual;
}

bool DesktopWindow::IsFullScreen() const {
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains this bit, so the test covers the mode that
    // `SetFullScreen` uses.
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

Vec2 DesktopWindow::MonitorSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) != 0) return size;
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

void DesktopWindow::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::Resize(Vec2 newSize) {
    SDL_SetWindowSize(window.get(), RoundToInt(newSize.x), RoundToInt(newSize.y));
}

std::vector<InputEvent> DesktopWindow::Poll() {
    // The search for gamepads is slow, so the first frame does not wait for it. The game runs as well without any.
    if (++polls == 2) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    // Comes after the loop, so the positions above were scaled by the size found at the previous
    // poll.
    size = renderer->OutputSize();
    return events;
}

bool DesktopWindow::IsWatched() const {
    // Only a minimised window counts as unseen; one that is covered by others is still drawn.
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

void DesktopWindow::Present(const DrawList& picture) {
    renderer->Present(picture);
}

Pixels DesktopWindow::Render(const DrawList& picture, Vec2 pictureSize) {
    return renderer->Render(picture, pictureSize);
}

std::optional<InputEvent> DesktopWindow::Translate(const SDL_Event& event) {
    const auto finger = [&](Kind kind) {
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the result is never
        // negative.
        const int id = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
        // SDL gives fingers as fractions of the window from the top left. In 800 by 600 pixels,
        // (0.25, 0.25) becomes (200, 450).
        return InputEvent{kind, Vec2{event.tfinger.x, 1 - event.tfinger.y} * size, id};
    };
    switch (event.type) {
    case SDL_QUIT: return InputEvent{Kind::Quit};
    case SDL_WINDOWEVENT: return WindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                          ToPixels(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return finger(Kind::PointerDown);
    case SDL_FINGERMOTION: return finger(Kind::PointerMove);
    case SDL_FINGERUP: return finger(Kind::PointerUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // While a key is held, SDL repeats its key-down; the game hears of the first one only.
        if (event.key.repeat != 0) return std::nullopt;
        return KeyEvent(keyboardKeys, event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    // Typed text has events of its own, because the characters depend on the layout and not on the
    // key alone.
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return TranslateGamepad(event);
    }
}

std::optional<InputEvent> DesktopWindow::TranslateGamepad(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // A gamepad sends its buttons and axes only once it is opened. `which` is a device index
        // here, but an instance id when the gamepad is removed.
        if (!SDL_GameControllerOpen(event.cdevice.which)) return std::nullopt;
        return InputEvent{Kind::PadConnected};
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // A gamepad that is gone cannot report its stick as centred, so the last tilt is forgotten
        // here.
        stick = {};
        // While another gamepad remains, the game is told again that one is connected.
        return InputEvent{AnyGamepadLeft() ? Kind::PadConnected : Kind::PadDisconnected};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return KeyEvent(gamepadKeys, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION: {
        constexpr float deadZone = 0.2f;
        const float tilt = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = tilt;
        // SDL reports one axis at a time, so `stick` remembers the other. Its vertical axis grows
        // downwards, hence the minus.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -tilt;
        // The dead zone applies to the stick as a whole: 0.15 on both axes has a length of about
        // 0.21 and passes, while 0.15 on one axis gives zero.
        return InputEvent{Kind::Stick, stick.Length() > deadZone ? stick : Vec2{}};
    }
    default: return std::nullopt;
    }
}

Vec2 DesktopWindow::ToPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // Mouse positions come in window units, which may be coarser than pixels. A window 800 units
    // wide and 1600 pixels across has a density of 2; the `max` keeps a width of 0 from dividing.
    const float density = size.x / static_cast<float>(std::max(width, 1));
    // The half aims at the middle of the unit. At density 2 and a height of 1200 pixels, (10, 10)
    // becomes (21, 1179).
    return {(static_cast<float>(x) + 0.5f) * density, size.y - (static_cast<float>(y) + 0.5f) * density};
}

} // namespace engine
