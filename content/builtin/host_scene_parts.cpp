/*
 * Gives the interface nodes of several scenes a common look. Most of these helpers take a node
 * that the caller has made, shape it and return it for further calls, while the back button is
 * made as a new child of its canvas.
 */
#include "content/builtin/host_scene_parts.h"

namespace Quorbel::Kit::HostScenes {

Node Area(const Node& node, Vec2 size, Vec2 at, Vec2 anchor) {
    return node.Size(size.x, size.y).Anchor(anchor).At(at);
}

Node Words(const Node& node, const std::string& text, float fontSize, Vec2 alignment, Ink edge) {
    const Ref<Text> words = node.Label(text, fontSize, Inks::NAVY, edge);
    words->minFontSize = fontSize / 2;
    words->alignment = alignment;
    return node;
}

Node Ornament(const Node& node, const Art& art, float size) {
    return node.Picture(art, size).Untouchable();
}

Node ProgressBar(const Node& node, float width) {
    constexpr float HEIGHT = 48, RIM = 12;
    const auto pill = [](Vec2 size, Ink ink, Finish finish) {
        return Art::Box(size.x, size.y, ink, size.y / 2, finish);
    };
    // A width of 1100 gives a track of 1124 by 72: a rim of 12 around a fill of 1100 by 48.
    const Vec2 size{width, HEIGHT}, outer = size + Vec2{2 * RIM, 2 * RIM};

    const Ref<Slider> slider = Area(node, size).Add<Slider>();
    // A slider that takes no input shows the locked tint; white leaves its colours as they are.
    slider->interactable = false;
    slider->lockedTint = Inks::WHITE;
    Ornament(node.Child("Track"), pill(outer, Inks::WHITE, Finish::Flat).With(pill(size, 0xd8e6f5, Finish::Flat)),
             outer.x);
    const Node fill = Ornament(node.Child("Fill"), pill(size, Inks::ORANGE, Finish::Glossy), width);
    fill.Get<Image>()->fillMethod = FillMethod::LeftToRight;
    slider->fill = fill;
    // The slider moves this empty node, so the star inside can sway without disturbing its place.
    const Node handle = Area(node.Child("Handle"), {});
    Ornament(handle.Child("Star"), Art::Star(Inks::YELLOW).With(Face(), {}, 0.42f).Outlined(), 120)
        .Idle(Sway(1.2f, 12));
    slider->handle = handle;
    return node;
}

Node BackButton(const Node& canvas) {
    return canvas.Child("BtnBack").IconButton(Icon::Home, 110).Anchor(Align::TOP_LEFT).At(72, -72);
}

}
