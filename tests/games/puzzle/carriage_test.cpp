/*
 * Checks how a carriage part is dragged, refused, attached and wiggled, which praise is heard, and
 * how DragCtrl mixes the parts. A part and its slot share an eventkey. Most tests first wait for
 * skinObj to go inactive, because the parts cannot be taken before that.
 */
#include "games/puzzle/carriage/pumpkin_ctrl.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace DragKit;
using Dev::PumpkinCtrl;

constexpr const char* GAME = "entry:PumpkinCarriage";

// Part and slot have the same key, so T decides which of the two "LeftWheel" gives.
template <class T>
Ref<T> WithKey(Play& play, const std::string& key) {
    return play.All<T>().Find([&](const auto& each) { return each->eventkey == key; });
}

// Returns void because ASSERT_TRUE needs that of the function it stands in.
void WaitForTheParts(Play& play) {
    ASSERT_TRUE(play.WaitUntil([&] { return !play.The<PumpkinCtrl>()->skinObj->IsActive(); }));
}

TEST(Carriage, APartReturnsFromAnotherPlaceAndIsTakenByItsOwnWhileHeld) {
    Play play(GAME);
    const auto wheel = WithKey<DragItem>(play, "LeftWheel");
    play.Tap(Aim::World(wheel->Position()));
    // The tap came too early to take a part, so all six are still there.
    EXPECT_EQ(play.The<PumpkinCtrl>()->availItems.Count(), 6);
    WaitForTheParts(play);
    const Vec3 home = wheel->Position();
    const float tilt = wheel->Owner()->Euler().z;

    play.Press(wheel);
    play.MoveTo(Aim::Share({0.5f, 0.95f}));
    play.Wait(0.5f);
    // Another part's slot does not take the wheel, even after a rest over it.
    play.MoveTo(WithKey<DragSlot>(play, "RightWheel"), 0.3f);
    play.Wait(0.5f);
    play.Release();
    play.Wait(1.5f);
    EXPECT_EQ(wheel->dragItemStatus, DragItemStatus::Free);
    EXPECT_LT(Vec3::Distance(wheel->Position(), home), 0.1f);
    // Half size is the scale of a part at home; in its slot it grows to 1.
    EXPECT_NEAR(wheel->LocalScale().x, 0.5f, 0.001f);
    EXPECT_NEAR(wheel->Owner()->Euler().z, tilt, 0.01f);

    const auto slot = WithKey<DragSlot>(play, "LeftWheel");
    play.Press(wheel);
    play.MoveTo(slot, 0.3f);
    play.Wait(0.6f);
    // Checked before the release: its own slot takes the part while the finger is still down.
    EXPECT_EQ(wheel->dragItemStatus, DragItemStatus::Attached);
    play.Release();
    EXPECT_EQ(wheel->Parent(), slot->Owner());
    EXPECT_EQ(wheel->LocalPosition(), Vec3::ZERO);
    EXPECT_EQ(wheel->LocalScale(), Vec3::ONE);
    EXPECT_EQ(play.Heard("wrong"), 1);
}

TEST(Carriage, IdlePartsWiggleAndCannotBeGrabbedMeanwhile) {
    Play play(GAME);
    WaitForTheParts(play);
    const auto top = WithKey<DragItem>(play, "TopBody");
    play.Wait(2.9f);
    // Silent at 2.9 and heard by 3.1, so the idle alert falls between the two.
    EXPECT_EQ(play.Heard("puzzle alert"), 0);
    play.Wait(0.2f);
    EXPECT_EQ(play.Heard("puzzle alert"), 1);
    play.Tap(Aim::World(top->Position()));
    // The part cannot be grabbed during the wiggle; the same tap works once its tween is over.
    EXPECT_EQ(play.Heard("button"), 0);
    play.Wait(1.5f);
    EXPECT_FALSE(Tween::IsTweening(top));
    play.Tap(top);
    EXPECT_EQ(play.Heard("button"), 1);
}

TEST(Carriage, OnlyAnEnglishDeviceHearsPraise) {
    for (const std::string language : {"en", "es"}) {
        Play play(GAME, {.language = language});
        EXPECT_EQ(play.Finish(), Outcome::Success);
        // Either word may be picked, so the two are added: exactly one for "en", none for "es".
        EXPECT_EQ(play.Heard("excellent") + play.Heard("perfect"), language == "en" ? 1 : 0);
        EXPECT_EQ(play.Heard("horse walking"), 1);
    }
}

TEST(DragCtrl, MixingSwapsThePartsPlacesAndMakesThemHome) {
    Play play(GAME);
    const auto game = play.The<PumpkinCtrl>();
    const auto base = SceneObject::Create("base")->Add<Dev::DragCtrl>();
    base->isRandPos = true;
    base->slotParentList = {game->slotParent, game->slotParent};
    base->itemParentList = {game->itemParent, game->itemParent};
    List<Vec3> before, after;
    for (const auto& part : play.All<DragItem>())
        before.Add(part->Position());
    base->InitGame();
    for (const auto& part : play.All<DragItem>()) {
        // The recorded start must follow the swap, or the part would return to its old place.
        EXPECT_EQ(part->transRecorder->startPos, part->Position());
        // Takes the old place within 0.001 of the new one, so that rounding does not upset the
        // exact comparisons below.
        after.Add(before.Find([&](Vec3 place) { return Vec3::Distance(place, part->Position()) < 0.001f; }));
    }
    EXPECT_NE(after, before);
    // Together with the check above: something moved, yet no place was lost or used twice.
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
}

}
}
