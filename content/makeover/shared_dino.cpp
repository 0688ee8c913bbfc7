/*
 * Draws the dinosaur's pictures and builds the nodes that makeovers have in common: the root with
 * its camera and backdrop, the progress bar, the draggable tools, the check button and the
 * pointing finger. A recipe makes the root first and hangs the rest beneath it. The button and the
 * finger also store their components in the stage engine, so the engine must exist before they are
 * built. Versions that take a theme turn it into a picture and pass it to the version that takes a
 * picture.
 */
#include "content/makeover/shared_dino.h"

#include "framework/props/camera_props.h"

namespace Quorbel::Kit::MakeoverContent {

using namespace Dev;

// Built from back to front: legs, feet, body, belly, head and last the arms, which lie over the
// chest. In the list of spots x and y are the place and z is the size of the dot.
Art TrexArt() {
    Sketch s(7, 10);
    const Ink edge = SKIN_DARK;
    s.Pen(edge, 0.12f);
    // Legs and feet.
    s.Box(-1.3f, -3.7f, 1.5f, 2.2f, SKIN, 0.6f).Box(1.3f, -3.7f, 1.5f, 2.2f, SKIN, 0.6f);
    s.Oval(-1.45f, -4.7f, 2.0f, 0.9f, SKIN).Oval(1.45f, -4.7f, 2.0f, 0.9f, SKIN);
    // Body and belly.
    s.Oval(0, -1.6f, 4.8f, 5.0f, SKIN);
    s.Pen(Inks::NONE, 0).Oval(0, -1.9f, 3.0f, 3.8f, BELLY);
    // Each fold is a curve whose control point lies 0.25 below its ends, so its middle sags by
    // half of that, 0.125.
    for (float y = -0.6f; y > -3.4f; y -= 0.7f)
        s.Line(Format("M-1.1 {}Q0 {} 1.1 {}", y, y - 0.25f, y), Ink(BELLY).Darker(0.12f), 0.07f);
    // The head, with a snout and two nostrils.
    s.Pen(edge, 0.12f).Box(0, 2.5f, 5.6f, 4.0f, SKIN, 1.8f);
    s.Pen(Inks::NONE, 0).Dot(-0.5f, 2.2f, 0.22f, edge).Dot(0.5f, 2.2f, 0.22f, edge);
    // Spots along the back of the head, and round cheeks.
    for (const Vec3 spot : {Vec3{-2.0f, 3.7f, 0.5f}, Vec3{2.1f, 3.8f, 0.42f}, Vec3{-2.3f, 2.6f, 0.32f},
                            Vec3{2.35f, 2.9f, 0.36f}, Vec3{-1.6f, -0.1f, 0.42f}, Vec3{1.8f, -0.5f, 0.36f}})
        s.Dot(spot.x, spot.y, spot.z, Ink(SKIN).Darker(0.1f));
    s.Oval(-1.7f, 1.35f, 0.9f, 0.5f, {0xff9fb0, 0.8f}).Oval(1.7f, 1.35f, 0.9f, 0.5f, {0xff9fb0, 0.8f});
    // The tiny arms, bent at the elbow, hands in front of the chest.
    s.Pen(edge, 0.1f).Box(-1.75f, -0.55f, 0.75f, 1.3f, SKIN, 0.35f).Box(1.75f, -0.55f, 0.75f, 1.3f, SKIN, 0.35f);
    s.Oval(-1.6f, -1.15f, 0.95f, 0.7f, SKIN).Oval(1.6f, -1.15f, 0.95f, 0.7f, SKIN);
    return s;
}

Art TailArt() {
    return Sketch(3, 2.4f)
        .Pen(SKIN_DARK, 0.12f)
        .Path("M-1.3 .6Q.2 .2 1.4-1Q1.1 .3-.9 1.1z", SKIN)
        .Pen(Inks::NONE, 0)
        .Dot(0.2f, 0.15f, 0.25f, Ink(SKIN).Darker(0.1f))
        .Done();
}

// The outline is centred on the origin, wide end up. For width 1 and length 2 the pointed form
// runs from (-0.5, 1) across to (0.5, 1) and curves in to its tip at (0, -1). The 0.1 added to the
// frame makes room for the edge.
Art ClawPart(float width, float length, float tipShare, Ink ink) {
    Sketch s(width + 0.1f, length + 0.1f);
    const float half = width / 2, top = length / 2;
    if (tipShare > 0)
        s.Pen(CLAW_EDGE, 0.05f)
            .Path(Format("M-{0} {1}L{0} {1}Q{2} {3} 0 -{1}Q-{2} {3} -{0} {1}z", half, top, half * 0.6f, -top * 0.2f),
                  ink);
    else
        s.Pen(CLAW_EDGE, 0.05f).Box(0, 0, width, length, ink, width * 0.45f);
    return s;
}

Ref<Sprite> BackdropSprite(Pack& pack, Theme theme, const std::string& name) {
    return BackdropSprite(pack, BackdropArt(theme), name);
}

// Scales the picture by its height, so that it fills the view from top to bottom whatever its own
// units are. A picture of 24 by 10 is scaled by 108 and becomes 2592 by 1080.
Ref<Sprite> BackdropSprite(Pack& pack, const Art& art, const std::string& name) {
    return pack.UiSprite(art.Scaled(VIEW / art.Size().y), 0, name);
}

Node MakeoverRoot(Pack& pack, Theme theme, float halfWidth) {
    return MakeoverRoot(pack, BackdropArt(theme), halfWidth);
}

// The default halfWidth of 720 is exactly what a 4:3 screen shows at this height, so with it the
// extra height begins on screens narrower than that.
Node MakeoverRoot(Pack& pack, const Art& backdrop, float halfWidth) {
    const Node root = pack.Controller().Touches();
    root.Named("GameManager");
    // A square screen sees more height rather than less of the sides.
    root.Child("MainCamera").MainCamera(VIEW / 2).With<CameraKeepsWidth>([halfWidth](CameraKeepsWidth& keep) {
        keep.halfHeight = VIEW / 2;
        keep.halfWidth = halfWidth;
    });
    root.Child("Background").CameraCanvas(-100).Backdrop(backdrop);
    return root;
}

Node Dinosaur(const Node& parent, const std::string& name, float size) {
    const Node dino = parent.Child(name);
    dino.Puppet(TrexArt(), size, 0.34f, {0, 0.27f});
    // The greeting and the happy clip pass into the idle by themselves; the curious and drill
    // clips name nothing to follow them.
    dino.Acts({{"brumbo_idle", Act::Idle},
               {"hi", Acting(Act::Wave, 1.6f).Then(Acting(Act::Idle))},
               {"brumbo_curious", Acting(Act::Surprise)},
               {"brumbo_happy", Acting(Act::Cheer).Then(Acting(Act::Idle))},
               {"brumbo_drill_01", Acting(Act::Laugh)},
               {"brumbo_drill_02", Acting(Act::Shiver, 1.2f)}});
    return dino;
}

// The bar is 760 wide, so the icons at 430 to either side stand 50 beyond its ends. "icon_first"
// and "icon_second" share one place, and the second starts hidden, so showing it should go with
// hiding the other.
Node Bar(const Node& canvas, const std::string& first, const std::string& second) {
    const Node bar = canvas.Child("Slider").Anchor(Align::TOP).At(0, -95).FillBar(760, 64, 0x57c7ff);
    bar.Child("icon").At(-430, 0).Picture(first, 110);
    bar.Child("icon_first").At(430, 0).Picture(first, 100);
    bar.Child("icon_second").At(430, 0).Picture(second, 100).Hidden();
    bar.Child("frame").Size(760, 64);
    bar.Child("half").At(0, 0).Sparkles(1.4f).Hidden();
    return bar;
}

// The picture is moved down by half its height, which puts the node's own origin at the grip on
// the upper edge. Glow and touch area are therefore centred at -size / 2: for a size of 280 that
// is 140 below the grip, with an area of 168 by 280.
Node Tool(const Node& parent, const std::string& name, Vec2 home, const Art& look, float size,
          const std::optional<Art>& held) {
    const Node tool = parent.Child(name).At(home).Picture(look.Moved({0, -look.Size().y / 2}), size).Order(TOOL_ORDER);
    if (held)
        tool.Child("held").Picture(held->Moved({0, -held->Size().y / 2}), size * 1.05f).Order(TOOL_ORDER).Hidden();
    tool.Child("glow")
        .At(0, -size / 2)
        .Picture(Art::Glow(Inks::YELLOW), size * 1.2f)
        .Order(TOOL_ORDER - 1)
        .Idle(Pulse(1, 1.12f));
    tool.Trigger({size * 0.6f, size}, {0, -size / 2}).TouchOnly().Touchable();
    const Ref<ToolObject> object = tool.Add<ToolObject>();
    // Without a held look m_changeObj keeps its default, as there is no "held" child to give it.
    if (held)
        object->m_changeObj = tool.Find("held");
    object->m_glow = tool.Find("glow");
    return tool;
}

// Built hidden, with its touch receiver already stored in NextButton, so the engine can hold on to
// the button before it is shown.
void CheckButton(const Node& root, Dev::MakeoverStageEngine& game, Vec2 at) {
    const Node button = root.Child("btn_check").At(at).Picture(RoundButton(Icon::Check), 190).Order(BUTTON_ORDER);
    button.StartState("btn_check", Pop(0.3f).Then(Pulse(1, 1.08f).Loop()))
        .State("btn_check_tap", Squash(0.25f))
        .State("btn_check_tap2", Squash(0.25f) + Spin(0.4f, 1));
    button.Trigger().Touchable().Hidden();
    game.NextButton = button.Get<TouchReciever>();
}

void TutorialFinger(const Node& root, Dev::MakeoverStageEngine& game) {
    const Node finger = root.Child("finger").Order(FINGER_ORDER);
    // The hand's fingertip lies where the game points, this far from the finger's own place.
    finger.Child("up").At(-150, 150).Picture(PointingHand(), 190).Hidden();
    // Smaller than the raised hand and tilted, so that swapping the two looks like a press.
    finger.Child("down").At(-150, 150).Picture(PointingHand(), 170).Turned(-12).Hidden();
    game.m_TTouch = finger.Add<TutorialTouch>();
}

}
