/*
 * Puts colliders into a scene, changes or moves them, steps frames and compares the contacts
 * heard, the answers to queries and the bodies' places with expected ones. Each object made by the
 * fixture's helper carries a component that writes its contacts into a string, and reading that
 * string empties it, so a check covers the frames since the last reading. Most tests are flat; the
 * last two ask the same of shapes in space. Colliders are triggers unless a test asks for solid
 * ones, which decides whether a contact is heard as an overlap or as a collision.
 */
#include "engine/physics/physics.h"

#include "engine/render/sprite_renderer.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

/// Writes "+name", "=name" and "-name" for the contacts of its object, with "!" in front for a collision.
class Listener : public Component {
public:
    std::string heard;
    std::function<void(Ref<Collider2D>)> onBegin;
    Collision2D firstHit;

    std::string Take() { return std::exchange(heard, {}); }

    void OnOverlapBegin(Ref<Collider2D> other) override {
        // Written before the handler runs, so a handler that ends the contact finds its begin
        // already noted.
        heard += "+" + other->Name();
        if (onBegin)
            onBegin(other);
    }
    void OnOverlapStay(Ref<Collider2D> other) override { heard += "=" + other->Name(); }
    void OnOverlapEnd(Ref<Collider2D> other) override { heard += "-" + other->Name(); }
    // Stays in space are not written, so a frame in which a 3D contact merely lasts adds nothing.
    void OnOverlapBegin3D(Ref<Collider3D> other) override { heard += "+" + other->Name(); }
    void OnOverlapEnd3D(Ref<Collider3D> other) override { heard += "-" + other->Name(); }
    void OnHitEnd(const Collision2D& collision) override { heard += "!-" + collision.collider->Name(); }
    void OnHitBegin(const Collision2D& collision) override {
        heard += "!+" + collision.collider->Name();
        // Each begin overwrites it, so it is the first hit as long as there has been just one.
        firstHit = collision;
    }
};

class PhysicsScene : public testing::Test {
protected:
    // Runs after each test's body, while the log still lives, and fails the test for any error
    // logged.
    ~PhysicsScene() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    template <class T = BoxCollider2D>
    static Ref<T> Put(const std::string& name, Vec3 at = {}, bool trigger = true) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetPosition(at);
        object->Add<Listener>();
        const Ref<T> collider = object->Add<T>();
        collider->isTrigger = trigger;
        return collider;
    }

    static std::string Heard(AnyObject object) { return object->Get<Listener>()->Take(); }
    // The comma makes the frames run first and the reading come after them.
    static std::string HeardAfter(int frames, AnyObject object) { return Engine::Step(frames), Heard(object); }

    static std::string Names(const List<Hit2D>& hits) {
        std::string names;
        for (const Hit2D& hit : hits)
            names += hit.collider->Name();
        return names;
    }

    // A cup with walls one unit thick: the hollow runs from x -1 to 1 above y -1 and is open at
    // the top, so the origin is inside the bounds but outside the shape.
    const List<Vec2> cup = {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}};
    LogCapture log;
    Engine engine;
};

TEST_F(PhysicsScene, ShapesFollowTheirObjectInAnyUnits) {
    const auto box = Put("box");
    box->size = {4, 1};
    box->offset = {1, 0};
    const auto circle = Put<CircleCollider2D>("circle");
    const auto polygon = Put<PolygonCollider2D>("polygon");
    polygon->points = cup;
    const auto edge = Put<EdgeCollider2D>("edge");
    edge->points = {{-2, 0}, {0, 0}, {0, 2}};
    edge->edgeRadius = 0.1f;

    const struct {
        Ref<Collider2D> collider;
        Vec2 inside, outside;
    } cases[] = {{box, {2.9f, 0.4f}, {-1.1f, 0}},
                 {circle, {0.3f, 0.3f}, {0.4f, 0.4f}},
                 {polygon, {1.5f, 1.5f}, {0, 0}},
                 {edge, {0.05f, 1}, {-0.5f, 0.5f}}};
    for (const float scale : {0.01f, 1.0f, -300.0f}) {
        for (const auto& [collider, inside, outside] : cases) {
            const Ref<SceneObject> object = collider->Owner();
            object->SetPosition(Vec3(7, 3, 5) * scale);
            // The negative scale mirrors x alone, as y takes the absolute value.
            object->SetLocalScale({scale, std::abs(scale), 1});
            object->SetEuler({0, 0, 30});
            SCOPED_TRACE(Format("{} at {}", object->name, scale));
            EXPECT_TRUE(collider->Contains(object->ToWorld(inside)));
            EXPECT_TRUE(collider->WorldBounds().Contains(object->ToWorld(inside)));
            EXPECT_FALSE(collider->Contains(object->ToWorld(outside)));
            // For the cup, the middle of the bounds would not do, as it lies in the hollow.
            EXPECT_TRUE(collider->Contains(collider->InnerPoint()));
        }
    }
    // A box scaled to nothing contains no point, not even its own place.
    box->SetLocalScale(0);
    EXPECT_FALSE(box->Contains(box->Position()));
}

TEST_F(PhysicsScene, OverlapsGoByShapeNotByBounds) {
    const auto polygon = Put<PolygonCollider2D>("cup");
    polygon->points = cup;
    const auto circle = Put<CircleCollider2D>("circle");
    const auto bar = Put("bar");
    bar->size = {9, 0.1f};
    // The circle, 0.5 in radius, floats in the hollow a whole unit from the walls. Moved to 0.6,
    // it reaches 1.1 and cuts into the right one.
    EXPECT_FALSE(polygon->Overlaps(circle));
    EXPECT_TRUE(polygon->Overlaps(bar)) << "sides cross, with no corner inside";
    circle->SetPosition({0.6f, 0});
    EXPECT_TRUE(polygon->Overlaps(circle));
    bar->size = {9, 9};
    EXPECT_TRUE(polygon->Overlaps(bar) && bar->Overlaps(circle)) << "wholly inside";
}

TEST_F(PhysicsScene, QueriesAnswerNearestAndThenForemost) {
    const auto a = Put("a"), b = Put("b"), c = Put("c");
    // With all three at one place, the one put last comes first.
    EXPECT_EQ(Names(Physics2D::RaycastAll({})), "cba");
    b->Owner()->Add<SpriteRenderer>()->sortingOrder = 1;
    a->SetPosition({0, 0, -1});
    // Depth goes before the sorting order: a is nearer at z -1, although b has the higher order,
    // and the order then puts b before c.
    EXPECT_EQ(Names(Physics2D::RaycastAll({})), "abc");
    a->Owner()->layer = Layers::IGNORE_RAYCAST;
    b->SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::RaycastAll({})), "c");

    const auto far = Put<CircleCollider2D>("f", {5, 0}), near = Put<CircleCollider2D>("n", {3, 0});
    EXPECT_EQ(Names(Physics2D::RaycastAll({5, 0})), "f") << "a ray with no direction is a point";
    far->Owner()->layer = 11;
    // The direction's length doesn't matter. The ray starts inside c, meets n at 2.5 and f at 4.5.
    EXPECT_EQ(Names(Physics2D::RaycastAll({}, {2, 0})), "cnf");
    // Stops 0.1 short of f. Were the length counted in directions of 2, it would reach 8.8 and
    // find f too.
    EXPECT_EQ(Names(Physics2D::RaycastAll({}, {2, 0}, 4.4f)), "cn");
    const Hit2D round = Physics2D::Raycast({}, {1, 0}, 10, 1 << 11);
    EXPECT_VEC2(round.point, 4.5f, 0);
    EXPECT_VEC2(round.normal, -1, 0);
    const Hit2D flat = Physics2D::Raycast({0.2f, 3}, {0, -1});
    EXPECT_VEC2(flat.point, 0.2f, 0.5f);
    EXPECT_VEC2(flat.normal, 0, 1);
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, 1}));
}

TEST_F(PhysicsScene, AContactBeginsStaysAtRestAndSurvivesANewParent) {
    // The depth of 9 doesn't keep the two apart, as flat contacts go by x and y alone.
    const auto a = Put("a"), b = Put("b", {3, 0, 9}, false);
    EXPECT_EQ(HeardAfter(2, a), "");
    b->SetPosition({0.9f, 0, 9});
    EXPECT_EQ(HeardAfter(3, a), "+b=b=b");
    b->Owner()->SetParent(a->Owner());
    // Nothing was read from b before, so this covers the three frames above and the one after the
    // new parent: one begin and three stays, with no end in between.
    EXPECT_EQ(HeardAfter(1, b), "+a=a=a=a");
    EXPECT_TRUE(a->IsTouching(b));
}

TEST_F(PhysicsScene, EveryWayOutEndsAContactOnce) {
    using Way = void (*)(const Ref<BoxCollider2D>&);
    const Way ways[] = {
        [](const auto& b) { b->SetPosition({3, 0}); },   [](const auto& b) { b->offset = {3, 0}; },
        [](const auto& b) { b->SetEnabled(false); },     [](const auto& b) { b->SetActive(false); },
        [](const auto& b) { b->Owner()->DestroyNow(); }, [](const auto& b) { b->DestroyComponentNow(); },
        [](const auto& b) { b->isTrigger = false; },     [](const auto& b) { b->makesContacts = false; },
        [](const auto& b) { b->Owner()->layer = 4; },    [](const auto&) { Physics::SetLayersMeet(0, 0, false); },
    };
    // Makes the change to layer 4 below end the contact. The last way turns off layer 0 against
    // itself for good, so it has to stay last.
    Physics::SetLayersMeet(4, 0, false);
    // Solid, so that the overlap depends on b being a trigger: once b is solid too, the two no
    // longer overlap for the listeners.
    const auto a = Put("a", {}, false);
    for (const Way& way : ways) {
        const auto b = Put("b");
        const Ref<SceneObject> object = b->Owner();
        Engine::Step();
        way(b);
        EXPECT_EQ(HeardAfter(2, a), "+b-b") << &way - ways;
        // Empty after the way that destroyed the object, while the others leave it to be removed
        // before the next b is put in the same place.
        if (object)
            object->DestroyNow();
    }
}

TEST_F(PhysicsScene, BothSidesHearABeginThatEndsItsOwnContact) {
    const auto player = Put("player"), coin = Put("coin");
    player->Get<Listener>()->onBegin = [](Ref<Collider2D> other) { other->SetEnabled(false); };
    // The coin is disabled while the begin is being told, yet it must still hear its own begin,
    // and both sides the end.
    EXPECT_EQ(HeardAfter(2, player), "+coin-coin");
    EXPECT_EQ(Heard(coin), "+player-player");
}

TEST_F(PhysicsScene, ABodyHearsOfItsCollidersButNotAmongThem) {
    const auto car = Put("car"), bumper = Put("bumper", {0.9f, 0}), cone = Put("cone", {1.8f, 0});
    car->Owner()->Add<Body2D>()->type = BodyType::Kinematic;
    bumper->Owner()->SetParent(car->Owner());
    // The car's own box ends at 0.5 and the cone starts at 1.3, so the car hears of the cone
    // through the bumper. The bumper overlaps the car's box, but both belong to one body and are
    // silent about each other.
    EXPECT_EQ(HeardAfter(1, car), "+cone");
    EXPECT_EQ(Heard(bumper), "+cone");
}

TEST_F(PhysicsScene, ABodyWithOnlyTriggersFliesAtAnySpeed) {
    Put("wall", {}, false);
    const Ref<Body2D> body = Put("thrown", {0, 0, 4})->Owner()->Add<Body2D>();
    body->mass = 2;
    body->gravityScale = 0.5f;
    body->AddImpulse({-1000, 0});
    Engine::StepSeconds(1);
    // An impulse of 1000 on a mass of 2 gives 500, and half of 9.81 over one second gives 4.905.
    EXPECT_VEC2(body->velocity, -500, -4.905f);
    // Each of the 60 steps adds gravity to the velocity before it moves the body: 4.905 / 3600 *
    // 1830 = 2.49, where the exact curve would give 2.45.
    EXPECT_VEC2(body->Position(), -500, -2.49f);
    EXPECT_EQ(body->Position().z, 4);
}

TEST_F(PhysicsScene, ABallComesToRestInACupAndFallsWhenItGoes) {
    const auto polygon = Put<PolygonCollider2D>("cup", {}, false);
    polygon->points = cup;
    const auto ball = Put<CircleCollider2D>("ball", {0, 3}, false);
    ball->Owner()->Add<Body2D>();
    // A single begin over four seconds: the ball must not lose and regain the contact while it
    // comes to rest.
    EXPECT_EQ(HeardAfter(240, ball), "!+cup");
    EXPECT_VEC2(ball->Position(), 0, -0.49f);
    const Collision2D& hit = ball->Get<Listener>()->firstHit;
    EXPECT_VEC2(hit.normal, 0, 1);
    // A fall of 3.5, from 3 down to a center 0.5 above the cup's floor, ends at about 8.3 a
    // second. The speed must be the one before the contact stopped the ball.
    EXPECT_GT(hit.relativeVelocity.y, 7);
    EXPECT_VEC2(polygon->Get<Listener>()->firstHit.normal, 0, -1);

    polygon->SetActive(false);
    EXPECT_EQ(HeardAfter(60, ball), "!-cup");
    EXPECT_LT(ball->Position().y, -5);
}

TEST_F(PhysicsScene, FastBodiesStayInsideAnEdgeThatIsShaken) {
    const auto shaker = Put<EdgeCollider2D>("shaker", {}, false);
    shaker->points = {{-1, -1}, {1, -1}, {0, 1}, {-1, -1}};
    shaker->SetLocalScale(3);
    List<Ref<Body2D>> beads;
    for (int i = 0; i < 5; ++i) {
        const auto bead = Put<CircleCollider2D>("bead", {i - 2, -2}, false);
        bead->radius = 0.3f;
        bead->bounciness = 0.8f;
        // As children of the shaker, the beads have local places in the outline's own units,
        // whatever the shaking does.
        bead->Owner()->SetParent(shaker->Owner());
        beads.Add(bead->Owner()->Add<Body2D>())->continuous = true;
    }
    // Closed by its flag, whereas the edge above has to repeat its first point to close.
    const Outline inside{{{-1, -1}, {1, -1}, {0, 1}}, true};
    float highest = -1;
    for (int frame = 0; frame < 400; ++frame) {
        shaker->SetPosition({std::sin(frame * 0.5f), 0});
        shaker->Owner()->SetEuler({0, 0, 20 * std::sin(frame * 0.3f)});
        // One unit a frame, given to one bead at a time in an ever changing direction.
        beads[frame % 5]->velocity = Vec2(60, 0).Rotated(frame * 77.0f);
        Engine::Step();
        for (const Ref<Body2D>& bead : beads) {
            ASSERT_TRUE(inside.Contains(bead->LocalPosition())) << frame;
            highest = std::max(highest, bead->LocalPosition().y);
        }
    }
    // Shows that the beads really fly about; beads that just lay on the floor would pass the check
    // above without proving anything.
    EXPECT_GT(highest, 0.3f);
}

TEST_F(PhysicsScene, AContinuousBodyMeetsAnyOtherHoweverFastEitherIs) {
    // Each moves farther in a frame than the two are wide, so that only a sweep can find them meeting. In the last, the
    // right one starts still, pulled towards the other by a gravity scale below zero, and would pass it in one frame.
    struct Case {
        Vec2 leftVelocity, rightVelocity;
        bool rightContinuous;
        float rightGravityScale = 0;
    };
    Physics2D::Gravity() = {9.81f, 0};
    // At 120 a second a bead goes 2 units a frame, the whole gap between the two, and each is just
    // 0.2 wide.
    for (const Case& test : {Case{{120, 0}, {-120, 0}, true}, Case{{}, {-120, 0}, false}, Case{{120, 0}, {}, false},
                             Case{{}, {}, false, -330}}) {
        List<Ref<Body2D>> beads;
        for (const float x : {-1.0f, 1.0f}) {
            const auto bead = Put<CircleCollider2D>("bead", {x, 0}, false);
            bead->radius = 0.1f;
            // Switches off the sideways gravity for both, so that the last case alone pulls, and
            // on the right bead only.
            beads.Add(bead->Owner()->Add<Body2D>())->gravityScale = 0;
        }
        beads[1]->gravityScale = test.rightGravityScale;
        beads[0]->continuous = true;
        beads[1]->continuous = test.rightContinuous;
        beads[0]->velocity = test.leftVelocity;
        beads[1]->velocity = test.rightVelocity;
        // One begin and no end: the two meet once and are still touching after ten frames.
        EXPECT_EQ(HeardAfter(10, beads[0]), "!+bead")
            << test.rightContinuous << test.leftVelocity.x << test.rightGravityScale;
        EXPECT_LT(beads[0]->Position().x, beads[1]->Position().x)
            << test.rightContinuous << test.leftVelocity.x << test.rightGravityScale;
        for (const auto& bead : beads)
            bead->Owner()->Destroy();
        Engine::Step();
    }
}

TEST_F(PhysicsScene, RaysInSpaceFindShapesAndTextureCoordinates) {
    const auto quad = Put<MeshCollider3D>("quad", {0, 0, 8}, false);
    quad->mesh = Mesh::Quad({2, 1});
    quad->SetLocalScale(2);
    Put<SphereCollider3D>("ball", {1, 0.5f, 4});
    const auto box = Put<BoxCollider3D>("box", {1, 0.5f, 2}, false);
    box->Owner()->SetEuler({0, 45, 0});
    Put<BoxCollider3D>("around the origin", {1, 0.5f, 0}, false);

    const Ray ray{{1, 0.5f, 0}, {0, 0, 2}};
    const List<Hit3D> hits = Physics3D::RaycastAll(ray);
    // The box around the ray's start is solid but isn't counted, which leaves the box, the ball
    // and the quad.
    ASSERT_EQ(hits.Count(), 3);
    // Turned by 45 degrees, the box shows the ray an edge, half a diagonal or 0.707 before its
    // center.
    EXPECT_NEAR(hits[0].distance, 2 - std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
    // Scaled by 2, the quad is 4 by 2, so the ray at {1, 0.5} meets it at (1 + 2) / 4 and (0.5 +
    // 1) / 2, both 0.75.
    EXPECT_VEC2(hits[2].textureCoordinate, 0.75f, 0.75f);
    EXPECT_EQ(hits[2].normal, Vec3::BACK);
    // A length of 7 ends before the quad at 8, and the ball is a trigger, so the turned box alone
    // remains.
    EXPECT_EQ(Physics3D::RaycastAll(ray, 7, Physics::ALL_LAYERS, Physics3D::Triggers::Ignore).Count(), 1);
    EXPECT_FALSE(Physics3D::Raycast({{2.1f, 0, 0}}));
    EXPECT_TRUE(quad->Contains(quad->InnerPoint()));
}

TEST_F(PhysicsScene, TriggersInSpaceGoByShapeAndDepth) {
    const auto ball = Put<SphereCollider3D>("ball", {0.9f, 0.9f, 0});
    Put<BoxCollider3D>("box");
    Put<MeshCollider3D>("quad", {0, 0, 3}, false)->mesh = Mesh::Quad();
    const std::pair<Vec3, const char*> path[] = {
        {{0.9f, 0.9f, 0}, ""}, {{0.8f, 0.8f, 0}, "+box"}, {{}, ""}, {{0, 0, 2}, "-box"}, {{0, 0, 2.6f}, "+quad"}};
    for (const auto& [place, heard] : path) {
        ball->SetPosition(place);
        EXPECT_EQ(HeardAfter(1, ball), heard);
    }
}

}
}
