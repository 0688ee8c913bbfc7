#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/property.h"
#include "engine/core/ref.h"

#include <string>

namespace Quorbel {

/// How a track's value meets the rest value, which is what the property holds while nothing animates it.
enum class TrackMode { Set, Add, Multiply };

/// One property of one object over time. Times are seconds from the start of the clip.
struct ClipTrack {
    std::string path; ///< Child names from the animated object down, such as "body/tail"; empty for the object itself.
    Property property = Property::X;
    TrackMode mode = TrackMode::Set;
    Curve curve;
    List<Ref<Sprite>> sprites; ///< For `Property::Picture`, whose curve gives an index into these.
    float start = 0;           ///< The track has no effect before this time.
    float loopStart = 0;       ///< With `loopLength` above 0, that stretch repeats for ever, whatever the clip does.
    float loopLength = 0;
    PropertySlot slot; ///< Which blend shape or material property, for those.
    RECORD_FIELDS(ClipTrack, path, property, mode, curve, sprites, start, loopStart, loopLength, slot)
};

/// A moment in a clip. An animator calls the content method of that name on its object's components, and a skeleton
/// tells its listeners.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string text;  ///< The argument of a method that takes a text.
    float number = 0;  ///< The argument of a method that takes a number.
    bool flag = false; ///< The argument of a method that takes a flag.
    float period = 0;  ///< Above 0, the event repeats at this interval, whatever the clip does.
    RECORD_FIELDS(ClipEvent, time, name, text, number, flag, period)
};

/// A motion of an object and its descendants. Recipes make clips from the kit's `Motion`.
class AnimationClip : public Asset {
public:
    float length = 1;  ///< Seconds.
    bool loop = false; ///< For animators; a skeleton is told each time whether to loop.
    List<ClipTrack> tracks;
    List<ClipEvent> events;
    CONTENT_FIELDS(AnimationClip, length, loop, tracks, events)
};

}
