/*
 * Builds user interfaces by adding canvases, images, labels, buttons, bars and layouts to the
 * object behind a node. The methods return a node so that calls chain; most give back the same
 * one, but the Scroll methods return the inner content, where the items belong. Order matters in
 * places: Size comes before Label, which reads it to choose wrapping, and a canvas comes before
 * ByHeight, which adjusts its scaler. Pictures come from the node's pack, whose view height also
 * sets the scale of canvases that stand in the world.
 */
#include "content/kit/node.h"
#include "content/kit/pack.h"
#include "engine/ui/ui.h"

namespace Quorbel::Kit {
namespace {

constexpr Vec2 CANVAS_SIZE{1920, 1080};
constexpr float CORNER = 36;

// Shared by the three canvas kinds. GetOrAdd lets a second call on the same node change its canvas
// and scaler instead of adding more.
Ref<Canvas> MakeCanvas(const Node& node, CanvasMode mode, int order) {
    node.Size(CANVAS_SIZE.x, CANVAS_SIZE.y);
    node->GetOrAdd<CanvasScaler>()->referenceSize = CANVAS_SIZE;
    const Ref<Canvas> canvas = node->GetOrAdd<Canvas>();
    canvas->mode = mode;
    canvas->sortingOrder = order;
    return canvas;
}

template <class Kind>
Node InLine(const Node& node, float spacing) {
    UiRect::Of(node.Object());
    const Ref<Kind> layout = node.Add<Kind>();
    layout->spacing = spacing;
    layout->alignment = Align::CENTER;
    return node;
}

/// The content of a new scroll view on `node`, which has no layout yet.
Node ScrollContent(const Node& node, Vec2 size, bool vertical) {
    // The chain moves down a level at Child, so the size goes to the outer node while the stretch,
    // the clear touch image and the mask go to the viewport. The touch image lets a drag begin in
    // the gaps between items.
    const Node viewport = node.Size(size.x, size.y).Child("Viewport").Stretch().TouchArea().With<RectMask>();
    const Node content = viewport.Child("Content").Pivot(vertical ? Align::TOP : Align::LEFT);
    const Ref<UiRect> rect = content;
    // The content spans the viewport's top edge when it scrolls vertically and its left edge
    // otherwise. With a zero size delta it is exactly as wide, or as high, as the viewport, and
    // the fitter finds the other dimension from the items.
    rect->SetAnchors(vertical ? Align::TOP_LEFT : Align::BOTTOM_LEFT, vertical ? Align::TOP_RIGHT : Align::TOP_LEFT);
    rect->SetSizeDelta({});

    const Ref<ScrollView> view = node.Add<ScrollView>();
    view->viewport = viewport;
    view->content = rect;
    const Ref<ContentFitter> fitter = content.Add<ContentFitter>();
    // Scrolling and fitting must share one axis: fitting the other would undo the span set by the
    // anchors.
    view->vertical = fitter->fitHeight = vertical;
    view->horizontal = fitter->fitWidth = !vertical;
    return content;
}

// The content needs its layout already, so the callers run InColumn, InRow or InGrid first. The
// margin's x goes to both sides of one axis and its y to both sides of the other.
Node Padded(const Node& content, Vec2 margin) {
    content.Get<Layout>()->padding = {margin.x, margin.x, margin.y, margin.y};
    return content;
}

}

Node Node::OverlayCanvas(int order) const {
    MakeCanvas(*this, CanvasMode::Overlay, order);
    return *this;
}

Node Node::CameraCanvas(int order, float distance) const {
    MakeCanvas(*this, CanvasMode::Camera, order)->planeDistance = distance;
    // Makes 1080 canvas units as high as the camera's view: with a view of 10 units the scale is
    // 10 / 1080, about 0.0093. Set the pack's view height before this, since the scale is not
    // worked out again.
    m_object->SetLocalScale(GetPack().ViewHeight() / CANVAS_SIZE.y);
    return *this;
}

Node Node::WorldCanvas(float width, float height, int order) const {
    MakeCanvas(*this, CanvasMode::World, order);
    m_object->SetLocalScale(GetPack().ViewHeight() / CANVAS_SIZE.y);
    // Must follow MakeCanvas, which has just given the node the full 1920 by 1080.
    return Size(width, height);
}

// Without a width the height alone sets the scale. With one, say 1440, a square screen shows 1440
// by 1440 units instead of cutting the width to 1080. The node must have its scaler already.
Node Node::ByHeight(float width) const {
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    if (width <= 0) {
        scaler->scaling = CanvasScaling::Match;
        scaler->match = 1;
        return *this;
    }
    // Never less than the width nor the height: on any wider screen the height alone counts, as above.
    scaler->scaling = CanvasScaling::Expand;
    scaler->referenceSize = {width, CANVAS_SIZE.y};
    return *this;
}

Node Node::Size(float width, float height) const {
    UiRect::Of(m_object)->SetSize({width, height});
    return *this;
}

Node Node::Anchor(Vec2 place) const {
    UiRect::Of(m_object)->SetAnchor(place);
    return *this;
}

Node Node::Pivot(Vec2 place) const {
    UiRect::Of(m_object)->SetPivot(place);
    return *this;
}

Node Node::Stretch(Vec2 margin) const {
    UiRect::Of(m_object)->Stretch(margin);
    return *this;
}

Node Node::Wash(Ink ink) const {
    UiRect::Of(m_object);
    m_object->GetOrAdd<Image>()->color = ink;
    return *this;
}

Node Node::Panel(float width, float height, Ink ink) const {
    constexpr float SIDE = 4 * CORNER;
    const Ref<Image> image = Size(width, height)->GetOrAdd<Image>();
    // The same 144-unit box serves panels of every size. The border of 45 is a little more than
    // the corner's 36, so the corners stay whole and the 54 units between the borders stretch.
    image->sprite = GetPack().UiSprite(Art::Box(SIDE, SIDE, ink, CORNER, Finish::Matte), SIDE, "panel", CORNER * 1.25f);
    image->fit = SpriteFit::Sliced;
    return *this;
}

Node Node::Label(const std::string& text, float size, Ink ink, Ink edge) const {
    const Ref<UiRect> rect = UiRect::Of(m_object);
    // Checked before the text is added, so a refused label leaves no second graphic behind.
    if (m_object->Get<Graphic>())
        throw Error(Format("\"{}\" has a graphic already: put the label on a child", m_object->Path()));
    const Ref<Text> label = Add<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    // A node still at the default size has had no width chosen for it, so its text stays on one
    // line.
    label->wrap = rect->SizeDelta() != UiRect::DEFAULT_SIZE;
    label->color = ink;
    label->outlineColor = edge;
    // The outline grows with the letters: size 56 gives a width of 4. A clear edge gives none.
    label->outlineWidth = edge.alpha > 0 ? size / 14 : 0;
    label->raycastTarget = false;
    return *this;
}

Node Node::TouchArea() const {
    return Wash(Inks::NONE);
}

// Reaches the graphics present now, hidden ones included; children added later keep their own
// setting. FillBar therefore calls it last.
Node Node::Untouchable() const {
    for (const Ref<Graphic>& graphic : m_object->GetAllInChildren<Graphic>(Quorbel::Hidden::Include))
        graphic->raycastTarget = false;
    return *this;
}

Node Node::Opacity(float alpha) const {
    m_object->GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
    return *this;
}

Node Node::OnClick(Ref<Quorbel::Object> target, const std::string& method, Value argument) const {
    // A wrong method name throws here, before a button is added, and not at the first click.
    if (!target->CallContentMethod(method, nullptr))
        throw Error(Format("{} has no content method \"{}\"", Types::NameOf(*target), method));
    m_object->GetOrAdd<Button>()->onClick.Bind(target, method, std::move(argument));
    return *this;
}

Node Node::IconButton(Icon icon, float size) const {
    // OnClick also uses GetOrAdd, so it may come before or after this and binds to the same
    // button.
    m_object->GetOrAdd<Button>();
    return Size(size, size).Picture(RoundButton(icon), size);
}

Node Node::PictureButton(const Art& picture, float size, Ink ink) const {
    m_object->GetOrAdd<Button>();
    return Size(size, size).Picture(RoundButton(picture, ink), size);
}

// The rim is a seventh of the height: a bar of 420 by 70 has a rim of 10 and a fill of 400 by 50,
// with round ends of 35 and 25.
Node Node::FillBar(float width, float height, Ink ink, float value) const {
    const float rim = height / 7;
    const Vec2 inner{width - 2 * rim, height - 2 * rim};
    Size(width, height)
        .Picture(Art::Box(width, height, Inks::CREAM, height / 2, Finish::Matte), Math::Max(width, height));
    const Node fill = Child("Fill").Picture(Art::Box(inner.x, inner.y, ink, inner.y / 2), Math::Max(inner.x, inner.y));
    fill.Get<Image>()->fillMethod = FillMethod::LeftToRight;

    const Ref<Slider> slider = Add<Slider>();
    slider->interactable = false;
    // The slider is locked for good, and a white tint leaves its inks as they were drawn.
    slider->lockedTint = Color::WHITE;
    slider->fill = fill;
    slider->SetValueQuietly(value);
    return Untouchable();
}

Node Node::InRow(float spacing) const {
    return InLine<HorizontalLayout>(*this, spacing);
}

Node Node::InColumn(float spacing) const {
    return InLine<VerticalLayout>(*this, spacing);
}

Node Node::InGrid(int columns, Vec2 cellSize, Vec2 spacing) const {
    UiRect::Of(m_object);
    const Ref<GridLayout> grid = Add<GridLayout>();
    grid->constraint = GridConstraint::FixedColumns;
    grid->constraintCount = columns;
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid->alignment = Align::CENTER;
    return *this;
}

Node Node::ScrollColumn(float width, float height, float spacing) const {
    // The margin equals the spacing, so the gap before the first item and after the last matches
    // the gaps between them.
    return Padded(ScrollContent(*this, {width, height}, true).InColumn(spacing), {0, spacing});
}

Node Node::ScrollRow(float width, float height, float spacing) const {
    return Padded(ScrollContent(*this, {width, height}, false).InRow(spacing), {spacing, 0});
}

Node Node::ScrollGrid(float width, float height, int columns, Vec2 cellSize, Vec2 spacing) const {
    return Padded(ScrollContent(*this, {width, height}, true).InGrid(columns, cellSize, spacing), {0, spacing.y});
}

}
