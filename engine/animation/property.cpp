/*
 * Gives animation one way to reach many kinds of component value as a plain float. Reading,
 * writing and testing for a property share the switch in Access, which hands the number to a
 * callback and reports whether the object has it. Where a setter is needed, the callback works on
 * a copy and the setter is called only if the number changed; colours of sprites and graphics and
 * the camera's fields are changed in place. Pictures are not numbers and go through PictureOf and
 * SetPictureOf instead.
 */
#include "engine/animation/property.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <cmath>

namespace Quorbel {
namespace {

/// The x, y or z of `value` for the first, second or third property from `first`.
float& PartOf(Vec3& value, Property property, Property first) {
    // Relies on the three enumerators standing next to each other in the order x, y, z: Angle has
    // to be two after TiltX to mean z.
    const int index = static_cast<int>(property) - static_cast<int>(first);
    return index == 0 ? value.x : index == 1 ? value.y : value.z;
}

// The pointer leads into the component itself, so use it at once and do not keep it. A
// SpriteRenderer goes before a Graphic.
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
/// The renderer's material at `index`, or null.
Ref<Material> MaterialAt(SceneObject& object, int index) {
    const auto renderer = object.Get<MeshRenderer>();
    return renderer && renderer->materials.HasIndex(index) ? renderer->materials[index] : Ref<Material>();
}

float& ChannelOf(Color& color, Property property) {
    // Anything but the first three means alpha.
    return property == Property::MaterialRed     ? color.r
           : property == Property::MaterialGreen ? color.g
           : property == Property::MaterialBlue  ? color.b
                                                 : color.a;
}

template <class Use>
bool Access(SceneObject& object, Property property, const PropertySlot& slot, Use use) {
    // Reports a change so that the cases below can leave out the setter when a property is only
    // read or tested for.
    const auto changes = [&](float& value) {
        const float before = value;
        use(value);
        return value != before;
    };
    const auto flag = [&](bool on, auto set) {
        // Written numbers from 0.5 up mean on: 0.7 turns the flag on, 0.3 off.
        if (float value = on ? 1 : 0; changes(value))
            set(value >= 0.5f);
        return true;
    };

    switch (property) {
    case Property::X:
    case Property::Y:
        // Only X and Y are anchored; Z of a UI object comes from LocalPosition, as for other
        // objects.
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
        // A stored 350 reads as -10, and a write of -10 then leaves the object untouched.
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
        // A group's alpha goes before the object's own colour. Opacity is handled like Alpha here;
        // its spread over the children is the work of AlphaHolders.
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
        // Both anchors move to the same x, so a rect stretched from 0 to 1 is no longer stretched
        // across once 0.5 is written; the y anchors stay.
        if (float anchor = rect->AnchorMin().x; changes(anchor))
            rect->SetAnchors({anchor, rect->AnchorMin().y}, {anchor, rect->AnchorMax().y});
        return true;
    }
    case Property::Order: {
        const auto drawable = object.Get<Drawable>();
        if (!drawable)
            return false;
        // Orders are whole numbers: 2.5 is stored as 3 and read back as 3.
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
        // The first collider answers for the whole object, and a change is passed on to all of
        // them.
        return !colliders.Empty() && flag(colliders.First()->IsEnabled(), [&](bool on) {
            for (const auto& collider : colliders)
                collider->SetEnabled(on);
        });
    }
    case Property::Active:
        // SetActive may run game code; writing the state that the object already has does not call
        // it.
        return flag(object.IsActiveSelf(), [&](bool on) { object.SetActive(on); });
    case Property::Picture:
        // `use` is not called, so ReadProperty gives its default of 1 for a picture.
        return FindPicture(object) != nullptr;
    case Property::BlendShape: {
        const auto renderer = object.Get<SkinnedMeshRenderer>();
        // The index may lie beyond the shapes of this mesh; the property then counts as absent.
        if (!renderer || slot.index < 0 || slot.index >= renderer->BlendShapeCount())
            return false;
        if (float weight = renderer->GetBlendShapeWeight(slot.index); changes(weight))
            renderer->SetBlendShapeWeight(slot.index, weight);
        return true;
    }
    case Property::MaterialNumber: {
        const Ref<Material> material = MaterialAt(object, slot.index);
        if (!material)
            return false;
        // OwnMaterials() is called only for a real change, so looking at a number leaves the
        // renderer's materials alone.
        if (float number = material->GetFloat(slot.name); changes(number))
            object.Get<MeshRenderer>()->OwnMaterials()[slot.index]->SetFloat(slot.name, number);
        return true;
    }
    case Property::MaterialRed:
    case Property::MaterialGreen:
    case Property::MaterialBlue:
    case Property::MaterialAlpha: {
        const Ref<Material> material = MaterialAt(object, slot.index);
        if (!material)
            return false;
        if (Color color = material->GetColor(slot.name); changes(ChannelOf(color, property)))
            object.Get<MeshRenderer>()->OwnMaterials()[slot.index]->SetColor(slot.name, color);
        return true;
    }
    case Property::FieldOfView:
    case Property::OrthographicSize: {
        const auto camera = object.Get<Camera>();
        if (camera)
            use(property == Property::FieldOfView ? camera->fieldOfView : camera->orthographicSize);
        return static_cast<bool>(camera);
    }
    }
    return false;
}

void CollectAlphaHolders(const Ref<SceneObject>& object, List<Ref<SceneObject>>& holders) {
    if (HasProperty(*object, Property::Alpha))
        holders.Add(object);
    // A group fades what is below it, so going further would fade the children twice. Without a
    // group the children are searched too, since the object's own colour does not reach them.
    if (!FadesAsGroup(*object))
        for (const Ref<SceneObject>& child : object->Children())
            CollectAlphaHolders(child, holders);
}

}

// The empty callback changes nothing, so no setter is called.
bool HasProperty(SceneObject& object, Property property, const PropertySlot& slot) {
    return Access(object, property, slot, [](float&) {});
}

float ReadProperty(SceneObject& object, Property property, const PropertySlot& slot) {
    // Stands if the object lacks the property.
    float result = 1;
    Access(object, property, slot, [&](float& value) { result = value; });
    return result;
}

// Does nothing if the object has no such property, or has this value already.
void WriteProperty(SceneObject& object, Property property, float value, const PropertySlot& slot) {
    Access(object, property, slot, [&](float& stored) { stored = value; });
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
    // An object without a colour reads as opaque white, in line with the 1 that ReadProperty
    // gives.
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

// Without a renderer or an image, the sprite is silently ignored.
void SetPictureOf(SceneObject& object, const Ref<Sprite>& sprite) {
    if (Ref<Sprite>* stored = FindPicture(object))
        *stored = sprite;
}

}
