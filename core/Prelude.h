#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Group;
class Image;
class ScrollView;
class Text;
struct Blueprint;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;
using Template = std::shared_ptr<const Blueprint>;
} // namespace engine

// The game speaks of the engine's types without their prefix. Every game header starts from here.
namespace fennow {
using namespace engine;
} // namespace fennow
