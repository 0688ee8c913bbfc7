#pragma once

#include "content/kit/kit.h"
#include "games/makeover/shared/makeover_engine.h"

#include <optional>

namespace Quorbel::Kit::MakeoverContent {

/// The camera shows as many units as a canvas: the engines' places are in them.
constexpr float VIEW = 1080;
/// Kit sizes of effects are in the kit's usual units, a tenth of the screen's height.
constexpr float U = VIEW / 10;
constexpr float DINO_SIZE = 720;
constexpr Ink SKIN = 0x7fd36a, SKIN_DARK = 0x4f9a45, BELLY = 0xfff1c2, CLAW = 0xfffbef, CLAW_EDGE = 0xc9b79a;
constexpr int TOOL_ORDER = 60, FINGER_ORDER = 90, BUTTON_ORDER = 80;

/// A friendly T. rex from the front: a big round head, a cream belly and two tiny arms held at its chest.
Art TrexArt();
Art TailArt();
/// A claw's part, pointing down: with a `tipShare` it narrows to a point, else it is a rounded strip.
Art ClawPart(float width, float length, float tipShare, Ink ink = CLAW);

/// The root named "GameManager" that the tutorial finger looks for, with the camera and the backdrop
/// "Background/Backdrop". The camera shows at least `halfWidth` to each side, however narrow the screen.
Node MakeoverRoot(Pack& pack, Theme theme, float halfWidth = VIEW * 2 / 3);
Node MakeoverRoot(Pack& pack, const Art& backdrop, float halfWidth = VIEW * 2 / 3);
/// A whole screen's backdrop, for the engine's list of backgrounds.
Ref<Sprite> BackdropSprite(Pack& pack, Theme theme, const std::string& name);
Ref<Sprite> BackdropSprite(Pack& pack, const Art& art, const std::string& name);
/// The dinosaur as a character of its own, with the engine's clips.
Node Dinosaur(const Node& parent, const std::string& name, float size);
/// What the dinosaurs do at the end: a giggle, a roar and a fanfare.
inline const std::vector<Effect> DINOSAUR_ENDING = {Effect::Giggle, Effect::Roar, Effect::Fanfare};
/// The progress bar of a wash's stage on its `canvas`, which the stage's set-up looks for: it shows `first` at its
/// start and its end, and `second` at its end once it is half full.
Node Bar(const Node& canvas, const std::string& first, const std::string& second);
/// A tool on a wash's stage that the child drags, its look hanging from its grip at `home`, with a glow round it. A
/// `held` look, where there is one, shows while the tool is held.
Node Tool(const Node& parent, const std::string& name, Vec2 home, const Art& look, float size,
          const std::optional<Art>& held = {});
/// The check button with its clips, hidden until a stage is done.
void CheckButton(const Node& root, Dev::MakeoverStageEngine& game, Vec2 at);
/// The finger that shows what to do.
void TutorialFinger(const Node& root, Dev::MakeoverStageEngine& game);

}
