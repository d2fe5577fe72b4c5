/*
 * Turns an XML object and its children into a list of keypoints. The object's own attributes make
 * the first one, and each child adds another in file order. One Timeline passes through all the
 * children, because "time" names an end point while a keypoint stores a duration. Playback tells
 * the kinds apart by isFixed and deltaTime: a fixed one animates, an unfixed one with a duration
 * is a timed wait, and a later one with duration 0 is a wait point.
 */
#include "engine/assets/Strings.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/keypoints/ScriptValues.h"

namespace fennow {
namespace {

/// What a coordinate that is not given counts as.
constexpr float noCoordinate = -1;
/// The length of a timed wait that names a variable.
constexpr float variableWait = 30;

// Waits do not add to elapsed, so the end times of the file count animation time alone.
struct Timeline {
    float elapsed = 0;
    int timedKeypoints = 0;
};

Keypoint ReadLookAndSound(const XmlElement& element) {
    Keypoint keypoint;
    keypoint.scale = ScriptFloat(element, "scale").value_or(Keypoint::unchanged);
    keypoint.alpha = ScriptFloat(element, "alpha").value_or(Keypoint::unchanged);
    keypoint.rotate = ScriptFloat(element, "rotate").value_or(0);
    keypoint.isLoopSound = element.Has("soundloop");
    // "soundloop" wins when both sound attributes are given.
    keypoint.sound = ScriptText(element, keypoint.isLoopSound ? "soundloop" : "sound").value_or("");
    keypoint.soundVolume = ScriptFloat(element, "volume").value_or(1);
    return keypoint;
}

/// In the files y grows downwards.
Vec2 ReadPlace(const XmlElement& element, Vec2 origin) {
    const auto x = ScriptFloat(element, "x");
    const auto y = ScriptFloat(element, "y");
    return {x ? origin.x + *x : noCoordinate, y ? origin.y - *y : noCoordinate};
}

Keypoint ReadFirst(const XmlElement& object, Vec2 origin) {
    Keypoint keypoint = ReadLookAndSound(object);
    keypoint.isFixed = true;
    const Vec2 place = ReadPlace(object, origin);
    // Either attribute gives (0, 0), which playback takes as staying in place, even if x and y are
    // given as well.
    if (object.Has("alignobject") || object.Has("linkedMapName"))
        keypoint.pos = Vec2{};
    else if (object.Has("x") || object.Has("y"))
        keypoint.pos = place;
    return keypoint;
}

// "dt" is a duration and wins over "time". A "dt" of 2 followed by a "time" of 5 gives durations 2
// and 3. "wait,4" is a timed wait of 4 seconds, and a plain "wait", like a child with neither
// attribute, keeps duration 0.
void ReadTime(const XmlElement& element, Timeline& timeline, Keypoint& keypoint) {
    const auto time = element.Attribute("time");
    if (time) keypoint.order = ++timeline.timedKeypoints;
    const std::vector<std::string> parts = Split(time.value_or(""), ',');
    if (const auto duration = ScriptFloat(element, "dt")) {
        keypoint.isFixed = true;
        keypoint.deltaTime = *duration;
        timeline.elapsed += *duration;
    } else if (parts.size() > 1) {
        keypoint.deltaTime = Contains(parts[1], "#") ? variableWait : ScriptFloat(element, "time", parts[1]);
    } else if (time && !Contains(*time, "wait")) {
        const float end = ScriptFloat(element, "time", *time);
        keypoint.isFixed = true;
        keypoint.deltaTime = end - std::exchange(timeline.elapsed, end);
    }
}

void ReadMove(const XmlElement& element, Vec2 origin, Keypoint& keypoint) {
    const auto dx = ScriptFloat(element, "dx");
    const auto dy = ScriptFloat(element, "dy");
    // One relative coordinate makes the other relative too, unless that one is given outright. dx
    // = 10 alone moves by (10, 0); with y = 50 added, x still moves by 10 while y goes to origin.y
    // - 50.
    keypoint.isDeltaDistanceX = dx || (dy && !element.Has("x"));
    keypoint.isDeltaDistanceY = dy || (dx && !element.Has("y"));
    Vec2 place = ReadPlace(element, origin);
    if (keypoint.isDeltaDistanceX) place.x = dx.value_or(0);
    if (keypoint.isDeltaDistanceY) place.y = dy ? -*dy : 0;
    if (place != Vec2{noCoordinate, noCoordinate}) keypoint.pos = place;
}

} // namespace

std::vector<Keypoint> AnimatedItemController::CreateKeyPointList(const XmlElement& object) const {
    std::vector<Keypoint> keypoints{ReadFirst(object, startPosition)};
    Timeline timeline;
    for (const XmlElement& element : object.Children()) {
        Keypoint& keypoint = keypoints.emplace_back(ReadLookAndSound(element));
        // A child's turn changes sign here, while the first keypoint's angle keeps its own.
        // Subtracting from 0 leaves an absent turn at 0, where a plain minus would make it -0.
        keypoint.rotate = 0 - keypoint.rotate;
        keypoint.image = ReplaceAll(ScriptText(element, "image").value_or(""), ".png", "");
        ReadTime(element, timeline, keypoint);
        ReadMove(element, startPosition, keypoint);
    }
    return keypoints;
}

} // namespace fennow
