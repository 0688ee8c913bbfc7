/*
 * Builds the parts that stand round a puzzle's scene: the tray at the right, the hint lamp and the
 * guiding hand. FullHeight places both the panel and the scroll view, so the two share one left
 * side. Both kinds of guide end in Guide, which plays the slide handed to it twice; they differ in
 * what the slide is measured from.
 */
#include "content/puzzle/shared_tray.h"

namespace Quorbel::Kit {
namespace {

/// `overhang` is how far it reaches past the screen's top and bottom, and `beyond` past the tray's right side.
Node FullHeight(const Node& node, float overhang, float beyond = 0) {
    // The left side stays 390 from the screen's right edge whatever `beyond` is, as the middle
    // moves by half of it. With 10 beyond, the middle is at -195 and the width 390, so the strip
    // ends just at the edge.
    const Ref<UiRect> rect = node;
    rect->SetAnchors(Align::BOTTOM_RIGHT, Align::TOP_RIGHT);
    rect->SetSizeDelta({TRAY_WIDTH + beyond, 2 * overhang});
    return node.At(TRAY_X - 960 + beyond / 2, 0);
}

constexpr float DRAG_SECONDS = 1.3f;

// The slide moves the guide and the hand rides on it. It is the hand that hides, under the name
// the motions look for, while the guide stays active to play its state.
Node Guide(const Node& guide, const Motion& slide, float delay) {
    guide.Child("Hand").Picture(PointingHand(), 170).Untouchable().Hidden();
    const Motion drag = Show("Hand").Then(slide).Then(Hold(0.3f)).Then(Hide("Hand"));
    return guide.StartState("show", Hold(delay).Then(drag).Then(Hold(0.5f)).Then(drag));
}

}

Node BesideTray(const Node& node, Vec2 place) {
    return node.Anchor(Align::RIGHT).At(place - Vec2(960, 0));
}

Node TrayPanel(const Node& node, const Art& tile) {
    FullHeight(node.Picture(tile), 50, tile.Size().x - TRAY_WIDTH).Untouchable();
    node.Get<Image>()->fit = SpriteFit::Tiled;
    return node;
}

Art WoodTile(Ink ink) {
    constexpr float WIDTH = TRAY_WIDTH + TRAY_BEYOND, HEIGHT = 360, LEFT = -WIDTH / 2, RIM = 26;
    constexpr float BOARD = (WIDTH - RIM) / 2;
    const Ink grain = ink.Darker(0.08f), seam = ink.Darker(0.2f);
    Sketch tile(WIDTH, HEIGHT);
    tile.Box(0, 0, WIDTH, HEIGHT, ink);
    for (int board = 0; board < 2; ++board) {
        const float x = LEFT + RIM + BOARD * float(board);
        // Each board's grain wanders a little, and its neighbour's is set off by half a tile.
        for (const float across : {0.22f, 0.5f, 0.78f}) {
            // The grain leaves the top and meets the bottom at the same x and the same slope, so
            // it runs on unbroken where the tile repeats.
            const float at = x + BOARD * across, bend = board ? -9.0f : 9.0f;
            tile.Line(Format("M{} {} C{} {} {} {} {} {}", at, HEIGHT / 2, at + bend, HEIGHT / 6, at - bend, -HEIGHT / 6,
                             at, -HEIGHT / 2),
                      grain, 3);
        }
        tile.Oval(x + BOARD * (board ? 0.36f : 0.64f), board ? -70.0f : 90.0f, 20, 44, grain)
            .Box(x + BOARD - 2, 0, 4, HEIGHT, seam);
    }
    return tile.Box(LEFT + RIM / 2, 0, RIM, HEIGHT, ink.Darker(0.25f))
        .Box(LEFT + RIM - 4, 0, 6, HEIGHT, ink.Lighter(0.3f));
}

Node TrayContent(const Node& node, float spacing) {
    const Node content = node.ScrollColumn(TRAY_WIDTH, 1080, spacing);
    FullHeight(node, 0);
    // Left on, the fitter would size the content by its children and override the height that the
    // game sets.
    content.Get<ContentFitter>()->SetEnabled(false);
    content.Get<Layout>()->alignment = Align::TOP;
    return content;
}

HintControl HintLamp(const Node& parent, Vec2 place, const Ref<Object>& game, const std::string& method) {
    constexpr float SIZE = 165;
    const Node glow = parent.Child("Glow").Picture(Art::Glow(Inks::YELLOW), 270).At(place).Untouchable();
    const Node lamp = parent.Child("Hint").Picture(RoundButton("light-bulb", Inks::BLUE), SIZE).At(place);
    const Ref<Toggle> toggle = lamp.Add<Toggle>();
    toggle->mark = lamp.Child("Lit").Picture(RoundButton("light-bulb", Inks::ORANGE), SIZE).Get<Image>();
    toggle->onValueChanged.Bind(game, method);
    return {lamp, glow.Idle(Pulse(1.6f).Loop())};
}

Node DragGuide(const Node& parent, Vec2 from, Vec2 to, float delay) {
    return Guide(parent.Child("Guide").At(from), Slide(DRAG_SECONDS, {}, to - from), delay);
}

Node TrayDragGuide(const Node& parent, Vec2 from, Vec2 to, float delay) {
    // The guide leaves the right edge for the middle as it slides, so that it goes from the one to the other on any
    // shape of screen.
    const Node guide = BesideTray(parent.Child("Guide"), from);
    const Vec2 start = guide.Get<UiRect>()->AnchoredPosition();
    // From 760 to -620 on a 16:9 screen, the hand starts 200 left of the right edge, the slide
    // adds -420 and the anchor's move to the middle another -960. Both must last equally long, or
    // the hand would bend off its way.
    const Motion slide = Slide(DRAG_SECONDS, {}, to - start) + Keys(Property::AnchorX, {{0, 1}, {DRAG_SECONDS, 0.5f}});
    return Guide(guide, slide, delay);
}

}
