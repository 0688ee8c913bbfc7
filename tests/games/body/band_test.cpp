/*
 * Drives the bandage game through simulated fingers and compares the game's own fields with what
 * was seen and heard. The fixture starts a play in a given language and waits until the last
 * bandage can be touched, so a test may pick up any of them at once. Spots are known by their
 * number: the numbers in `listBandIndex` also index the guides and sprites of the kid. Several
 * tests depend on timing, because a press is refused while `isTouchBen` is set.
 */
#include "games/body/band/game_band.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using Dev::GameBand;
using Names = Dev::BandGameSoundNames;

class Band : public testing::Test {
protected:
    explicit Band(const std::string& language = "en") : play("entry:BandBodyDefault", {.language = language}) {}

    void SetUp() override {
        game = play.The<GameBand>();
        ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(game->listBandObj.Last()); }, 5));
    }
    Ref<SceneObject> Bandage(int i) const { return game->listBandObj[i]->Owner(); }
    Ref<SceneObject> Guide(int spot) const { return game->kid->listBandAttachGuide[spot]; }
    /// The hurt spots that still wait for a bandage.
    List<int> Open() const {
        // A guide goes inactive once its bandage sticks, so the list shrinks and `Open()[0]` names
        // a new spot after each success.
        return game->listBandIndex.Where([&](int spot) { return Guide(spot)->IsActive(); });
    }
    void Stick(int band, int spot) {
        // A failed ASSERT leaves just this helper; the calling test still runs on.
        ASSERT_TRUE(play.WaitUntil([&] { return !game->isTouchBen; }, 2));
        play.Drag(Bandage(band), Guide(spot));
    }

    Play play;
    Ref<GameBand> game;
};

class BandInPortuguese : public Band {
protected:
    BandInPortuguese() : Band("pt") {}
};

TEST_F(Band, FiveDistinctSpotsHurtAndTheOthersShowNothing) {
    ASSERT_EQ(game->listBandIndex.Count(), GameBand::BAND_NUM);
    for (int spot = 0; spot < GameBand::BAND_NUM_TOTAL; ++spot) {
        const bool hurt = game->listBandIndex.Contains(spot);
        // Counting instead of merely looking the spot up also catches a spot that was drawn twice.
        EXPECT_EQ(game->listBandIndex.CountIf([&](int other) { return other == spot; }), hurt ? 1 : 0);
        EXPECT_EQ(Guide(spot)->IsActive(), hurt) << spot;
        EXPECT_EQ(game->kid->listBandAttachSprite[spot]->IsActive(), hurt) << spot;
    }
}

TEST_F(Band, ABandageSticksBeforeTheFingerLiftsAndOneLetGoElsewhereFliesBack) {
    const Vec3 home = Bandage(0)->Position();
    play.Press(Bandage(0));
    play.MoveTo(Aim::World(home + Vec3{-2, 1.5f, 0}), 0.2f);
    play.Release();
    EXPECT_LT(Vec3::Distance(Bandage(0)->Position(), home), 0.001f);
    EXPECT_EQ(play.Heard(Names::WRONG), 1);
    EXPECT_FALSE(game->isTouchBen);

    const int spot = Open()[0];
    play.Press(Bandage(0));
    play.MoveTo(Guide(spot), 0.3f);
    // Time passes with the finger still down, so the two checks before `Release` show that
    // touching the spot is enough.
    play.Wait(0.1f);
    EXPECT_FALSE(Bandage(0)->IsActive()) << "stuck while still held";
    EXPECT_FALSE(Guide(spot)->IsActive());
    play.Release();
    EXPECT_EQ(game->matchCount, 1);
    EXPECT_EQ(play.Heard(Names::RIGHT), 1);
    // Still the one from the miss above: `Heard` counts over the whole play.
    EXPECT_EQ(play.Heard(Names::WRONG), 1);
}

TEST_F(Band, AFingerRefusedAtItsBeginNeitherMovesItsBandageNorStopsTheLastOne) {
    for (int band = 0; band < GameBand::BAND_NUM - 1; ++band)
        Stick(band, Open()[0]);
    ASSERT_TRUE(play.WaitUntil([&] { return !game->isTouchBen; }, 2));
    // With a BAND_NUM of 5, bandages 0 to 3 are stuck by now, 4 is the last one needed and 5 is
    // left over.
    const int last = GameBand::BAND_NUM - 1, spare = last + 1;
    play.Press(Bandage(last), 0);
    play.Press(Bandage(spare), 1);
    // Finger 0 jumps to the spot in no time, while finger 1 still rests on the spare.
    play.MoveTo(Guide(Open()[0]), 0, 0);
    ASSERT_TRUE(play.WaitUntil([&] { return !Bandage(last)->IsActive(); }, 1));
    // The refused finger lets go while the last bandage moves onto its spot.
    play.Release(1);
    play.Release(0);
    EXPECT_TRUE(play.WaitUntil([&] { return game->isGameEnd; }, 2)) << "the last bandage's movement ran to its end";
    EXPECT_EQ(game->matchCount, GameBand::BAND_NUM);
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ended(); }, 6));
    EXPECT_EQ(play.Ending(), Outcome::Success);
}

TEST_F(Band, TwoHeldBandagesGoBackEachToItsOwnPlace) {
    const Vec3 first = Bandage(0)->Position(), second = Bandage(1)->Position();
    play.Press(Bandage(0), 0);
    // Within the pick-up's tenth of a second a second finger is refused, and its drag moves nothing.
    play.Press(Bandage(1), 1);
    // Half of the tenth of a second, so the refusal is tested inside its window; `isTouchBen`
    // below confirms that it has not closed.
    play.MoveTo(Aim::World(second + Vec3{-2, 0, 0}), 0.05f, 1);
    EXPECT_LT(Vec3::Distance(Bandage(1)->Position(), second), 0.001f);
    play.Release(1);
    EXPECT_LT(Vec3::Distance(Bandage(1)->Position(), second), 0.001f);
    EXPECT_TRUE(game->isTouchBen) << "the first bandage is still held";
    EXPECT_EQ(play.Heard(Names::WRONG), 0);

    // After it, a second finger may take another.
    play.Wait(0.2f);
    play.Press(Bandage(1), 1);
    // Both bandages are off their places before either finger lifts, so a home shared between the
    // two would send one of them wrong.
    play.MoveTo(Aim::World(second + Vec3{-3, 1, 0}), 0.2f, 1);
    play.MoveTo(Aim::World(first + Vec3{-3, -1, 0}), 0.2f, 0);
    play.Release(0);
    play.Release(1);
    EXPECT_LT(Vec3::Distance(Bandage(0)->Position(), first), 0.001f);
    EXPECT_LT(Vec3::Distance(Bandage(1)->Position(), second), 0.001f);
}

TEST_F(BandInPortuguese, AStuckBandageNamesNoBodyPart) {
    const int spot = Open()[0];
    Stick(0, spot);
    EXPECT_EQ(game->matchCount, 1);
    EXPECT_EQ(play.Heard(Names::RIGHT), 1);
    for (const char* voice :
         {Names::HEAD, Names::SHOULDER, Names::ELBOW, Names::ARM, Names::TUMMY, Names::HAND, Names::LEG, Names::KNEE})
        EXPECT_EQ(play.Heard(voice), 0) << voice;
}

}
}
