#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

namespace Quorbel {

class SceneObject;
class Sprite;

/// What clips and tweens can change on an object. Packages store these by number.
enum class Property {
    X, ///< Local position; the anchored position of a UI rectangle.
    Y,
    Z,
    TiltX, ///< Local Euler angles in degrees. Keep `TiltX` within a quarter turn either way.
    TiltY,
    Angle, ///< About the view axis, anticlockwise.
    ScaleX,
    ScaleY,
    ScaleZ,
    Red, ///< Of the object's sprite or UI graphic.
    Green,
    Blue,
    Alpha,   ///< Of the object's canvas group if it has one, else of its sprite or UI graphic.
    Opacity, ///< In a clip, the `Alpha` of the object and of everything below it.
    Width,   ///< The size delta of a UI rectangle.
    Height,
    Fill,           ///< Of a UI image, 0 to 1.
    AnchorX,        ///< Both horizontal anchors of a UI rectangle, which keeps its anchored position.
    Order,          ///< The sorting order of a sprite.
    Visible,        ///< 1 or 0: whether the object's sprite or UI graphic is enabled.
    Solid,          ///< 1 or 0: whether the object's colliders are enabled.
    Active,         ///< 1 or 0: whether the object is shown.
    Picture,        ///< The sprite of a sprite renderer or UI image. It is no number: see `PictureOf`.
    BlendShape,     ///< The weight, 0 to 100, of a blend shape of the object's skinned mesh: the slot's `index`.
    MaterialNumber, ///< A number of the object's mesh renderer's material at the slot's `index`, named by its `name`.
    MaterialRed,    ///< Of the colour that the slot names, in the same way.
    MaterialGreen,
    MaterialBlue,
    MaterialAlpha,
    FieldOfView,      ///< Of the object's camera, in degrees.
    OrthographicSize, ///< Of the object's camera.
};

/// Which one, of properties that an object has several of.
struct PropertySlot {
    int index = 0;    ///< A blend shape, or a material in the renderer's list.
    std::string name; ///< A property of that material, such as "_Color".
    RECORD_FIELDS(PropertySlot, index, name)
    bool operator==(const PropertySlot&) const = default;
};

/// Whether the property jumps from value to value, with nothing in between.
constexpr bool IsStepped(Property property) {
    return property >= Property::Order && property <= Property::Picture;
}

/// Whether the object has the component that the property lives on.
bool HasProperty(SceneObject& object, Property property, const PropertySlot& slot = {});
/// An object that lacks the property reads 1 and ignores a write. A material is written on the renderer's own copy.
float ReadProperty(SceneObject& object, Property property, const PropertySlot& slot = {});
void WriteProperty(SceneObject& object, Property property, float value, const PropertySlot& slot = {});

/// Whether the object's `Alpha` also fades everything below it.
bool FadesAsGroup(SceneObject& object);
/// The objects, from `root` down, whose `Alpha` must change to fade all of it once.
List<Ref<SceneObject>> AlphaHolders(const Ref<SceneObject>& root);

/// These treat sprite renderers and UI images alike.
Color ColorOf(SceneObject& object);
void SetColorOf(SceneObject& object, Color color);
Ref<Sprite> PictureOf(SceneObject& object);
void SetPictureOf(SceneObject& object, const Ref<Sprite>& sprite);

}
