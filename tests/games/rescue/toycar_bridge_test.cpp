/*
 * Plays the toy car bridge game through a Play and checks what the pieces, the ghosts and the
 * sounds do. Ready brings a game to the point where pieces can be carried; GapOf then pairs a tray
 * piece with its ghost, and Carry drags the piece to a spot. The first two tests call static
 * functions of the game manager and need no Play, and the trigger test fills in its state by hand.
 * Sounds add up over a whole Play, so an expected count includes what earlier steps of the same
 * test caused.
 */
#include "tests/games/rescue/toycar_bridge_play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace ToyCarBridgePlay;
using Names = ToyCarBridegeNames;

constexpr const char* WOOD = "entry:Toycar_Bridge_Wood";

// Waits for play to begin and then 0.3 s more before handing the game over. A wait that runs out
// is recorded as a failure by EXPECT_TRUE but does not stop the caller, which still gets the game.
Ref<ToyCarBridgeGameManager> Ready(Play& play) {
    const auto game = play.The<ToyCarBridgeGameManager>();
    EXPECT_TRUE(play.WaitUntil([&] { return Playing(*game); }));
    play.Wait(0.3f);
    return game;
}

TEST(ToyCarBridge, UniqueNumbersComeFromTheRangeWithoutRepeats) {
    // Only the first row names std::tuple; the others are converted to its type. Asking for more
    // numbers than the range holds gives the whole range: a max of 2 with a count of 4 yields two
    // numbers, and a max of 0 yields an empty list, for which the inner loop does not run.
    for (const auto& [max, count, expected] : {std::tuple{7, 4, 4}, {3, 3, 3}, {2, 4, 2}, {0, 4, 0}}) {
        const List<int> picked = ToyCarBridgeGameManager::PickUniqueNumbers(max, count);
        EXPECT_EQ(picked.Count(), expected) << max << ' ' << count;
        for (int index = 0; index < picked.Count(); ++index) {
            EXPECT_GE(picked[index], 0);
            EXPECT_LT(picked[index], max);
            // IndexOf finds the first place of a value, so a repeat fails at its second place: in
            // 2, 0, 2 the last number has index 2 but is found at 0.
            EXPECT_EQ(picked.IndexOf(picked[index]), index) << "no number twice";
        }
    }
}

TEST(ToyCarBridge, TheResourceKeyChoosesTheBridgeAndTheGhostsGrey) {
    for (const auto& [key, index, grey] :
         {std::tuple{"block", 0, 200}, {"wood", 1, 255}, {"jungle", 2, 200}, {"default", 0, 123}}) {
        // Passed in and changed by BridgeIndex. It starts at a value that none of the three known
        // keys sets, so that the last row can tell an untouched grey from one that was written.
        std::uint8_t colorByte = 123;
        EXPECT_EQ(ToyCarBridgeGameManager::BridgeIndex(key, colorByte), index) << key;
        EXPECT_EQ(colorByte, grey) << key << ": another key leaves the grey as it was";
    }
}

TEST(ToyCarBridge, AGhostLosesItsPictureGoesGreyAndHalfSeenWhileItsCopyKeepsItsLook) {
    // The greys are the byte values 255 and 200 as shares of 255, since the colour is compared in
    // floats: 1.0 for wood and about 0.784 for the block bridge.
    for (const auto& [entry, grey] : {std::pair{WOOD, 1.0f}, {"entry:Toycar_Bridge_Block", 200 / 255.0f}}) {
        Play play(entry);
        const auto game = Ready(play);
        for (const Ref<SceneObject>& piece : TrayPieces(*game)) {
            const Ref<SceneObject> gap = GapOf(*game, piece);
            ASSERT_TRUE(gap);
            EXPECT_EQ(gap->tag, Names::CORRECT_TAG);
            EXPECT_EQ(piece->tag, Names::TARGET_TAG);
            const auto& ghosts = gap->Get<MeshRenderer>()->materials;
            const auto& own = piece->Get<MeshRenderer>()->materials;
            ASSERT_EQ(ghosts.Count(), own.Count());
            for (int index = 0; index < own.Count(); ++index) {
                // The two lists must not share a material, or fading the ghost would fade the
                // piece in the tray as well.
                EXPECT_NE(ghosts[index], own[index]) << "the ghost's materials are its own";
                EXPECT_FLOAT_EQ(ghosts[index]->MainColor().a, 0.5f);
                EXPECT_FLOAT_EQ(own[index]->MainColor().a, 1);
                // The ghost's alpha is raised to 1 first, so that only red, green and blue are
                // compared.
                EXPECT_EQ(ghosts[index]->MainColor().WithAlpha(1), own[index]->MainColor()) << "its colour stays";
                EXPECT_EQ(ghosts[index]->GetColor(Names::GHOST_COLOR), Color(grey, grey, grey, 1)) << entry;
                EXPECT_FALSE(ghosts[index]->GetTexture(Names::MAIN_TEXTURE));
            }
        }
        // Made a std::string so that the texts are compared and not the two pointers.
        if (std::string(entry) != WOOD) {
            const Ref<SceneObject> piece = TrayPieces(*game)[0];
            const auto& own = piece->Get<MeshRenderer>()->materials;
            // One material with a picture is enough; the piece may have others without.
            EXPECT_GE(
                own.FindIndex([](const Ref<Material>& each) { return bool(each->GetTexture(Names::MAIN_TEXTURE)); }), 0)
                << "a toy block's copy keeps its letter";
        }
    }
}

TEST(ToyCarBridge, AWrongDropOrOneOnNoGapGoesBackAndTheRightOneSnapsIn) {
    Play play(WOOD);
    const auto game = Ready(play);
    const Ref<SceneObject> piece = TrayPieces(*game)[0];
    const Ref<SceneObject> gap = GapOf(*game, piece);
    // Some other ghost among the gaps chosen for this round, so the piece touches a gap but not
    // the one it fits.
    const Ref<SceneObject> wrong =
        game->bridgeContainer->selectedBlockObjects.Find([&](const Ref<SceneObject>& each) { return each != gap; });
    // Kept from before the first drop, because a right drop takes the piece out of its holder, and
    // the later checks compare against where it was.
    const Ref<SceneObject> holder = piece->Parent();

    Carry(play, *game, piece, wrong->Position());
    play.Wait(0.2f);
    EXPECT_EQ(play.Heard(Names::WRONG), 1);
    EXPECT_EQ(game->correctCount, 0);
    EXPECT_LT((piece->Position() - holder->Position()).Length(), 0.01f) << "back in its tray slot";
    EXPECT_TRUE(wrong->IsActive());

    // Well above its own gap, touching none.
    Carry(play, *game, piece, gap->Position() + Vec3{0, 3.5f, 0});
    play.Wait(0.2f);
    // The count goes from 1 to 2: a drop on no gap sounds the same as one on the wrong gap.
    EXPECT_EQ(play.Heard(Names::WRONG), 2);
    EXPECT_EQ(piece->Parent(), holder);

    // Two failed drops come first, so this also shows that a returned piece can be picked up again
    // and still fits.
    Carry(play, *game, piece, gap->Position());
    play.Wait(0.2f);
    EXPECT_EQ(play.Heard(Names::CORRECT), 1);
    EXPECT_EQ(game->correctCount, 1);
    EXPECT_FALSE(gap->IsActive()) << "the ghost goes";
    EXPECT_LT((piece->Position() - gap->Position()).Length(), 0.01f);
    EXPECT_EQ(piece->tag, Names::UNTAGGED);
    EXPECT_EQ(piece->Parent(), holder->Parent()) << "it leaves the floating holder";
    EXPECT_FALSE(piece->Get<BoxCollider3D>()->isTrigger);
    EXPECT_TRUE(game->bridgeContainer->correctEffect->IsActive());

    // A placed piece is no longer picked up.
    Carry(play, *game, piece, piece->Position() + Vec3{0, -3, 0});
    play.Wait(0.2f);
    // The ghost is inactive by now, but its position still marks the place where the piece must
    // stay.
    EXPECT_LT((piece->Position() - gap->Position()).Length(), 0.01f);
    // The three carries before the piece was placed gave one touch sound apiece; the fourth, on
    // the placed piece, adds none.
    EXPECT_EQ(play.Heard(Names::TOUCH), 3);
}

TEST(ToyCarBridge, APieceHeldWhenTheTouchIsTakenAwayGoesBackAsIfLetGo) {
    Play play(WOOD);
    const auto game = Ready(play);
    const Ref<SceneObject> piece = TrayPieces(*game)[0];
    const Ref<SceneObject> holder = piece->Parent();
    // The piece's place on the screen in pixels, so that the press lands on it and the drag can be
    // given as an offset of 150 pixels.
    const Vec2 at = Seen(*game, piece->Position());
    play.Press(Aim::Pixel(at));
    play.MoveTo(Aim::Pixel(at + Vec2{0, 150}), 0.3f);
    // An ASSERT, since cancelling the touch would show nothing if no piece were held.
    ASSERT_EQ(game->selectedObject, piece);
    // As when the device takes the screen away, a call comes in or the game is paused.
    InputFeed::CancelAll();
    play.Wait(0.2f);
    EXPECT_FALSE(game->selectedObject);
    EXPECT_EQ(play.Heard(Names::WRONG), 1);
    EXPECT_LT((piece->Position() - holder->Position()).Length(), 0.01f) << "back in its tray slot";
    EXPECT_TRUE(holder->Parent()->Get<Animator>()->IsEnabled()) << "and floating again";
}

TEST(ToyCarBridge, APieceWeighsTheFirstGapItMetAgainstTheGapsItTouches) {
    Play play(WOOD);
    const auto game = Ready(play);
    // Stands at the origin, so a gap's x is also its distance from the piece. The list of touched
    // gaps is filled by hand in place of real contacts.
    const Ref<SceneObject> piece = SceneObject::Create("piece");
    const auto trigger = piece->Add<ToyCarBridegeTrigger>();
    const auto gapAt = [](const char* name, float x) {
        const Ref<SceneObject> gap = SceneObject::Create(name);
        gap->SetPosition({x, 0, 0});
        return gap;
    };
    const Ref<SceneObject> first = gapAt("first", 1), nearer = gapAt("nearer", 0.5f), far = gapAt("far", 3);
    EXPECT_FALSE(trigger->CheckDistance()) << "touching no gap";

    trigger->LstBasketTrans = {first, nearer};
    // The nearer gap wins at 0.5 against 1, although the other comes first in the list.
    EXPECT_EQ(trigger->CheckDistance(), nearer);
    EXPECT_EQ(trigger->NearObjectTrans, first) << "the first one met is remembered";

    trigger->LstBasketTrans = {far};
    // The list now holds only the gap at 3, but the remembered one at 1 is still weighed against
    // it.
    EXPECT_EQ(trigger->CheckDistance(), first) << "remembered and nearer, it wins though it is not touched";
    first->SetPosition({5, 0, 0});
    // With the remembered gap moved out to 5, the touched one at 3 is nearer.
    EXPECT_EQ(trigger->CheckDistance(), far);
}

TEST(ToyCarBridge, OnlyTheBlockBridgeBumps) {
    for (const auto& [entry, bumps] :
         {std::pair{"entry:Toycar_Bridge_Block", 1}, {WOOD, 0}, {"entry:Toycar_Bridge_Jungle", 0}}) {
        Play play(entry);
        Ready(play);
        // Both sounds belong to the opening: they are counted as soon as Ready returns, before any
        // piece is touched.
        EXPECT_EQ(play.Heard(Names::W_BUMP), bumps) << entry;
        EXPECT_EQ(play.Heard(Names::CRUSH), 1) << entry;
    }
}

}
}
