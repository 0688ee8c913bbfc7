/*
 * Checks one seating in detail, then plays all the steps and follows the effect, the riders'
 * places and the sounds. Both tests find cars by name through CarOf and take their riders from
 * AwaitPiece, so no car's index is assumed. The second test passes a fixed seed.
 */
#include "games/park/bumpercar/bumper_car_game.h"
#include "tests/games/park/shared.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace BumperCars;
using Game = BumperCarGame;
using Rider = BumperCarTouchSystem;

constexpr const char* BUMPER = "entry:ShapesColors_BumperCar";

/// The car that takes the rider, or else the first that does not.
Ref<SceneObject> CarOf(const Ref<Game>& game, const Ref<Rider>& rider, bool takes = true) {
    // With takes false the same loop gives a car that must refuse the rider.
    for (int i = 0; i < Game::CAR_COUNT; ++i)
        if (const auto car = game->_bumperCarsParent->Child(i); Park::NameHas(car, rider->Name()) == takes)
            return car;
    return {};
}

TEST(BumperCars, AWrongCarSendsARiderBackAndTheRightOneSeatsItOnce) {
    Play play(BUMPER);
    const auto game = play.The<Game>();
    const auto rider = AwaitPiece<Rider>(play);
    const Vec3 home = rider->Position();
    // The car comes first and raises "wrong" to 1; the drop on nothing must leave it at 1, while
    // both send the rider home.
    for (const Aim& wrong : {Aim(CarOf(game, rider, false)), Nowhere()}) {
        play.Drag(rider, wrong);
        EXPECT_LT(Vec2::Distance(rider->Position(), home), 0.01f);
        EXPECT_EQ(play.Heard("wrong"), 1) << "only a car says it is wrong";
    }

    const auto car = CarOf(game, rider);
    play.Drag(rider, car);
    EXPECT_TRUE(car->Get<Animator>()->IsInState("correct_0"));
    // The rider is not left in the car: a part of the car is switched on, the rider's own child
    // for step 0 is switched off, and the rider's object goes back to its place.
    EXPECT_TRUE(Park::Descendant(car, {2, 0})->IsActive());
    EXPECT_FALSE(rider->Child(0)->IsActive());
    EXPECT_LT(Vec2::Distance(rider->Position(), home), 0.01f);
    EXPECT_EQ(play.Heard("fit"), 1);
    EXPECT_EQ(play.Heard("star"), 1);

    // Aims at the place and not at the rider, so the drag takes hold of whatever can still be
    // touched there.
    play.Drag(Aim::World(home), car);
    EXPECT_LT(Vec2::Distance(rider->Position(), home), 0.01f) << "a seated rider is picked up again";
    EXPECT_EQ(play.Heard("fit"), 1);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(BumperCars, TheEffectRisesWithTheStepAndTheRidersMoveOn) {
    constexpr int SPOTS[] = {3, 4, 0};
    Play play(BUMPER, {.seed = 3});
    const auto game = play.The<Game>();
    const auto riders = game->_dragObjectsParent;
    for (int step = 0; step < Game::STEP_COUNT; ++step) {
        List<Vec3> places;
        for (int j = 0; j < Game::CAR_COUNT; ++j) {
            const auto rider = AwaitPiece<Rider>(play, [&](const Ref<Rider>& it) {
                // Riders are taken in sibling order, so places[j] belongs to riders->Child(j) when
                // the two are compared below.
                return it->Owner()->SiblingIndex() == j && it->Child(step)->IsActive();
            });
            places.Add(rider->Position());
            const auto car = CarOf(game, rider);
            // In the last step the rise shrinks with each rider seated: 1.5 for j = 0, 0.75 for j
            // = 1, 0.5 for j = 2.
            const float rise = List<float>{0, 0.75f, 1.5f / float(j + 1)}[step];
            const Vec3 spot = car->Child(SPOTS[step])->Position() + Vec3{0, rise, 0};
            play.Drag(rider, car);
            EXPECT_LT(Vec2::Distance(game->Particle->Position(), spot), 0.01f) << "step " << step << ", rider " << j;
            play.Wait(1);
        }
        // After the last step there is no child step + 1 to look for.
        if (step + 1 == Game::STEP_COUNT)
            break;
        EXPECT_EQ(game->GameStep, step + 1);
        for (int j = 0; j < Game::CAR_COUNT; ++j) {
            EXPECT_GT(Vec2::Distance(riders->Child(j)->Position(), places[j]), 1) << "rider " << j << " stayed";
            EXPECT_TRUE(riders->Child(j)->Child(step + 1)->IsActive());
        }
    }

    EXPECT_EQ(game->GameStep, Game::STEP_COUNT);
    EXPECT_EQ(play.Finish(), Outcome::Success);
    // One for each seating, STEP_COUNT times CAR_COUNT.
    EXPECT_EQ(play.Heard("fit"), 9);
    EXPECT_EQ(play.Heard("ride"), 3);
    EXPECT_EQ(play.Heard("crush_ending"), 1);
    EXPECT_EQ(play.Heard("wrong"), 0);
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

}
}
