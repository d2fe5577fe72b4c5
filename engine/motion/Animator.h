#pragma once

#include "engine/motion/Clip.h"
#include "engine/scene/Event.h"

namespace engine {

class Pose;

/// Plays the clips that the scene describes, one at a time. What a clip has changed is put back when another begins,
/// and when the animator is hidden or disabled.
///
///     <Animator initial="Appear">
///       <clip name="Appear" seconds="0.3" scale="0.3, 1" alpha="0, 1" next="Point"/>
///       <clip name="Point" end="Loop"><track target="Hand" offset="0 0, 0 30, 0 0"/></clip>
///     </Animator>
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Plays the clip of that name from its start, or as soon as the animator is at work. Other names are ignored.
    void SetTrigger(const std::string& name);
    void Stop();
    /// Empty when there is none; a clip that holds its last pose still counts.
    std::string CurrentClip() const { return current ? current->name : ""; }
    bool IsPlaying() const { return current && !ended; }

    /// Plays whenever the animator comes to work.
    std::string initial;
    float speed = 1;
    /// With the name of a clip that has reached its end.
    Event<std::string> onFinished;

private:
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override { Stop(); }
    void Finish();

    std::vector<Clip> clips;
    const Clip* current = nullptr;
    std::vector<Pose> poses;
    std::string pending;
    float time = 0;
    bool ended = false;
};

} // namespace engine
