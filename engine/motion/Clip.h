#pragma once

#include "engine/assets/Texture.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace engine {

struct FieldValue;

/// A value at a share of a clip's time. A list of them is written "1, 1.2, 1", spread evenly, or "0: 1, 0.2: 1.2, 1:
/// 1".
template <class T>
struct Keyframe {
    std::optional<float> time;
    T value{};
};

/// The value at a share of the time; `usual` when there are no keyframes.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time, Ease ease, T usual) {
    if (keys.empty()) return usual;
    const auto timeOf = [&keys](std::size_t i) {
        return keys[i].time.value_or(static_cast<float>(i) / static_cast<float>(keys.size() - 1));
    };
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time >= timeOf(i)) continue;
        const float share = Clamp01((time - timeOf(i - 1)) / (timeOf(i) - timeOf(i - 1)));
        return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * Eased(ease, share);
    }
    return keys.back().value;
}

void Read(const FieldValue& value, Keyframe<float>& field);
void Read(const FieldValue& value, Keyframe<Vec2>& field);

/// What a clip does to one object. Offset, rotation and scale come on top of the object's own, so anchors and code that
/// moves the object are not disturbed.
struct Track {
    static void Describe(Schema<Track>& schema);

    /// The animator's own object when unset.
    Ref<Object> target;
    std::vector<Keyframe<Vec2>> offset;
    std::vector<Keyframe<Vec2>> scale;
    std::vector<Keyframe<float>> rotation;
    /// Of the object's Group or, without one, of its Graphic.
    std::vector<Keyframe<float>> alpha;
    /// Shown one after the other, for equal times.
    std::vector<SpritePtr> sprites;
    /// Between each two keyframes.
    Ease ease = Ease::InOut;
};

/// A piece of animation. It is itself the track of the animator's object, and holds the tracks of any others.
struct Clip : Track {
    enum class End { Hold, Loop, Hide, Destroy };

    static void Describe(Schema<Clip>& schema);

    /// Also the trigger that plays it.
    std::string name;
    float seconds = 1;
    End end = End::Hold;
    /// The clip that follows.
    std::string next;
    std::vector<Track> tracks;
};

constexpr std::array<std::string_view, 4> EnumNames(Clip::End) {
    return {"Hold", "Loop", "Hide", "Destroy"};
}

} // namespace engine
