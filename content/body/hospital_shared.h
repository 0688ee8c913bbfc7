#pragma once

#include "content/kit/kit.h"
#include "games/body/hospital/turtle_tools.h"

// What the two doctor games' recipes share: the stamp, the skip button, the swab, the idle hint and the sounds that
// every tool plays.
namespace Quorbel::Kit::HospitalContent {

/// Sorting orders, back to front.
constexpr int SCENE_ORDER = 2, TOOL_ORDER = 20, HINT_ORDER = 30, STAMP_ORDER = 60;

/// The effects that the tools, germs and stamp play, under the names the games look up.
SoundList ToolEffects();

/// The stamp of the two turning points: a rubber stamp that presses a sad badge or a happy one. It waits hidden above
/// the screen.
Ref<Hospital::StampCtrl> AddStamp(const Node& root, const Art& sadBadge, const Art& happyBadge);

/// A round button at the top right that skips the intro.
Ref<Button> AddSkipButton(const Node& root);

/// The glow behind a tool and a finger that slides from where the tool rests to the first shown target.
Ref<Hospital::ToolGlowGuide> AddGlowGuide(const Node& tool, const Node& scene, Vec2 restsAt, float glowSize,
                                          const List<Ref<SceneObject>>& targets);

/// A cotton swab with cream on its tip, which is its "pillTrigger" contact, shown only while it is held. It rests
/// hidden at `at` in `scene`.
Ref<Hospital::TurtleSwabCtrl> AddSwab(const Node& scene, Vec2 at, Ink cream);

/// A friendly germ with a face, 1.5 high; its hit area "ani_germ_pos" moves with it.
Node GermLook(const Node& germ, Ink ink, float size);

/// A badge for the stamp: a round card with a picture on it.
Art Badge(const Art& picture, Ink rim);

}
