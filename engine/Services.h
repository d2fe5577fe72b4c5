#pragma once

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"

// How components reach the running engine. Main thread only.
namespace engine {

class PointerRouter;
class TextStore;

Resources& Assets();
TextStore& Texts();
Preferences& Prefs();
Platform& Outside();
SceneLoader& Scenes();
Input& Controls();
PointerRouter& Pointers();
Window& Screen();
Random& Dice();

/// Raised at the start of the first frame with another screen size.
Event<>& ScreenResized();

/// The time since the last frame in seconds, at most a third of one.
float DeltaTime();
float SmoothDeltaTime();
/// The sum of all frame times so far.
double Now();
void SetFrameRate(int framesPerSecond);
bool IsDevelopmentBuild();
/// Ends the run after this frame. With an exit code other than 0 nothing more is saved.
void RequestQuit(int exitCode = 0);

/// An active object by name, or by a path that may begin at any depth ("Panel/Button"; with "/" first, at a root).
Ref<Object> Find(std::string_view path);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

/// A component of the object that Find gives; empty when either is missing.
template <class T>
Ref<T> Find(std::string_view path) {
    const Ref<Object> object = Find(path);
    return object ? object->Get<T>() : nullptr;
}

/// A copy of a template, as the parent's last child with the template's own layout. Under an active parent its
/// components are created inside this call, after the copy has got its name. Throws for an empty template.
Ref<Object> Instantiate(const Template& source, const Ref<Object>& parent, std::string_view name = "");
Ref<Object> AddRootObject(std::string name);

} // namespace engine
