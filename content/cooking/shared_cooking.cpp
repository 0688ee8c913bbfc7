/*
 * Builds the three overlay canvases of a step-by-step cooking screen: the check button, the arrow
 * that points at it and the finger that shows what to do. Each function adds its own named canvas
 * under the given root, on its own layer, and starts its pictures hidden, so nothing appears until
 * the game switches it on.
 */
#include "content/cooking/shared_cooking.h"

namespace Quorbel::Kit::CookingKit {
namespace {

constexpr float CHECK_SIZE = 220;
constexpr Vec2 CHECK_AT{-200, -200};
constexpr Ink GLOW = 0xfff3a0;

}

Node CheckButton(const Node& root, const Ref<Quorbel::Object>& game) {
    const Node canvas = root.Child("Canvas_UI").OverlayCanvas(BUTTONS);
    const Node check = canvas.Child("Check").Anchor(Align::TOP_RIGHT).At(CHECK_AT).Hidden();
    const Node face = check.Child("CheckBtn");
    // Made before the icon, the glow stays the face's first child, which is where the header
    // promises it.
    face.Child("glow").Picture(Art::Glow(GLOW), CHECK_SIZE * 1.7f).Untouchable().Hidden().Idle(Twinkle(1.2f, 0.5f));
    face.IconButton(Icon::Check, CHECK_SIZE).OnClick(game, "DoNextStep");
    return check;
}

Node NextPrompt(const Node& root) {
    const Node canvas = root.Child("Canvas_Tuto_Next").OverlayCanvas(NEXT_PROMPT);
    // Measured from CHECK_AT, so the arrow follows when the button moves: it lands at -430, -230
    // from the corner.
    const Node arrow = canvas.Child("next").Anchor(Align::TOP_RIGHT).At(CHECK_AT + Vec2(-230, -30)).Hidden();
    arrow.Picture(Art::Shape("arrow", Inks::YELLOW).Outlined(Inks::WHITE, 0.06f), 170).Untouchable();
    arrow.Idle(Drift(0.8f, 30));
    return canvas;
}

Ref<Cooking::PastaTutorial> Finger(const Node& root) {
    const Node canvas = root.Child("Canvas_Tuto").OverlayCanvas(HINTS);
    const Node finger = canvas.Child("finger").Scaled(0.65f);
    // The pictures put the fingertip on the finger's own place.
    const Node lifted = finger.Child("NoneTouch").Picture(PointingHand(), 300).Untouchable().Hidden();
    const Node pressing = finger.Child("Touch").Hidden();
    pressing.Child("ring").Picture(Art::Ring({0xffffff, 0.9f}, 0.14f), 120).Untouchable();
    pressing.Child("hand").Picture(PointingHand(), 280).Untouchable();
    const auto hint = finger.Add<Cooking::PastaTutorial>();
    hint->NoneTouch = lifted;
    hint->Touch = pressing;
    return hint;
}

}
