/*
 * Forwards each free function to a part of the one current engine, so components need no pointer
 * to it. Nothing is kept here: each call asks Engine::Current again, and a reference from one run
 * must not be carried into the next. Time comes from the world's clock and lookups from the
 * world's index.
 */
#include "engine/Services.h"

#include "engine/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

Resources& Assets() {
    return Engine::Current().resources;
}

TextStore& Texts() {
    return Engine::Current().texts;
}

Preferences& Prefs() {
    return *Outside().preferences;
}

Platform& Outside() {
    return Engine::Current().platform;
}

SceneLoader& Scenes() {
    return Engine::Current().scenes;
}

Input& Controls() {
    return Engine::Current().input;
}

PointerRouter& Pointers() {
    return Engine::Current().pointers;
}

Window& Screen() {
    return Engine::Current().window;
}

Random& Dice() {
    return Engine::Current().random;
}

Event<>& ScreenResized() {
    return Engine::Current().screenResized;
}

float DeltaTime() {
    return Engine::Current().world.Clock().delta;
}

float SmoothDeltaTime() {
    return Engine::Current().world.Clock().smoothDelta;
}

double Now() {
    return Engine::Current().world.Clock().now;
}

void SetFrameRate(int framesPerSecond) {
    // At least 1, since the rate is used as a divisor for the length of a frame.
    Engine::Current().frameRate = std::max(framesPerSecond, 1);
}

bool IsDevelopmentBuild() {
    return Engine::Current().options.development;
}

void RequestQuit(int exitCode) {
    // The first request wins: after a request with 3, a later one with 0 changes nothing.
    if (!Engine::Current().exitCode) Engine::Current().exitCode = exitCode;
}

Ref<Object> Find(std::string_view path) {
    return Engine::Current().world.Index().Find(path);
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
    return Engine::Current().world.Index().FindAllByTag(tag);
}

Ref<Object> Instantiate(const Template& source, const Ref<Object>& parent, std::string_view name) {
    // Checked here because the template is dereferenced below.
    if (!source) throw std::runtime_error("a missing template was used");
    Engine& running = Engine::Current();
    return SceneBuilder(running.world, running.types).Instantiate(*source, parent.Get(), name);
}

Ref<Object> AddRootObject(std::string name) {
    return Engine::Current().world.AddRoot(std::move(name));
}

} // namespace engine
