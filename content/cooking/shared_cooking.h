#pragma once

#include "content/kit/kit.h"
#include "games/cooking/shared/finger_hints.h"

namespace Quorbel::Kit::CookingKit {

/// The layers of the taco's and the sandwich's screens, back to front.
enum Layer { PAGES = 0, NEXT_PROMPT = 8, BUTTONS = 10, HINTS = 30 };

/// "Canvas_UI" with the green check button "Check", hidden: its "CheckBtn" calls the game's `DoNextStep`, and the first
/// child of that, a glow, shows with it.
Node CheckButton(const Node& root, const Ref<Quorbel::Object>& game);

/// "Canvas_Tuto_Next", whose first child points at the check button once it has waited a while; hidden.
Node NextPrompt(const Node& root);

/// "Canvas_Tuto": the finger that shows what to do, over everything and never in the way of a touch. Its positions
/// are canvas units from the middle of the screen.
Ref<Cooking::PastaTutorial> Finger(const Node& root);

}
