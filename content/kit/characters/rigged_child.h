#pragma once

#include "content/kit/art/ink.h"
#include "content/kit/characters/figure.h"
#include "content/kit/motion.h"
#include "engine/render/skinned_mesh.h"

#include <string>
#include <utility>

namespace Quorbel::Kit {

/// The one rigged child of the 3D games: a toddler about 1.05 units tall with its feet at its origin, facing -z, in
/// the flat tones of the pictures. Its bones are named as below, under the object "Armature"; its skin, face, hair and
/// worn parts are skinned meshes beside that, and each part made apart binds to these bones by name.
namespace ChildRig {
inline constexpr const char* ARMATURE = "Armature";
inline constexpr const char* BONES[] = {"hips",    "spine",  "chest",      "neck",    "head",   "shoulder_l",
                                        "elbow_l", "hand_l", "shoulder_r", "elbow_r", "hand_r", "thigh_l",
                                        "knee_l",  "foot_l", "thigh_r",    "knee_r",  "foot_r"};
/// Paths from the child's object, for clips: `Wobble().On(ChildRig::HEAD)`.
inline constexpr const char* HEAD = "Armature/hips/spine/chest/neck/head";
inline constexpr const char* CHEST = "Armature/hips/spine/chest";
inline constexpr const char* ARM_L = "Armature/hips/spine/chest/shoulder_l";
inline constexpr const char* ARM_R = "Armature/hips/spine/chest/shoulder_r";
/// The skinned meshes, named as the party screens look them up.
inline constexpr const char* BODY = "baby_body";
inline constexpr const char* FACE = "baby_face";       ///< 51 blend shapes: see `ChildFaceShapes`.
inline constexpr const char* GUM = "baby_gum";         ///< 1: "m_open_02", the upper teeth.
inline constexpr const char* TONGUE = "baby_tongue";   ///< 2: "m_open_01", "m_a_01".
inline constexpr const char* EYEBROW = "baby_eyebrow"; ///< 6: up, down and the inner ends up, right and left.
inline constexpr const char* HAIR1 = "baby_hair1";
inline constexpr const char* HAIR2 = "baby_hair2";
/// Where worn body parts go, and a point on the head for hats that a game places itself.
inline constexpr const char* PARTS = "Parts";
inline constexpr const char* HEAD_POINT = "Armature/hips/spine/chest/neck/head/HeadPoint";
}

/// The names of the face's blend shapes, by index. Among them "e_io_blink_00" is 21, "m_open_00" 24, "m_i_00" 27,
/// "m_opensad_00" 35, "m_frown_00" 37, "m_moveup_00" 45, "m_moveR_00" 47, "m_moveL_00" 48, "e_winkR_00" 49 and
/// "e_winkL_00" 50. "R" is the child's own right, on the left of the screen.
const List<std::string>& ChildFaceShapes();

struct ChildLooks {
    Ink skin = 0xffd9b8;
    Ink hair = 0x7a4b2e;
    bool bunches = false; ///< Two bunches of hair, as the girl of the pictures has, in place of a tuft on top.
};

/// What a part covers.
enum class Wear { Top, Bottom, Shoes, Hat, Set };

/// A part to dress the child in, made apart: a skinned mesh on the child's bone names. Make it with `Outfits`.
struct ChildPart {
    Wear wear = Wear::Top;
    std::string name;
    Ref<SkinnedMesh> mesh;
};

namespace Outfits {
ChildPart TShirt(Ink ink = 0x45b8a0);
ChildPart Jumper(Ink ink = 0xff9a45);
ChildPart Dress(Ink ink = 0xffa245);
ChildPart Shorts(Ink ink = 0x5a78c9);
ChildPart Trousers(Ink ink = 0x5a78c9);
ChildPart Skirt(Ink ink = 0xff8fb3);
ChildPart Trainers(Ink ink = 0xf2635c);
ChildPart Boots(Ink ink = 0xffcf45);
ChildPart Cap(Ink ink = 0x4f94f0);
ChildPart PartyHat(Ink ink = 0xc79af5);
ChildPart Beanie(Ink ink = 0xf2635c);
/// Whole sets, which cover top and bottom and come with a hood.
ChildPart BunnySuit(Ink ink = 0xfffaf5);
ChildPart DinoSuit(Ink ink = 0x86d65c);
}

/// Blend weights, 0 to 100, that give a mood of the 2D cast.
struct ChildFace {
    List<std::pair<int, float>> face, eyebrows;
};
ChildFace ChildFaceFor(Mood mood);
/// Eases the face and eyebrows to the mood and holds it: `child.State("sad", ChildFaceTo(0.3f, Mood::Sad))`.
Motion ChildFaceTo(float seconds, Mood mood);

/// Fills `root` with the child's armature and skinned meshes; the kit's `Node::RiggedChild` calls it.
void BuildChild(const Ref<SceneObject>& root, const ChildLooks& looks);
/// Puts the part on the child whose root this is, bound to its bones.
Ref<SkinnedMeshRenderer> DressChild(const Ref<SceneObject>& root, const ChildPart& part);
/// Fills `object` with the part and a skeleton of its own, as a template that a game puts on the child at run time.
void BuildChildPart(const Ref<SceneObject>& object, const ChildPart& part);
/// Sets the weights of the face and eyebrows under `root` now.
void SetChildFace(const Ref<SceneObject>& root, Mood mood);

}
