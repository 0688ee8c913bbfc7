/*
 * Draws Art into sprites and textures and shows them on nodes, as a UI image on a canvas or
 * through a sprite renderer in the world. Sprites go through one shared Gallery, at a pixel
 * density that for world sprites follows the view height. That height is read whenever a sprite is
 * made, so it has to be set before the first picture.
 */
#include "content/kit/art/gallery.h"
#include "content/kit/art/markup.h"
#include "content/kit/node.h"
#include "content/kit/pack.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "framework/props/camera_props.h"

#include <algorithm>

namespace Quorbel::Kit {
namespace {

constexpr float SCREEN_HEIGHT = 1080; // Pixels, and canvas units.

struct View {
    float height = 10;
};

// Widens the bounds until they are symmetric, so that the art's origin is the centre of its
// sprite. Bounds from (-1, -2) to (3, 1) become (-3, -2) to (3, 2). The high corner has to be
// worked out first, since the low one mirrors it.
Art Padded(const Art& art) {
    Art::Markup markup = art.Source();
    markup.high = {std::max(markup.high.x, -markup.low.x), std::max(markup.high.y, -markup.low.y)};
    markup.low = {-markup.high.x, -markup.high.y};
    return Art(std::move(markup));
}

}

void Pack::SetViewHeight(float units) {
    State<View>().height = units;
}

float Pack::ViewHeight() {
    return State<View>().height;
}

Ref<Sprite> Pack::Sprite(const Art& art, float size, const std::string& name) {
    // At the default view height of 10 this is 108 pixels to a unit. The height must not be 0.
    return State<Gallery>().Add(art.Sized(size), SCREEN_HEIGHT / ViewHeight(), name);
}

List<Ref<Sprite>> Pack::Sprites(const std::vector<Art>& arts, float size, const std::string& prefix, int first) {
    List<Ref<Quorbel::Sprite>> sprites;
    for (const Art& art : arts)
        sprites.Add(Sprite(art, size, prefix.empty() ? prefix : prefix + std::to_string(first++)));
    return sprites;
}

Ref<Sprite> Pack::UiSprite(const Art& art, float size, const std::string& name, float border) {
    constexpr float UNIT = Image::UNITS_PER_SPRITE_UNIT;
    // Size and border come in canvas units and are divided by UNIT, then drawn at UNIT pixels
    // each, so one canvas unit gets one pixel.
    return State<Gallery>().Add(Padded(art.Sized(size).Scaled(1 / UNIT)), UNIT, name, border / UNIT);
}

Ref<Texture> Pack::Texture(const Art& art, int width, int height, const std::string& name) {
    auto texture = DrawTexture(art.Cropped({}, art.Size().x, art.Size().y), width, height);
    texture->name = name;
    return texture;
}

bool Node::OnCanvas() const {
    return m_object->Get<UiRect>() || Canvas::Of(m_object);
}

Node Node::Picture(const Art& art, float size, const std::string& name) const {
    const std::string& spriteName = name.empty() ? m_object->name : name;
    return Picture(OnCanvas() ? GetPack().UiSprite(art, size, spriteName) : GetPack().Sprite(art, size, spriteName));
}

Node Node::Picture(const Ref<Sprite>& sprite) const {
    if (OnCanvas()) {
        m_object->GetOrAdd<UiRect>();
        auto image = m_object->GetOrAdd<Quorbel::Image>();
        image->sprite = sprite;
        // Has to follow the sprite, whose size it takes.
        image->SetNativeSize();
    } else {
        m_object->GetOrAdd<SpriteRenderer>()->sprite = sprite;
    }
    return *this;
}

Node Node::Backdrop(Theme theme) const {
    return Backdrop(BackdropArt(theme));
}

Node Node::Backdrop(const Art& art) const {
    Node backdrop = Child("Backdrop");
    if (!OnCanvas()) {
        // A screen wider than 24:10 sees the picture go on at both sides, in place of a strip of the camera's colour.
        return backdrop.Picture(art.Scaled(GetPack().ViewHeight() / art.Size().y))
            .Order(-1000, "Background")
            .With<BackdropBeyondSides>();
    }

    backdrop.Picture(art.Scaled(SCREEN_HEIGHT / art.Size().y));
    // Lets touches pass to what lies behind, instead of the backdrop catching them across the
    // screen.
    backdrop.Get<Quorbel::Image>()->raycastTarget = false;
    backdrop.Add<CoverFitter>();
    return backdrop;
}

Node Node::Tint(Ink ink) const {
    if (auto graphic = m_object->Get<Graphic>())
        graphic->color = ink;
    else
        m_object->GetOrAdd<SpriteRenderer>()->color = ink;
    return *this;
}

Node Node::Order(int order, const std::string& sortingLayer) const {
    auto place = [&](auto sorted) {
        sorted->sortingOrder = order;
        if (!sortingLayer.empty())
            sorted->sortingLayer = sortingLayer;
    };
    // An existing group wins over the node's own drawable. A node that draws nothing itself gets a
    // group, so that the order applies to its children.
    if (m_object->Get<SortingGroup>() || !m_object->Get<Drawable>())
        place(m_object->GetOrAdd<SortingGroup>());
    else
        place(Get<Drawable>());
    return *this;
}

}
