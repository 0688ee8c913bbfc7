/*
 * Builds the pieces that both doctor games put in their scenes: the stamp with its badges, the
 * skip button, the swab, the idle guide and the look of a germ, along with the shared table of
 * sound effects. Each Add function creates its nodes under a parent from the caller, wires up a
 * component and returns it for the caller to store or finish. Parts that should appear later are
 * made hidden.
 */
#include "content/body/hospital_shared.h"

namespace Quorbel::Kit::HospitalContent {
namespace {

using namespace Hospital;

constexpr Ink WOOD = 0xc98a52, STAMP_RED = 0xe8505b, OUTLINE = 0x5a4a5c;

Art StamperArt() {
    return Sketch(3, 3.4f)
        .Pen(OUTLINE, 0.07f)
        .Dot(0, 1.05f, 1.5f, WOOD)
        .Box(0, 0.05f, 0.7f, 1.3f, WOOD, 0.2f)
        .Box(0, -0.95f, 2.6f, 0.8f, WOOD.Darker(0.1f), 0.25f)
        .Box(0, -1.45f, 2.8f, 0.4f, STAMP_RED, 0.12f)
        .Pen(OUTLINE, 0)
        .Oval(-0.35f, 1.3f, 0.45f, 0.3f, WOOD.Lighter(0.5f))
        .Done();
}

// The bud at the top, centred at y 1.25, is the working end, and AddSwab puts the contact there.
// `cream` tints an oval on that bud; the monkey game passes white, which blends into the cotton
// and gives a dry swab.
Art SwabArt(Ink cream) {
    return Sketch(0.9f, 3.2f)
        .Pen(0x8fa0b8, 0.05f)
        .Box(0, -0.1f, 0.2f, 2.8f, 0xf7fbff, 0.1f)
        .Oval(0, 1.25f, 0.62f, 0.85f, Inks::WHITE)
        .Oval(0, -1.45f, 0.5f, 0.6f, Inks::WHITE)
        .Pen(Inks::NONE, 0)
        .Oval(0.02f, 1.42f, 0.5f, 0.42f, cream)
        .Oval(-0.08f, 1.5f, 0.16f, 0.12f, Inks::WHITE)
        .Done();
}

}

SoundList ToolEffects() {
    return {{"bo", Effect::Boing},
            {"down", Effect::Drop},
            {"glow", Effect::Sparkle},
            {"hold", Effect::Pick},
            {"nose", Effect::Whoosh},
            {"smear", Effect::Squish},
            {"ointment", Effect::Magic},
            {"particle", Effect::Chime},
            {"start", Effect::Pop},
            {"watering can", Sound(Effect::Spray).Lasting(0.8f)},
            {"turtle_giggle", Effect::Giggle},
            {"germ_die", Sound(Effect::Pop).Then(Effect::Squeak)}};
}

// Sizes are shares of the rim's circle. The white card covers 0.84 of it, which leaves a coloured
// ring of 0.08 on each side, and the picture at 0.64 stays clear of that ring.
Art Badge(const Art& picture, Ink rim) {
    return Art::Circle(rim, Finish::Flat)
        .With(Art::Circle(Inks::WHITE, Finish::Flat), {}, 0.84f)
        .With(picture, {0, 0}, 0.64f)
        .Outlined(Inks::WHITE, 0.03f)
        .Shadowed();
}

// Both badges are built into one stamp, and the state that plays decides which is shown. The
// StampCtrl goes on the root, outside the hidden group, and reaches the stamp through
// `stampAnimator`.
Ref<StampCtrl> AddStamp(const Node& root, const Art& sadBadge, const Art& happyBadge) {
    Pack& pack = root.GetPack();
    const Node stamp = root.Child("Stamp").At(0, StampCtrl::AWAY_Y).Order(STAMP_ORDER).Hidden();
    stamp.Child("print_sad").Picture(sadBadge, 5).Hidden();
    stamp.Child("print_win").Picture(happyBadge, 5).Hidden();
    const Node fx = stamp.Child("fx").At(0, -0.5f);
    // The thump of the stamp, which suits the sad stamp as well as the happy one.
    fx.Child("puff").At(0, -1.6f).Puff(Inks::WHITE, 1.8f);
    fx.Child("sparkles").Sparkles(2);
    fx.Hidden();
    stamp.Child("stamper").At(0, 3.2f).Picture(StamperArt(), 3.4f);

    // Down, press, up: the badge is left on the screen where the stamp came down.
    const auto press = [](const std::string& print) {
        // The stamper starts at y 3.2 and drops 2.6 to rest at 0.6 after 0.45 s, which is when the
        // squash begins. It lifts a little until 0.7 s and is above its start by 1.4 s. The badge
        // appears at 0.5 s, just after the landing, so it seems to be printed by it.
        const Motion stamper =
            Keys(Property::Y, {{0, 0}, {0.45f, -2.6f, Ease::InQuad}, {0.7f, -2.4f}, {1.4f, 0.6f}}).On("stamper") +
            Squash(0.4f, 0.18f).Delay(0.45f).On("stamper");
        const Motion badge = (Show(print) + Pop(0.45f).On(print)).Delay(0.5f).Then(Wobble(0.8f, 8).On(print));
        // Hold runs alongside the other motions, which are over by 1.75 s, and stretches the state
        // to 3.5 s so that the badge can be seen. The event at 0.45 s is the landing; if the
        // stamper's keys change, the event times must follow.
        return (stamper + badge + Hold(3.5f))
            .Event(0.45f, "PlayStampSound")
            .Event(0.6f, "PlayPrintSound")
            .Event(1.3f, "PlayPrint2Sound");
    };
    stamp.State(StampCtrl::SAD_STAMP, press("print_sad")).State(StampCtrl::WIN_STAMP, press("print_win"));
    // The three event names above are called as methods of this component, so it has to be on the
    // node that owns the states.
    stamp.With<StampAnimationEvent>([&](StampAnimationEvent& events) {
        events.stampClip = pack.Clip("stamp", Sound(Effect::Thud).With(Effect::Knock, 0));
        events.printClip = pack.Clip("print", Effect::Pop);
        events.print2Clip = pack.Clip("print2", Effect::Sparkle);
        events.fx_endingObj = fx;
    });
    const Ref<StampCtrl> control = root.Add<StampCtrl>();
    control->stampAnimator = stamp;
    return control;
}

Ref<Button> AddSkipButton(const Node& root) {
    const Node canvas = root.Child("SkipCanvas").OverlayCanvas(5);
    const Art arrows = Art::Blank(1.2f, 1)
                           .With(IconArt(Icon::Play, Inks::WHITE), {-0.22f, 0}, 0.7f)
                           .With(IconArt(Icon::Play, Inks::WHITE), {0.22f, 0}, 0.7f);
    return canvas.Child("skinBtn")
        .PictureButton(arrows, 150, Inks::ORANGE)
        .Anchor(Align::TOP_RIGHT)
        .At(-110, -110)
        .Idle(Pulse(1.4f, 1.06f));
}

// The glow is a child of the tool and travels with it, while the finger belongs to the scene and
// keeps its starting point when the tool is dragged. `restsAt` is not read from the tool, so the
// caller must pass the position the tool was given.
Ref<ToolGlowGuide> AddGlowGuide(const Node& tool, const Node& scene, Vec2 restsAt, float glowSize,
                                const List<Ref<SceneObject>>& targets) {
    const Node glow = tool.Child("glow")
                          .Picture(Art::Glow(Inks::YELLOW), glowSize)
                          .Order(TOOL_ORDER - 1)
                          .Idle(Pulse(0.8f, 1.12f))
                          .Hidden();
    // The finger's parent is small, so that the slide's end, a little below the target, is a fingertip below it.
    const Node hint = scene.Child("hint").At(restsAt).Scaled(0.25f);
    // Dividing by the parent's scale of 0.25 cancels it: a picture of size 6 is seen at 1.5. The
    // two numbers must change together.
    const Node finger =
        hint.Child("finger").Picture(PointingHand(), 1.5f / 0.25f).Order(HINT_ORDER).Idle(Pulse(0.6f, 1.1f)).Hidden();
    const Ref<ToolGlowGuide> guide = tool.Add<ToolGlowGuide>();
    guide->glowSprite = glow;
    guide->fingerObj = finger;
    guide->fingerGuideMode = ToolGlowGuide::FingerGuideMode::Drag;
    guide->fingerDragDuration = 1.1f;
    guide->fingerDragPauseDuration = 0.5f;
    guide->fingerDragEndTargets = targets;
    return guide;
}

// The caller still has to set `glowGuide`, since the targets differ from game to game. The bob is
// on "look" alone, so the swab's own position stays free for dragging.
Ref<TurtleSwabCtrl> AddSwab(const Node& scene, Vec2 at, Ink cream) {
    const Node swab = scene.Child("swab").At(at).Hidden();
    swab.Child("look").Picture(SwabArt(cream), 3.2f).Order(TOOL_ORDER);
    swab.StartState("ani_swab_idle", Bob(1.2f, 0.15f).On("look").Loop());
    swab.Trigger({1.2f, 3}).TouchOnly();
    const Node tip = swab.Child("pillTrigger").At(0, 1.3f).CircleTrigger(0.45f).Hidden();
    const Ref<TurtleSwabCtrl> control = swab.Add<TurtleSwabCtrl>();
    control->animator = swab;
    control->pillTrigger = tip;
    control->selfCollider2D = swab.Get<BoxCollider2D>();
    control->resetPos = true;
    return control;
}

// Motions on the germ itself move the face and the hit area together, while motions on "look"
// change only the face. Returns the germ it was given, so that the caller can go on adding states.
Node GermLook(const Node& germ, Ink ink, float size) {
    germ.Child("look").Puppet(Art("microbe").Repainted(ink), size, 0.45f).Order(SCENE_ORDER + 4);
    germ.Child("ani_germ_pos").CircleTrigger(size * 0.4f);
    return germ;
}

}
