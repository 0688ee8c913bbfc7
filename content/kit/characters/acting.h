#pragma once

#include "content/kit/characters/figure.h"
#include "content/kit/motion.h"

namespace Quorbel::Kit {

/// What a character can do.
enum class Act {
    // These loop.
    Idle,
    Talk,
    Walk,
    Run,
    Swim,
    Dance,
    Celebrate,
    Wave,
    OpenMouth,
    Cry,
    Shiver,
    Sleep,
    // These play once, in about a second, and end in the rest pose.
    Cheer,
    Laugh,
    Nod,
    No,
    Sad,
    Surprise,
    Eat,
    Jump,
    Hit,
    Point,
    Appear,
    // This ends out of sight.
    Vanish,
    Count
};

/// The act as a motion for the node that has a `Character` or `Puppet`, to be used like any other:
///
///     bear.State("ani_good", Acting(Act::Cheer).AtEnd("OnCheered"));
Motion Acting(Act act);
/// Plays for that long and ends, also where the act would loop.
Motion Acting(Act act, float seconds);
bool Loops(Act act);
/// Only changes the face.
Motion Looking(Mood mood);

/// A game's name for an act, or for any motion.
struct Role {
    std::string name;
    Motion motion;

    Role(std::string name, Act act) : name(std::move(name)), motion(Acting(act)) {}
    Role(std::string name, Motion motion) : name(std::move(name)), motion(std::move(motion)) {}
};

/// Paths from a character's node to its parts, to move them or hang things on them. In there the figure is 10 high.
namespace Limb {
inline const std::string FIGURE = "rig/figure", HEAD = FIGURE + "/head", EYES = HEAD + "/eyes", MOUTH = HEAD + "/mouth",
                         LEFT_ARM = FIGURE + "/left arm", RIGHT_ARM = FIGURE + "/right arm",
                         LEFT_LEG = FIGURE + "/left leg", RIGHT_LEG = FIGURE + "/right leg", TAIL = FIGURE + "/tail";
/// The children of EYES and MOUTH, in the order of their enumerations; one of each shows.
inline constexpr const char* EYE_SHAPES[] = {"open", "laughing", "sad", "closed"};
inline constexpr const char* MOUTH_SHAPES[] = {"smile", "laugh", "round", "wide", "frown"};
}

}
