#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scenes.h"

#include <limits>

namespace Quorbel {

/// What a query found. Without a collider it is false.
struct Hit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct Hit3D {
    Ref<Collider3D> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 textureCoordinate; ///< On a mesh collider.
    int triangle = -1;      ///< On a mesh collider.

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// What the 2D and the 3D world share. In a layer mask, bit n stands for the objects of layer n.
class Physics {
public:
    static constexpr int ALL_LAYERS = ~0;
    static constexpr int DEFAULT_LAYERS = ~(1 << Layers::IGNORE_RAYCAST);
    static constexpr float ENDLESS = std::numeric_limits<float>::infinity();

    /// Whether colliders of the two layers make contacts and collide. All do until told otherwise.
    static bool LayersMeet(int layer, int otherLayer);
    static void SetLayersMeet(int layer, int otherLayer, bool meet);
};

/// Keeps two layers from meeting while it is enabled, so that a game's content can bring its own rules.
class LayersApart : public EngineComponent {
public:
    int firstLayer = 0;
    int secondLayer = 0;
    CONTENT_FIELDS(LayersApart, firstLayer, secondLayer)

protected:
    void OnEnable() override { Physics::SetLayersMeet(firstLayer, secondLayer, false); }
    void OnDisable() override { Physics::SetLayersMeet(firstLayer, secondLayer, true); }
};

/// Queries of the 2D colliders, triggers included. Results come nearest first, and among equals *foremost* first: the
/// lowest z, then the highest sorting layer and order (of the first drawable on or below the object, or its sorting
/// group), then the latest in the hierarchy.
class Physics2D : public Physics {
public:
    /// World units a second squared; 9.81 down at first.
    static Vec2& Gravity();

    /// The foremost collider at a world point; absent when there is none.
    static Ref<Collider2D> OverlapPoint(Vec2 point, int layers = DEFAULT_LAYERS);
    static List<Ref<Collider2D>> OverlapPointAll(Vec2 point, int layers = DEFAULT_LAYERS);
    static List<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, int layers = DEFAULT_LAYERS);
    static List<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, int layers = DEFAULT_LAYERS);

    /// A collider around the origin is hit at distance 0. With a zero direction only those are.
    static Hit2D Raycast(Vec2 origin, Vec2 direction = {}, float length = ENDLESS, int layers = DEFAULT_LAYERS);
    static List<Hit2D> RaycastAll(Vec2 origin, Vec2 direction = {}, float length = ENDLESS,
                                  int layers = DEFAULT_LAYERS);
};

/// Queries of the 3D colliders. Hits come nearest first, and among equals in the order the colliders were enabled, as
/// do the colliders that an overlap finds.
class Physics3D : public Physics {
public:
    enum class Triggers { Hit, Ignore };

    /// World units a second squared; 9.81 down at first.
    static Vec3& Gravity();

    /// A box, sphere or convex mesh around the ray's origin is not hit.
    static Hit3D Raycast(const Ray& ray, float length = ENDLESS, int layers = DEFAULT_LAYERS,
                         Triggers triggers = Triggers::Hit);
    static List<Hit3D> RaycastAll(const Ray& ray, float length = ENDLESS, int layers = DEFAULT_LAYERS,
                                  Triggers triggers = Triggers::Hit);

    // Sweeps of a ball or a box along a direction. What the shape overlaps where it starts is hit at distance 0, at
    // the start, facing back along the direction.
    static Hit3D SphereCast(const Ray& ray, float radius, float length = ENDLESS, int layers = DEFAULT_LAYERS,
                            Triggers triggers = Triggers::Hit);
    static List<Hit3D> SphereCastAll(const Ray& ray, float radius, float length = ENDLESS, int layers = DEFAULT_LAYERS,
                                     Triggers triggers = Triggers::Hit);
    static Hit3D BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation = {}, float length = ENDLESS,
                         int layers = DEFAULT_LAYERS, Triggers triggers = Triggers::Hit);
    static List<Hit3D> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation = {},
                                  float length = ENDLESS, int layers = DEFAULT_LAYERS,
                                  Triggers triggers = Triggers::Hit);

    /// The colliders within `radius` of the point.
    static List<Ref<Collider3D>> OverlapSphere(Vec3 center, float radius, int layers = DEFAULT_LAYERS,
                                               Triggers triggers = Triggers::Hit);
    static bool CheckSphere(Vec3 center, float radius, int layers = DEFAULT_LAYERS, Triggers triggers = Triggers::Hit) {
        return OverlapSphere(center, radius, layers, triggers).Count() > 0;
    }
};

}
