/*
 * Turns a trigger into a running clip. SetTrigger takes back the last clip and builds a Pose for
 * the clip itself and for each of its tracks; OnAnimate drives them by the share of the clip that
 * is over, and Finish handles the end. `current` and the poses point into `clips`, so that list
 * must not change meanwhile.
 */
#include "engine/motion/Animator.h"

#include "engine/Services.h"
#include "engine/motion/Pose.h"
#include "engine/scene/Schema.h"

namespace engine {

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("initial", &Animator::initial);
    schema.Field("speed", &Animator::speed);
    schema.Field("clip", &Animator::clips);
    schema.Field("onFinished", &Animator::onFinished);
    schema.Handler("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(const std::string& name) {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end()) return;
    // The name waits in `pending`, which the next OnEnable prefers to `initial`.
    if (!IsWorking()) {
        pending = name;
        return;
    }
    Stop();
    current = &*clip;
    poses.emplace_back(*clip, Owner());
    for (const Track& track : clip->tracks) poses.emplace_back(track, Owner());
    for (Pose& pose : poses) pose.Apply(0);
}

void Animator::Stop() {
    for (auto pose = poses.rbegin(); pose != poses.rend(); ++pose) pose->Undo();
    poses.clear();
    current = nullptr;
    time = 0;
    ended = false;
}

void Animator::OnEnable() {
    const std::string first = pending.empty() ? initial : std::exchange(pending, {});
    if (!current) SetTrigger(first);
}

void Animator::OnAnimate() {
    if (!IsPlaying()) return;
    time += current->seconds > 0 ? DeltaTime() * speed / current->seconds : 1;
    // Wrapping 1.1 to 0.1 keeps a looping clip short of Finish.
    if (current->end == Clip::End::Loop) time -= std::floor(time);
    for (Pose& pose : poses) pose.Apply(std::min(time, 1.f));
    if (time >= 1) Finish();
}

void Animator::Finish() {
    // Taken by reference now, because SetTrigger resets `current`. Listeners are told last, so a
    // trigger of theirs replaces the clip named by `next`.
    const Clip& clip = *current;
    ended = true;
    if (clip.end == Clip::End::Hide) Owner()->Hide();
    if (clip.end == Clip::End::Destroy) Owner()->Destroy();
    if (!clip.next.empty()) SetTrigger(clip.next);
    onFinished.Raise(clip.name);
}

} // namespace engine
