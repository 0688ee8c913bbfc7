#include "engine/physics/box2d/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Quorbel {
namespace {

constexpr int VELOCITY_PASSES = 8;
constexpr int POSITION_PASSES = 3;
/// A description goes through the scene's transforms, which round it: smaller differences are no change.
constexpr float ROUNDING = 5e-4f;
constexpr float MIN_AREA = 1e-5f;
constexpr float MIN_MASS = 1e-4f;
constexpr float MAX_MAGNITUDE = 1e6f;

b2Vec2 In(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 Out(b2Vec2 vector) {
    return {vector.x, vector.y};
}

bool Same(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < ROUNDING && std::abs(a.y - b.y) < ROUNDING;
}

bool SameShape(const Simulation::Shape& a, const Simulation::Shape& b) {
    return a.id == b.id && a.friction == b.friction && a.bounciness == b.bounciness && a.layerBit == b.layerBit &&
           a.meetsLayers == b.meetsLayers && std::abs(a.outline.radius - b.outline.radius) < ROUNDING &&
           std::ranges::equal(a.outline.points, b.outline.points, Same);
}

const Simulation::Shape& ShapeOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Simulation::Shape*>(fixture->GetUserData().pointer);
}

/// Filled in by hand: the library's own setter aborts on a sliver, which here is just left out.
std::optional<b2PolygonShape> PolygonOf(const std::vector<Vec2>& corners) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 side = In(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = In(corners[i]);
        polygon.m_normals[i] = b2Cross(side, 1.0f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += In(corners[i] / static_cast<float>(corners.size()));
        area += b2Cross(In(corners[i] - corners[0]), side) / 2;
    }
    return area > MIN_AREA ? std::optional(polygon) : std::nullopt;
}

void Attach(b2Body& body, const Simulation::Shape& shape) {
    const auto add = [&](const b2Shape& piece) {
        b2FixtureDef fixture;
        fixture.shape = &piece;
        fixture.friction = std::max(0.0f, shape.friction);
        fixture.restitution = shape.bounciness;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
        body.CreateFixture(&fixture);
    };
    const Outline& outline = shape.outline;
    if (outline.filled) {
        for (const auto& corners : outline.ConvexPieces(b2_maxPolygonVertices))
            if (const auto polygon = PolygonOf(corners))
                add(*polygon);
    } else if (outline.points.size() == 1) {
        b2CircleShape circle;
        circle.m_p = In(outline.points[0]);
        circle.m_radius = std::max(outline.radius, b2_linearSlop);
        add(circle);
    } else {
        for (size_t i = 1; i < outline.points.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(In(outline.points[i - 1]), In(outline.points[i]));
            edge.m_radius += outline.radius;
            if (!Same(outline.points[i - 1], outline.points[i]))
                add(edge);
        }
    }
}

/// Summed by hand: the library's own sum aborts when rounding leaves a small shape far from its origin no inertia.
void SetMass(b2Body& body, float mass) {
    b2MassData whole{0, {0, 0}, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        whole = {whole.mass + piece.mass, whole.center + piece.mass * piece.center, whole.I + piece.I};
    }

    b2MassData data{std::max(mass, MIN_MASS), {0, 0}, 0};
    if (whole.mass > 0) {
        data.center = 1 / whole.mass * whole.center;
        data.I = data.mass * std::max(whole.I / whole.mass, data.center.LengthSquared() * 1.0001f);
    }
    body.SetMassData(&data);
}

struct Size {
    float half = 0;  ///< Half the thickness of its thinnest shape.
    float reach = 0; ///< From its centre of mass to the farthest point of its shapes.
};

Size SizeOf(const b2Body& body) {
    Size size{std::numeric_limits<float>::max(), 0};
    const b2Vec2 centre = body.GetLocalCenter();
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        std::vector<b2Vec2> corners;
        float half = 0;
        if (shape.GetType() == b2Shape::e_circle) {
            corners = {static_cast<const b2CircleShape&>(shape).m_p};
        } else if (shape.GetType() == b2Shape::e_edge) {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            corners = {edge.m_vertex1, edge.m_vertex2};
        } else if (shape.GetType() == b2Shape::e_polygon) {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            corners.assign(polygon.m_vertices, polygon.m_vertices + polygon.m_count);
            half = std::numeric_limits<float>::max();
            for (int i = 0; i < polygon.m_count; ++i) {
                float width = 0;
                for (const b2Vec2 corner : corners)
                    width = std::max(width, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - corner));
                half = std::min(half, width / 2);
            }
        }
        size.half = std::min(size.half, half + shape.m_radius);
        for (const b2Vec2 corner : corners)
            size.reach = std::max(size.reach, (corner - centre).Length() + shape.m_radius);
    }
    return size;
}

/// How far any point of the body may go in the step.
float Travel(const b2Body& body, float reach, b2Vec2 gravity, float seconds) {
    // A gravity scale below zero pulls it the other way, as fast.
    const float falling = std::abs(body.GetGravityScale()) * gravity.Length() * seconds;
    return ((body.GetLinearVelocity().Length() + falling) + std::abs(body.GetAngularVelocity()) * reach) * seconds;
}

/// The library aborts on numbers that overflow in its sums, so a body with such a one takes no part.
bool IsWithinReason(const Simulation::Body& body) {
    const auto within = [](auto... numbers) { return ((std::abs(numbers) <= MAX_MAGNITUDE) && ...); };
    const auto& [position, angle, velocity, spin] = body.motion;
    const Simulation::Traits& traits = body.traits;
    return within(position.x, position.y, angle, velocity.x, velocity.y, spin) &&
           within(traits.mass, traits.gravityScale, traits.linearDrag, traits.angularDrag) &&
           std::ranges::all_of(body.shapes, [&](const Simulation::Shape& shape) {
               return within(shape.friction, shape.bounciness, shape.outline.radius) &&
                      std::ranges::all_of(shape.outline.points, [&](Vec2 point) { return within(point.x, point.y); });
           });
}

}

struct Simulation::World : b2ContactFilter {
    struct Kept {
        b2Body* body = nullptr;
        Body known; ///< The fixtures point at its shapes.
        bool listed = false;
        Size size;
    };

    b2World world{{0, 0}};
    std::map<uint64_t, Kept> kept;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return ShapeOf(a).layerBit & ShapeOf(b).meetsLayers; }

    void Rebuild(Kept& entry, const Body& wanted) {
        if (entry.body)
            world.DestroyBody(entry.body);
        entry.known = wanted;
        b2BodyDef definition;
        // Dynamic bodies are always swept against the others; `continuous` adds sweeps against dynamic ones, in the
        // steps that need them (`SweepFast`).
        definition.type = wanted.traits.dynamic ? b2_dynamicBody : b2_kinematicBody;
        definition.position = In(wanted.motion.position);
        definition.angle = wanted.motion.angle;
        definition.gravityScale = wanted.traits.gravityScale;
        definition.linearDamping = std::max(0.0f, wanted.traits.linearDrag);
        definition.angularDamping = std::max(0.0f, wanted.traits.angularDrag);
        definition.fixedRotation = wanted.traits.freezeRotation;
        entry.body = world.CreateBody(&definition);
        for (const Shape& shape : entry.known.shapes)
            Attach(*entry.body, shape);
        if (wanted.traits.dynamic) {
            SetMass(*entry.body, wanted.traits.mass);
            entry.size = SizeOf(*entry.body);
        }
    }

    /// True when the description differs from what the last step left.
    bool Take(const Body& wanted) {
        Kept& entry = kept[wanted.id];
        entry.listed = true;
        const bool rebuilt = !entry.body || entry.known.traits != wanted.traits ||
                             !std::ranges::equal(entry.known.shapes, wanted.shapes, SameShape);
        if (rebuilt)
            Rebuild(entry, wanted);
        b2Body& body = *entry.body;
        const Motion& motion = wanted.motion;
        const bool moved = !Same(Out(body.GetPosition()), motion.position) ||
                           std::abs(std::remainder(body.GetAngle() - motion.angle, 2 * b2_pi)) > ROUNDING;
        if (moved)
            body.SetTransform(In(motion.position), motion.angle);
        const bool pushed = body.GetLinearVelocity() != In(motion.velocity) ||
                            std::abs(body.GetAngularVelocity() - motion.spin) > ROUNDING;
        if (pushed) {
            body.SetLinearVelocity(In(motion.velocity));
            body.SetAngularVelocity(motion.spin);
        }
        return rebuilt || moved || pushed;
    }

    /// Nothing passes through a body, nor comes out of it on the wrong side, in a step in which no body goes a quarter
    /// of the thickness of its thinnest shape, even if a push speeds one up on the way. So a continuous body is swept
    /// against the dynamic ones only in the other steps: sweeping one that rests pressed on others costs the most.
    void SweepFast(float seconds) {
        const b2Vec2 gravity = world.GetGravity();
        float fastest = 0;
        for (const auto& [id, entry] : kept) {
            if (entry.known.traits.dynamic)
                fastest = std::max(fastest, Travel(*entry.body, entry.size.reach, gravity, seconds));
        }
        for (const auto& [id, entry] : kept) {
            if (entry.known.traits.continuous)
                entry.body->SetBullet(fastest > entry.size.half / 2);
        }
    }

    bool ForgetUnlisted() {
        return std::erase_if(kept, [this](const auto& entry) {
                   if (!entry.second.listed)
                       world.DestroyBody(entry.second.body);
                   return !entry.second.listed;
               }) > 0;
    }

    std::vector<Press> Presses() {
        std::vector<Press> presses;
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            if (!contact->IsTouching())
                continue;
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            Press press{ShapeOf(contact->GetFixtureA()).id, ShapeOf(contact->GetFixtureB()).id, Out(manifold.normal)};
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
                press.points.push_back(Out(manifold.points[i]));
            presses.push_back(std::move(press));
        }
        return presses;
    }
};

Simulation::Simulation() : m_world(std::make_unique<World>()) {
    m_world->world.SetContactFilter(m_world.get());
}

Simulation::~Simulation() = default;

std::vector<Simulation::Press> Simulation::Step(std::vector<Body>& bodies, Vec2 gravity, float seconds) {
    b2World& world = m_world->world;
    bool disturbed = world.GetGravity() != In(gravity);
    world.SetGravity(In(gravity));
    std::vector<Body*> takingPart;
    for (Body& body : bodies) {
        if (IsWithinReason(body))
            disturbed |= m_world->Take(*takingPart.emplace_back(&body));
    }
    disturbed |= m_world->ForgetUnlisted();
    for (auto& [id, entry] : m_world->kept) {
        entry.listed = false;
        if (disturbed)
            entry.body->SetAwake(true);
    }

    m_world->SweepFast(seconds);
    world.Step(seconds, VELOCITY_PASSES, POSITION_PASSES);

    for (Body* body : takingPart) {
        const b2Body& moved = *m_world->kept[body->id].body;
        body->motion = {Out(moved.GetPosition()), moved.GetAngle(), Out(moved.GetLinearVelocity()),
                        moved.GetAngularVelocity()};
    }
    return m_world->Presses();
}

}
