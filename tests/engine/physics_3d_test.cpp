/*
 * Builds small 3D scenes from code, steps the engine and compares where characters, bodies and
 * hinged bobs end up with numbers worked out from the sizes given. The fixture's helpers place
 * blocks and walk a controller, while free functions build a bowl, hang bobs from hinges and drag
 * hooks along. Contacts reach the tests as text gathered by a component, which has to be emptied
 * before a check that wants just the latest ones. Tests that run a scene more than once destroy
 * the roots and step a frame in between.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/hinge_joint_3d.h"
#include "engine/physics/physics.h"

#include "tests/support/ui_bench.h"

#include <numbers>

namespace Quorbel {
namespace {

/// Writes the name of each collider that its controller touched, and "+name" for each trigger it entered.
class Walker : public Component, public ControllerHitHandler {
public:
    std::string heard;

    // Empties the record as it reads it, so the next call gives just what was heard since this
    // one.
    std::string Take() { return std::exchange(heard, {}); }

    void OnControllerHit(const ControllerHit& hit) override { heard += hit.collider->Name() + " "; }
    void OnOverlapBegin3D(Ref<Collider3D> other) override { heard += "+" + other->Name() + " "; }
};

class SpaceScene : public testing::Test {
protected:
    // Runs after the test's body and before the members go, so an error logged during any test
    // here fails that test.
    ~SpaceScene() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    static Ref<BoxCollider3D> Block(const std::string& name, Vec3 center, Vec3 size) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetPosition(center);
        const auto box = object->Add<BoxCollider3D>();
        box->size = size;
        return box;
    }

    /// A controller 0.5 wide and 2 high, standing on the ground at `feet`.
    static Ref<CharacterController> Walker(Vec3 feet) {
        const Ref<SceneObject> object = SceneObject::Create("walker");
        // The center lies half the height of 2 above the feet. The further 0.08 leaves room for
        // the skin, which Feet() takes off again together with that 1.
        object->SetPosition(feet + Vec3{0, 1.08f, 0});
        // The word "class" is needed here and in the tests: inside the fixture, the function of
        // the same name hides the type.
        object->Add<class Walker>();
        const auto controller = object->Add<CharacterController>();
        controller->radius = 0.25f;
        return controller;
    }

    /// Walks by `step` each frame for `frames`, falling as games make their characters fall.
    static void Walk(const Ref<CharacterController>& controller, Vec3 step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The 0.1 downwards lets the controller find the ground in each move and come down
            // from a step; without it, a level walk would have nothing to press it to the floor.
            controller->Move(step + Vec3{0, -0.1f, 0});
            Engine::Step();
        }
    }

    static float Feet(const Ref<CharacterController>& controller) {
        return controller->Position().y - 1 - controller->skinWidth;
    }

    // Declared before the engine, so that it is built first and outlives it.
    LogCapture log;
    Engine engine;
};

TEST_F(SpaceScene, ACharacterClimbsAStepAndStopsAtABox) {
    Block("ground", {0, -0.5f, 0}, {40, 1, 40});
    Block("step", {3, 0.1f, 0}, {2, 0.2f, 4});
    Block("box", {6, 0.5f, 0}, {1, 1, 4});
    const auto walker = Walker({});
    Walk(walker, {0.05f, 0, 0}, 1);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_EQ(walker->Get<class Walker>()->Take(), "ground ");

    // With the first frame, 51 moves of 0.05 make 2.55, between the step's sides at 2 and 4.
    // Climbing must cost no headway, which the check of x makes sure of.
    Walk(walker, {0.05f, 0, 0}, 50); // onto the step, which is lower than the step offset
    EXPECT_NEAR(Feet(walker), 0.2f, 0.01f);
    EXPECT_NEAR(walker->Position().x, 2.55f, 0.01f);
    Walk(walker, {0.05f, 0, 0}, 100); // the box is too high
    // The box begins at 5.5, and the center stops a radius and a skin before it. Unhindered, the
    // 151 moves would have led to 7.55.
    EXPECT_NEAR(walker->Position().x, 5.5f - 0.25f - walker->skinWidth, 0.01f);
    // Throws away what the long walk gathered, so that the single move below is heard alone. No
    // frame is stepped after that move: the hits arrive during Move() itself.
    walker->Get<class Walker>()->Take();
    walker->Move({0.05f, -0.1f, 0});
    EXPECT_EQ(walker->Flags(), COLLIDED_SIDES | COLLIDED_BELOW);
    EXPECT_EQ(walker->Get<class Walker>()->Take(), "box ground ");
}

TEST_F(SpaceScene, ACharacterSlidesAlongAWallAndPassesThroughTriggers) {
    Block("ground", {0, -0.5f, 0}, {40, 1, 40});
    Block("wall", {0, 1, 2}, {40, 2, 0.2f});
    Block("gate", {4, 1, 0}, {0.5f, 2, 4})->isTrigger = true;
    const auto walker = Walker({});
    Walk(walker, {0.05f, 0, 0.05f}, 100);
    // The wall's face is at 2 - 0.1 = 1.9. The part of the move into the wall is lost, while x
    // still gets its full 100 * 0.05 = 5.
    EXPECT_NEAR(walker->Position().z, 1.9f - 0.25f - walker->skinWidth, 0.01f);
    EXPECT_NEAR(walker->Position().x, 5, 0.05f);
    EXPECT_NEAR(Feet(walker), 0, 0.01f);
    const std::string heard = walker->Get<class Walker>()->Take();
    EXPECT_NE(heard.find("+gate"), std::string::npos) << heard;
    // The two names must stand side by side, which takes a wall hit directly followed by a ground
    // hit.
    EXPECT_NE(heard.find("wall ground "), std::string::npos) << heard;
}

TEST_F(SpaceScene, ACharacterFallsAndJumpsUnderACeiling) {
    Block("ground", {0, -0.5f, 0}, {40, 1, 40});
    Block("ceiling", {0, 3.5f, 0}, {4, 1, 4});
    const auto walker = Walker({0, 2, 0});
    // Falls by up to 30 * 0.1 = 3, more than the 2 it starts above the ground, so the landing has
    // to stop it.
    Walk(walker, {}, 30);
    EXPECT_NEAR(Feet(walker), 0, 0.01f);
    // A single move of 5 meets the ceiling's underside at 3. The flags tell of the head alone,
    // although the move began on the ground.
    EXPECT_EQ(walker->Move({0, 5, 0}), COLLIDED_ABOVE);
    EXPECT_NEAR(walker->Position().y + 1 + walker->skinWidth, 3, 0.01f);
}

/// A round bowl of radius 2 with its rim at y 0, made of loose triangles.
Ref<MeshCollider3D> Bowl() {
    const auto mesh = Make<Mesh>();
    constexpr int RINGS = 8, SIDES = 16;
    for (int ring = 0; ring <= RINGS; ++ring) {
        // Goes from 0 at the rim to a quarter turn at the bottom, so 9 rows of 16 vertices are
        // laid. Row 4, at 45 degrees, lies at y -1.41 with a radius of 1.41, and the 16 vertices
        // of the last row all but coincide at y -2.
        const float down = std::numbers::pi_v<float> / 2 * ring / RINGS;
        for (int side = 0; side < SIDES; ++side) {
            const float around = 2 * std::numbers::pi_v<float> * side / SIDES;
            mesh->vertices.Add(
                Vec3{std::cos(around) * std::cos(down), -std::sin(down), std::sin(around) * std::cos(down)} * 2);
        }
    }
    for (int ring = 0; ring < RINGS; ++ring)
        for (int side = 0; side < SIDES; ++side) {
            // The remainder joins the last side to the first and leaves no gap: in ring 0, side 15
            // has a = 15 and b = 0, and gives the triangles 15, 0, 31 and 0, 16, 31.
            const int a = ring * SIDES + side, b = ring * SIDES + (side + 1) % SIDES;
            for (int corner : {a, b, a + SIDES, b, b + SIDES, a + SIDES})
                mesh->triangles.Add(corner);
        }
    const auto bowl = SceneObject::Create("bowl")->Add<MeshCollider3D>();
    bowl->mesh = mesh;
    return bowl;
}

/// Drops balls and boxes into the bowl, and gives where they rest after some seconds.
std::vector<Vec3> DropIntoTheBowl(float seconds) {
    Bowl();
    List<Ref<Body3D>> bodies;
    for (int i = 0; i < 12; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("filling");
        // Neighbors start 0.5 apart in height and are turned about the middle by 1.3 radians, so
        // that they don't overlap at the start and don't fall as one straight stack. No random
        // number is used, as the caller compares two runs.
        object->SetPosition({0.3f * std::cos(i * 1.3f), 1 + 0.5f * i, 0.3f * std::sin(i * 1.3f)});
        object->SetEuler({i * 17.0f, i * 29.0f, 0});
        // Makes boxes of 0, 3, 6 and 9, and balls of the other eight.
        if (i % 3 == 0)
            object->Add<BoxCollider3D>()->size = Vec3::ONE * 0.3f;
        else
            object->Add<SphereCollider3D>()->radius = 0.2f;
        bodies.Add(object->Add<Body3D>());
    }
    Engine::StepSeconds(seconds);
    std::vector<Vec3> places;
    for (const Ref<Body3D>& body : bodies) {
        // A place counts as a resting place just when the body sleeps; otherwise the seconds given
        // were too few.
        EXPECT_TRUE(body->IsSleeping());
        places.push_back(body->Position());
    }
    for (const Ref<SceneObject>& root : Scenes::Roots())
        root->Destroy();
    // Lets the destroyed objects go before the next drop, which would otherwise fall among the old
    // filling and a second bowl.
    Engine::Step();
    return places;
}

TEST_F(SpaceScene, BodiesDroppedIntoABowlSettleInsideItAndSleepTheSameWayEveryTime) {
    const std::vector<Vec3> first = DropIntoTheBowl(12);
    for (const Vec3 place : first) {
        EXPECT_LT(Vec2(place.x, place.z).Length(), 2);
        // Bodies may heap up a little over the rim at 0, but one below -2 has gone through the
        // bottom.
        EXPECT_LT(place.y, 0.5f);
        EXPECT_GT(place.y, -2);
    }
    const std::vector<Vec3> again = DropIntoTheBowl(12);
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared without a tolerance: the second run, in the same engine, must repeat each bit
        // of the arithmetic, so the order in which bodies and contacts are handled must not depend
        // on what the first run left behind.
        EXPECT_EQ(again[i].x, first[i].x);
        EXPECT_EQ(again[i].y, first[i].y);
        EXPECT_EQ(again[i].z, first[i].z);
    }
}

TEST_F(SpaceScene, AKinematicBodyHoldsADynamicOneThatAVelocityThrows) {
    const auto shelf = Block("shelf", {}, {2, 0.2f, 2});
    const auto carried = shelf->Owner()->Add<Body3D>();
    carried->isKinematic = true;
    const Ref<SceneObject> ball = SceneObject::Create("ball");
    ball->SetPosition({0, 1, 0});
    ball->Add<SphereCollider3D>()->radius = 0.25f;
    const auto body = ball->Add<Body3D>();
    Engine::StepSeconds(3);
    // The shelf's top at 0.1 and the ball's radius of 0.25 add up to 0.35.
    EXPECT_NEAR(ball->Position().y, 0.35f, 0.03f);
    EXPECT_EQ(shelf->Position(), Vec3());
    EXPECT_TRUE(body->IsSleeping());

    // Setting the velocity has to wake the sleeping ball, as nothing else here does. At 3 a second
    // it passes the shelf's end at x 1 after a third of a second and then drops below it.
    body->velocity = {3, 3, 0};
    Engine::StepSeconds(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(ball->Position().x, 2);
    EXPECT_LT(ball->Position().y, 0);
}

TEST_F(SpaceScene, SweepsAnswerEveryHitNearestFirst) {
    Block("near", {0, 0, 3}, {1, 1, 1});
    Block("far", {0.6f, 0, 6}, {1, 1, 1});
    Block("around", {0, 0, 0}, {1, 1, 1})->isTrigger = true;
    const auto quad = SceneObject::Create("quad")->Add<MeshCollider3D>();
    quad->mesh = Mesh::Quad({2, 2});
    quad->SetPosition({0, 0, 9});

    const List<Hit3D> balls = Physics3D::SphereCastAll({{}, Vec3::FORWARD}, 0.25f);
    ASSERT_EQ(balls.Count(), 4);
    EXPECT_EQ(balls[0].collider->Name(), "around");
    // The sphere starts inside this trigger, which counts as a hit at distance 0.
    EXPECT_EQ(balls[0].distance, 0);
    // Distances go to the sphere's center: the face at 2.5 less the radius of 0.25. The point lies
    // on the face itself.
    EXPECT_NEAR(balls[1].distance, 2.25f, 1e-3f);
    EXPECT_EQ(balls[1].normal, Vec3::BACK);
    EXPECT_NEAR(balls[1].point.z, 2.5f, 1e-3f);
    // The block's side is at x 0.1, so the sphere meets its edge off center, 0.229 before the face
    // at 5.5, at about 5.271.
    EXPECT_NEAR(balls[2].distance, 5.5f - std::sqrt(0.25f * 0.25f - 0.1f * 0.1f), 0.01f); // at an edge, rounded
    EXPECT_NEAR(balls[3].distance, 8.75f, 1e-3f);
    EXPECT_NEAR(balls[3].textureCoordinate.x, 0.5f, 0.02f);
    EXPECT_NEAR(balls[3].textureCoordinate.y, 0.5f, 0.02f);
    // A length of 5 reaches the near block at 2.25 but not the far one at 5.27, and the trigger is
    // left out.
    EXPECT_EQ(Physics3D::SphereCastAll({{}, Vec3::FORWARD}, 0.25f, 5, Physics::ALL_LAYERS, Physics3D::Triggers::Ignore)
                  .Count(),
              1);

    // Turned by 45 degrees, the box reaches the far block, beside its path, with a corner.
    const List<Hit3D> boxes =
        Physics3D::BoxCastAll({0, 0, -2}, {0.1f, 0.1f, 0.1f}, Vec3::FORWARD, Quat::Euler(0, 45, 0), 20,
                              Physics::ALL_LAYERS, Physics3D::Triggers::Ignore);
    ASSERT_EQ(boxes.Count(), 3);
    // From z -2 to the face at 2.5 is 4.5. The size given is half the box's, so its turned corner
    // reaches 0.141 ahead, and as far sideways, past the far block's side at 0.1.
    EXPECT_NEAR(boxes[0].distance, 4.5f - std::sqrt(0.02f), 0.005f);
    EXPECT_EQ(boxes[1].collider->Name(), "far");
}

TEST_F(SpaceScene, ASphereOverlapFindsCollidersOnItsLayers) {
    Block("ground", {0, -0.5f, 0}, {4, 1, 4});
    Block("crate", {0.5f, 0.5f, 0}, {1, 1, 1})->Owner()->layer = 9;
    Block("away", {3, 3, 3}, {1, 1, 1});
    const auto names = [](const List<Ref<Collider3D>>& found) {
        std::string all;
        for (const auto& collider : found)
            all += collider->Name() + " ";
        return all;
    };
    // The sphere reaches 0.07 below the ground's top, and its center is on the crate's side at x
    // 0.
    EXPECT_EQ(names(Physics3D::OverlapSphere({0, 0.1f, 0}, 0.17f)), "ground crate ");
    EXPECT_EQ(names(Physics3D::OverlapSphere({0, 0.1f, 0}, 0.17f, 1 << 9)), "crate ");
    // Raised to 0.5, the sphere is clear of the ground, and the crate it still touches is on layer
    // 9, which a mask of 1 leaves out.
    EXPECT_FALSE(Physics3D::CheckSphere({0, 0.5f, 0}, 0.17f, 1));
}

/// A ball hung at `anchor` in its object's space by a hinge that turns about z.
Ref<HingeJoint3D> Bob(const std::string& name, Vec3 position, Vec3 anchor, float drag = 0) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetPosition(position);
    object->Add<SphereCollider3D>()->radius = 0.1f;
    object->Add<Body3D>()->linearDrag = drag;
    const auto hinge = object->Add<HingeJoint3D>();
    // With no connected body set, the hinge holds this point to the world: a bob at {1, 2, 0} with
    // an anchor of {-1, 0, 0} turns about {0, 2, 0}.
    hinge->anchor = anchor;
    hinge->axis = {0, 0, 1};
    return hinge;
}

Ref<Body3D> Hook(const std::string& name, Vec3 position) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetPosition(position);
    const auto body = object->Add<Body3D>();
    body->isKinematic = true;
    return body;
}

/// Moves the kinematic body by `step` each frame for `frames`, and gives the farthest that the point `onBob` of the
/// hung body strayed from the point `onHook` of the hook, where the step found it.
float Carry(const Ref<Body3D>& hook, Vec3 step, int frames, const Ref<SceneObject>& bob, Vec3 onBob, Vec3 onHook) {
    float farthest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        hook->MovePosition(hook->Position() + step);
        // Read before the step, so a bob that follows perfectly may still differ by one frame's
        // move. The limits of 0.1 in the tests leave room for moves of 0.02 and 0.03.
        const Vec3 held = hook->Owner()->ToWorld(onHook);
        Engine::Step();
        farthest = std::max(farthest, (bob->ToWorld(onBob) - held).Length());
    }
    return farthest;
}

TEST_F(SpaceScene, ABodyHungFromTheWorldByAHingeSwingsAboutItsAxisAtItsAnchorsDistance) {
    const auto hinge = Bob("bob", {1, 2, 0}, {-1, 0, 0});
    const Ref<SceneObject> bob = hinge->Owner();
    hinge->Get<Body3D>()->velocity = {0, 0, 2}; // along the axis, which the hinge takes away
    // The bob starts level with its anchor, one unit to the right, so these are its starting
    // values. A free swing leads down to y 1 and over towards x -1.
    float stray = 0, lowest = 2, leftmost = 1, tilt = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Engine::Step();
        const Vec3 at = bob->Position();
        // Takes in both ways of straying: a distance from the anchor other than 1, and any shift
        // along the hinge's axis.
        stray = std::max({stray, std::abs((at - Vec3{0, 2, 0}).Length() - 1), std::abs(at.z)});
        tilt = std::max(tilt, (bob->Rotation() * Vec3{0, 0, 1} - Vec3{0, 0, 1}).Length());
        lowest = std::min(lowest, at.y);
        leftmost = std::min(leftmost, at.x);
    }
    EXPECT_LT(stray, 0.02f);
    EXPECT_LT(tilt, 0.01f);
    EXPECT_LT(lowest, 1.02f);   // down through the bottom
    EXPECT_LT(leftmost, -0.8f); // and up the other side
}

TEST_F(SpaceScene, AHingeFollowsTheKinematicBodyOnEitherSideOfIt) {
    for (const bool onHook : {false, true}) {
        SCOPED_TRACE(onHook ? "the hook's hinge" : "the bob's hinge");
        const auto hook = Hook("hook", {0, 2, 0});
        auto hinge = Bob("bob", {0, 1, 0}, {0, 1, 0}, 3);
        const Ref<SceneObject> bob = hinge->Owner();
        if (onHook) {
            // Gone at once, so that the old hinge doesn't hold the bob to the world beside the new
            // one. The new hinge keeps its default anchor, at the hook's center.
            hinge->DestroyComponentNow();
            hinge = hook->Owner()->Add<HingeJoint3D>();
            hinge->axis = {0, 0, 1};
            hinge->connectedBody = bob->Get<Body3D>();
        } else {
            hinge->connectedBody = hook;
        }
        Engine::StepSeconds(3); // asleep, until the hook moves
        EXPECT_TRUE(bob->Get<Body3D>()->IsSleeping());
        EXPECT_LT(Carry(hook, {0.03f, 0, 0}, 60, bob, {0, 1, 0}, {}), 0.1f);
        Engine::StepSeconds(4);
        // The hook went 60 * 0.03 = 1.8, and the drag of 3 lets the bob settle right below it.
        EXPECT_NEAR(bob->Position().x, 1.8f, 0.05f);
        EXPECT_NEAR(bob->Position().y, 1, 0.05f);
        for (const Ref<SceneObject>& root : Scenes::Roots())
            root->Destroy();
        Engine::Step();
    }
}

TEST_F(SpaceScene, AHingeConnectedLaterHoldsWhereItWasThenToTheNewBodyOrToTheWorld) {
    const auto hinge = Bob("bob", {0, 1, 0}, {0, 1, 0}, 3);
    const Ref<SceneObject> bob = hinge->Owner();
    Engine::StepSeconds(1);
    EXPECT_NEAR(bob->Position().y, 1, 0.01f);

    // Connected to a hook away from it, it stays where it hangs and then goes where the hook goes.
    const auto first = Hook("first", {3, 2, 0});
    hinge->connectedBody = first;
    // The bob's anchor is at {0, 2, 0} in the world, which is {-3, 0, 0} from the hook. That
    // offset must last while the hook goes 50 * 0.02 = 1.
    EXPECT_LT(Carry(first, {0.02f, 0, 0}, 50, bob, hinge->anchor, {-3, 0, 0}), 0.1f);
    Engine::StepSeconds(4);
    EXPECT_NEAR(bob->Position().x, 1, 0.05f);

    const auto second = Hook("second", {1, 3, 0});
    hinge->connectedBody = second;
    // The first hook rises by 1 while the bob stays, so the distance must grow to about 1.
    EXPECT_GT(Carry(first, {0, 0.02f, 0}, 50, bob, hinge->anchor, {-3, 0, 0}), 0.5f); // the first holds it no more
    EXPECT_LT(Carry(second, {-0.02f, 0, 0}, 50, bob, hinge->anchor, {0, -1, 0}), 0.1f);
    Engine::StepSeconds(4);
    EXPECT_NEAR(bob->Position().x, 0, 0.05f);

    // Held to the world, where the anchor was.
    hinge->connectedBody = nullptr;
    Carry(second, {0.02f, 0, 0}, 50, bob, hinge->anchor, {0, -1, 0});
    Engine::StepSeconds(4);
    // The second hook went back to x 1, and a bob still tied to it would have followed.
    EXPECT_NEAR(bob->Position().x, 0, 0.05f);
    EXPECT_NEAR(bob->Position().y, 1, 0.05f);

    // Its anchor moved, it hangs from the new one where that lay.
    hinge->anchor = {0, 0.5f, 0};
    bob->Get<Body3D>()->velocity = {1, 0, 0};
    Engine::StepSeconds(6);
    EXPECT_NEAR(bob->Position().x, 0, 0.05f);
    // The new anchor lay at y 1.5 when it was set. Were it pulled up to the old point at y 2, the
    // bob would come to rest at 1.5 instead of 1.
    EXPECT_NEAR(bob->Position().y, 1, 0.05f);
}

TEST_F(SpaceScene, AHingeComesAndGoesWithTheBodiesOnEitherSide) {
    const auto upper = Bob("upper", {0, 1, 0}, {0, 1, 0}, 1);
    const auto lower = Bob("lower", {0, 0, 0}, {0, 1, 0}, 1);
    // The lower anchor is at {0, 1, 0} in the world, right at the center of the upper ball, so the
    // two make a chain of links one unit long.
    lower->connectedBody = upper->Get<Body3D>();
    upper->Get<Body3D>()->velocity = {2, 0, 0};
    Engine::StepSeconds(1);
    EXPECT_NEAR((upper->Owner()->Position() - Vec3{0, 2, 0}).Length(), 1, 0.03f);
    EXPECT_NEAR((lower->Owner()->Position() - upper->Owner()->Position()).Length(), 1, 0.03f);

    // The body it hangs from gone, it hangs from where that was.
    const Vec3 held = lower->Owner()->ToWorld(lower->anchor);
    upper->Owner()->Destroy();
    Engine::StepSeconds(6);
    // The reference reads as empty once its body has been destroyed.
    EXPECT_FALSE(lower->connectedBody);
    EXPECT_LT((lower->Owner()->ToWorld(lower->anchor) - held).Length(), 0.03f);

    // Kinematic for a while, and then not: it is held again, and dropped with the joint.
    const Ref<Body3D> body = lower->Get<Body3D>();
    body->isKinematic = true;
    Engine::StepSeconds(0.5f);
    body->isKinematic = false;
    body->velocity = {1, 0, 0};
    Engine::StepSeconds(6);
    EXPECT_LT((lower->Owner()->ToWorld(lower->anchor) - held).Length(), 0.03f);
    lower->SetEnabled(false);
    Engine::StepSeconds(1);
    // The ball hung 1 below the point, so it has to fall by more than 2 once the disabled hinge
    // lets go.
    EXPECT_LT(lower->Owner()->Position().y, held.y - 3);
}

TEST_F(SpaceScene, AMeshColliderPutOnAShownMeshTakesIt) {
    const Ref<SceneObject> quad = SceneObject::Create("quad");
    quad->SetPosition({0, 0, 3});
    quad->Add<MeshRenderer>()->mesh = Mesh::Quad({2, 2});
    // The collider takes the mesh when it is added, so the renderer must have its mesh by then.
    // Without a renderer it stays empty.
    EXPECT_TRUE(quad->Add<MeshCollider3D>()->mesh == quad->Get<MeshRenderer>()->mesh);
    EXPECT_NEAR(Physics3D::Raycast({{}, Vec3::FORWARD}).distance, 3, 1e-4f);
    EXPECT_FALSE(SceneObject::Create("bare")->Add<MeshCollider3D>()->mesh);
}

}
}
