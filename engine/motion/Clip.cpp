/*
 * Turns scene text into clips, tracks and their keyframes. Both Read overloads share one template,
 * which splits off an optional time and leaves the value to the Read of its own type.
 */
#include "engine/motion/Clip.h"

#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

template <class T>
void ReadKeyframe(const FieldValue& value, Keyframe<T>& field) {
    // "0.2: 1.2" gives time 0.2 and value 1.2. Without a colon the time stays unset, and Sample
    // then places the key by its index.
    const std::size_t colon = value.text.find(':');
    const bool timed = colon != std::string_view::npos;
    if (timed) field.time = ParseFloat(value.text.substr(0, colon));
    Read(value.WithText(Trim(timed ? value.text.substr(colon + 1) : value.text)), field.value);
}

} // namespace

void Read(const FieldValue& value, Keyframe<float>& field) {
    ReadKeyframe(value, field);
}

void Read(const FieldValue& value, Keyframe<Vec2>& field) {
    ReadKeyframe(value, field);
}

void Track::Describe(Schema<Track>& schema) {
    schema.Field("target", &Track::target);
    schema.Field("offset", &Track::offset);
    schema.Field("scale", &Track::scale);
    schema.Field("rotation", &Track::rotation);
    schema.Field("alpha", &Track::alpha);
    schema.Field("sprites", &Track::sprites);
    schema.Field("ease", &Track::ease);
}

void Clip::Describe(Schema<Clip>& schema) {
    // A clip takes a track's fields as well, since Animator plays it as the track of its own
    // object.
    schema.Inherit<Track>();
    schema.Field("name", &Clip::name);
    schema.Field("seconds", &Clip::seconds);
    schema.Field("end", &Clip::end);
    schema.Field("next", &Clip::next);
    schema.Field("track", &Clip::tracks);
}

} // namespace engine
