#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct Painter;

/// Something drawn in its object's rectangle. An object has at most one.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    virtual void Draw(const Painter& painter) = 0;

    Color color;
    /// Whether the pointer can hit it. An invisible graphic can be hit all the same.
    bool takesHits = true;
    /// Multiplied into the colour by the widget that it belongs to, to show hover, press or disuse.
    Color stateTint;
};

/// Beside a graphic: draws behind it.
class GraphicEffect : public Component {
public:
    virtual void DrawBehind(Graphic& graphic, const Painter& painter) = 0;
};

/// For a component beside a graphic: may refuse a hit inside the rectangle.
class HitFilter {
public:
    virtual bool AcceptsHit(Vec2 screenPoint) = 0;

protected:
    ~HitFilter() = default;
};

} // namespace engine
