#include "engine/ui/Compositor.h"

#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Painter.h"

#include <tuple>

namespace engine {
namespace {

/// What an object takes over from the masks and groups above it.
struct Inherited {
    Bounds clip;
    float alpha = 1;
    bool takesHits = true;
};

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Peek<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void CollectCanvases(const std::vector<std::unique_ptr<Object>>& objects, std::vector<Canvas*>& canvases) {
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        Canvas* canvas = Enabled<Canvas>(*object);
        if (canvas && (!canvas->GetCamera() || canvas->GetCamera()->IsWorking())) canvases.push_back(canvas);
        CollectCanvases(object->OwnedChildren(), canvases);
    }
}

std::vector<Canvas*> CanvasesBackToFront(const World& world) {
    std::vector<Canvas*> canvases;
    CollectCanvases(world.Roots(), canvases);
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->GetCamera().Get();
        return std::tuple(camera == nullptr, camera ? camera->depth : 0, canvas->order);
    });
    return canvases;
}

/// Visits the graphics of one canvas from back to front.
template <class Visit>
void Walk(const Object& object, Inherited state, const Visit& visit) {
    if (const Group* group = Enabled<Group>(object)) {
        state.alpha = Clamp01(group->alpha) * (group->ignoreParents ? 1 : state.alpha);
        state.takesHits = group->takesHits && (group->ignoreParents || state.takesHits);
    }
    if (Graphic* graphic = Enabled<Graphic>(object)) visit(object, *graphic, state);
    if (Enabled<Mask>(object)) state.clip = state.clip.Intersection(object.Rect().WorldBounds());
    for (const auto& child : object.OwnedChildren())
        if (child->IsActive() && !child->Peek<Canvas>()) Walk(*child, state, visit);
}

void Paint(const Object& object, Graphic& graphic, const Painter& painter) {
    if (object.Peek<GraphicEffect>()) {
        for (const auto& component : object.Components())
            if (auto* effect = dynamic_cast<GraphicEffect*>(component.get()); effect && effect->IsEnabled())
                effect->DrawBehind(graphic, painter);
    }
    graphic.Draw(painter);
}

bool PassesFilter(Graphic& graphic, Vec2 point) {
    HitFilter* filter = graphic.Owner()->Peek<HitFilter>();
    if (!filter || !dynamic_cast<Component&>(*filter).IsEnabled()) return true;
    bool accepted = false;
    Guarded(graphic, [&] { accepted = filter->AcceptsHit(point); });
    return accepted;
}

} // namespace

void Compose(const World& world, DrawList& picture, const Camera* only) {
    const auto paint = [&picture](const Object& object, Graphic& graphic, const Inherited& state) {
        if (state.alpha <= 0) return;
        const Color tint = graphic.stateTint.WithAlpha(graphic.stateTint.a * state.alpha);
        Guarded(graphic, [&] { Paint(object, graphic, {picture, object.Rect().WorldMatrix(), state.clip, tint}); });
    };
    for (const Canvas* canvas : CanvasesBackToFront(world))
        if (!only || canvas->GetCamera() == only) Walk(*canvas->Owner(), {canvas->Viewport()}, paint);
}

Ref<Object> HitTest(const World& world, Vec2 point) {
    std::vector<Graphic*> beneath;
    const auto test = [&](const Object& object, Graphic& graphic, const Inherited& state) {
        if (graphic.takesHits && state.takesHits && state.clip.Contains(point) &&
            object.Rect().ContainsWorldPoint(point))
            beneath.push_back(&graphic);
    };
    for (const Canvas* canvas : CanvasesBackToFront(world)) Walk(*canvas->Owner(), {canvas->Viewport()}, test);
    for (auto graphic = beneath.rbegin(); graphic != beneath.rend(); ++graphic)
        if (PassesFilter(**graphic, point)) return (*graphic)->Owner();
    return {};
}

} // namespace engine
