#include "engine/animation/property.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <cmath>

namespace Quorbel {
namespace {

/// The x, y or z of `value` for the first, second or third property from `first`.
float& PartOf(Vec3& value, Property property, Property first) {
    const int index = static_cast<int>(property) - static_cast<int>(first);
    return index == 0 ? value.x : index == 1 ? value.y : value.z;
}

Color* FindColor(SceneObject& object) {
    if (const auto renderer = object.Get<SpriteRenderer>())
        return &renderer->color;
    const auto graphic = object.Get<Graphic>();
    return graphic ? &graphic->color : nullptr;
}

Ref<Sprite>* FindPicture(SceneObject& object) {
    if (const auto renderer = object.Get<SpriteRenderer>())
        return &renderer->sprite;
    const auto image = object.Get<Image>();
    return image ? &image->sprite : nullptr;
}

Ref<Component> FindLook(SceneObject& object) {
    if (const auto drawable = object.Get<Drawable>())
        return drawable;
    return object.Get<Graphic>();
}

/// Calls `use` with the property's number, and stores the number if `use` changes it. False if the object has none.
template <class Use>
bool Access(SceneObject& object, Property property, Use use) {
    const auto changes = [&](float& value) {
        const float before = value;
        use(value);
        return value != before;
    };
    const auto flag = [&](bool on, auto set) {
        if (float value = on ? 1 : 0; changes(value))
            set(value >= 0.5f);
        return true;
    };

    switch (property) {
    case Property::X:
    case Property::Y:
        if (const auto rect = object.Get<UiRect>()) {
            if (Vec2 place = rect->AnchoredPosition(); changes(property == Property::X ? place.x : place.y))
                rect->SetAnchoredPosition(place);
            return true;
        }
        [[fallthrough]];
    case Property::Z:
        if (Vec3 place = object.LocalPosition(); changes(PartOf(place, property, Property::X)))
            object.SetLocalPosition(place);
        return true;
    case Property::TiltX:
    case Property::TiltY:
    case Property::Angle: {
        // From -180 to 180, so that a value blends with the rest value the short way round.
        Vec3 angles = object.LocalEuler();
        float& angle = PartOf(angles, property, Property::TiltX);
        angle = std::remainder(angle, 360.0f);
        if (changes(angle))
            object.SetLocalEuler(angles);
        return true;
    }
    case Property::ScaleX:
    case Property::ScaleY:
    case Property::ScaleZ:
        if (Vec3 scale = object.LocalScale(); changes(PartOf(scale, property, Property::ScaleX)))
            object.SetLocalScale(scale);
        return true;
    case Property::Alpha:
    case Property::Opacity:
        if (const auto group = object.Get<CanvasGroup>()) {
            if (float alpha = group->Alpha(); changes(alpha))
                group->SetAlpha(alpha);
            return true;
        }
        [[fallthrough]];
    case Property::Red:
    case Property::Green:
    case Property::Blue: {
        Color* color = FindColor(object);
        if (color)
            use(property == Property::Red     ? color->r
                : property == Property::Green ? color->g
                : property == Property::Blue  ? color->b
                                              : color->a);
        return color != nullptr;
    }
    case Property::Width:
    case Property::Height: {
        const auto rect = object.Get<UiRect>();
        if (!rect)
            return false;
        if (Vec2 size = rect->SizeDelta(); changes(property == Property::Width ? size.x : size.y))
            rect->SetSizeDelta(size);
        return true;
    }
    case Property::Fill: {
        const auto image = object.Get<Image>();
        if (!image)
            return false;
        if (float amount = image->FillAmount(); changes(amount))
            image->SetFillAmount(amount);
        return true;
    }
    case Property::AnchorX: {
        const auto rect = object.Get<UiRect>();
        if (!rect)
            return false;
        if (float anchor = rect->AnchorMin().x; changes(anchor))
            rect->SetAnchors({anchor, rect->AnchorMin().y}, {anchor, rect->AnchorMax().y});
        return true;
    }
    case Property::Order: {
        const auto drawable = object.Get<Drawable>();
        if (!drawable)
            return false;
        if (auto order = static_cast<float>(drawable->sortingOrder); changes(order))
            drawable->sortingOrder = static_cast<int>(std::lround(order));
        return true;
    }
    case Property::Visible: {
        const auto look = FindLook(object);
        return look && flag(look->IsEnabled(), [&](bool on) { look->SetEnabled(on); });
    }
    case Property::Solid: {
        const auto colliders = object.GetAll<Collider>();
        return !colliders.Empty() && flag(colliders.First()->IsEnabled(), [&](bool on) {
            for (const auto& collider : colliders)
                collider->SetEnabled(on);
        });
    }
    case Property::Active:
        return flag(object.IsActiveSelf(), [&](bool on) { object.SetActive(on); });
    case Property::Picture:
        return FindPicture(object) != nullptr;
    }
    return false;
}

void CollectAlphaHolders(const Ref<SceneObject>& object, List<Ref<SceneObject>>& holders) {
    if (HasProperty(*object, Property::Alpha))
        holders.Add(object);
    if (!FadesAsGroup(*object))
        for (const Ref<SceneObject>& child : object->Children())
            CollectAlphaHolders(child, holders);
}

}

bool HasProperty(SceneObject& object, Property property) {
    return Access(object, property, [](float&) {});
}

float ReadProperty(SceneObject& object, Property property) {
    float result = 1;
    Access(object, property, [&](float& value) { result = value; });
    return result;
}

void WriteProperty(SceneObject& object, Property property, float value) {
    Access(object, property, [&](float& stored) { stored = value; });
}

bool FadesAsGroup(SceneObject& object) {
    return static_cast<bool>(object.Get<CanvasGroup>());
}

List<Ref<SceneObject>> AlphaHolders(const Ref<SceneObject>& root) {
    List<Ref<SceneObject>> holders;
    CollectAlphaHolders(root, holders);
    return holders;
}

Color ColorOf(SceneObject& object) {
    const Color* color = FindColor(object);
    return color ? *color : Color{1, 1, 1, 1};
}

void SetColorOf(SceneObject& object, Color color) {
    if (Color* stored = FindColor(object))
        *stored = color;
}

Ref<Sprite> PictureOf(SceneObject& object) {
    const Ref<Sprite>* sprite = FindPicture(object);
    return sprite ? *sprite : Ref<Sprite>();
}

void SetPictureOf(SceneObject& object, const Ref<Sprite>& sprite) {
    if (Ref<Sprite>* stored = FindPicture(object))
        *stored = sprite;
}

}
