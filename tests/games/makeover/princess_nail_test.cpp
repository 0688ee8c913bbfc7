/*
 * Drives the princess nail game by touch and compares the salon's records with the pictures on the
 * hands and on the end page. Each test starts its own play and wraps it in Salon, whose helpers
 * look objects up afresh and wait where the scene needs time. Choose has to come before anything
 * that touches the room; after it a test opens a tab if it needs one, then puts items on nails.
 * Pictures are told apart by sprite name, and shown from hidden by alpha.
 */
#include "games/makeover/princess/princess_nail_game.h"
#include "tests/support/play/play.h"

#include <gmock/gmock.h>

namespace Quorbel::Testing {
namespace {

using namespace PrincessNail;

constexpr const char* SALON = "entry:NailsGame";

// Keeps only a reference, so the play must outlive it. The lookups can come back empty while the
// scene is still changing.
struct Salon {
    Play& play;

    Ref<PrincessNailDataMgr> Data() const { return Scenes::FindComponent<PrincessNailDataMgr>(Hidden::Include); }

    // Returns once the room exists and its left thumb takes a touch. Without that wait the next
    // taps could land before the room is ready, so a timeout throws instead of letting the test go
    // on.
    void Choose(PrincessType type) const {
        play.WaitUntil([&] { return bool(play.FirstTouchable<PrincessBtn>()); }, 20);
        play.Tap(play.All<PrincessBtn>().Find([&](const auto& button) { return button->princessType == type; }));
        if (!play.WaitUntil([&] { return Room() && play.CanTouch(Nail(FingerEnum::LeftThumb)); }, 10))
            throw Error("the room's nails never took a touch");
    }
    Ref<PrincessRoomCtrl> Room() const { return Scenes::FindComponent<PrincessRoomCtrl>(); }
    Ref<NailCtrl> Nail(FingerEnum finger) const {
        return play.All<NailCtrl>().Find([&](const auto& nail) { return nail->fingerEnum == finger; });
    }
    Ref<NailItem> Item(const std::string& name) const {
        return play.All<NailItem>().Find([&](const auto& item) { return item->Owner()->name == name; });
    }
    void Tab(const Ref<Toggle>& tab) const {
        play.Tap(tab);
        play.Wait(0.2f);
    }
    // The nail goes first because the item lands on the current finger. The tab holding the item
    // must already be open.
    void Put(FingerEnum finger, const std::string& item) const {
        play.Tap(Nail(finger));
        play.Tap(Item(item));
        play.Wait(0.2f);
    }
    // Gives null until the page is there, so it can be polled inside WaitUntil.
    Ref<SceneObject> EndPage() const {
        const auto page = Scenes::FindComponent<PrincessEndPage>();
        return page ? page->Owner() : nullptr;
    }
};

float Alpha(const Ref<Image>& image) {
    return image->color.a;
}

// The number in a sprite's name stands for the finger, and the right hand is the left plus five:
// left thumb 1, right thumb 6. The chosen princess changes the set, not the number.
TEST(PrincessNail, BareNailsArePickedByFingerAndPrincess) {
    Play play(SALON);
    const Salon salon{play};
    play.WaitUntil([&] { return bool(play.FirstTouchable<PrincessBtn>()); }, 20);
    const Ref<PrincessNailDataMgr> data = salon.Data();
    const std::pair<FingerEnum, int> cases[] = {{FingerEnum::LeftLittleFinger, 0}, {FingerEnum::LeftThumb, 1},
                                                {FingerEnum::LeftRingFinger, 4},   {FingerEnum::RightLittleFinger, 5},
                                                {FingerEnum::RightThumb, 6},       {FingerEnum::RightRingFinger, 9}};
    // No princess is chosen yet, so the white set is expected.
    for (const auto& [finger, index] : cases)
        EXPECT_EQ(data->GetNailSprites(finger)->name, Format("nail_white_{}", index));
    salon.Choose(PrincessType::SleepingBeauty);
    EXPECT_EQ(data->GetNailSprites(FingerEnum::RightThumb)->name, "nail_lilac_6");
    EXPECT_EQ(salon.Nail(FingerEnum::LeftThumb)->selfImg->sprite->name, "nail_lilac_1");
    EXPECT_EQ(data->GetNailPolishSprite(NailColor::None, FingerEnum::LeftThumb), nullptr);
    // A colour value with no polish gives null, just as None does.
    EXPECT_EQ(data->GetNailPolishSprite(static_cast<NailColor>(9), FingerEnum::LeftThumb), nullptr);
}

TEST(PrincessNail, ColoursStickersAndBraceletsStayWhereTheChildPutThem) {
    Play play(SALON);
    const Salon salon{play};
    salon.Choose(PrincessType::SnowWhite);
    const Ref<PrincessRoomCtrl> room = salon.Room();
    const Ref<PrincessNailDataMgr> data = salon.Data();

    // The thumb is the first nail: a colour goes straight onto it.
    play.Tap(salon.Item("polish_0"));
    const Ref<NailCtrl> thumb = salon.Nail(FingerEnum::LeftThumb);
    // The bare nail is hidden by alpha once the polish covers it. The last digit of the polish
    // sprite is again the finger's number, 1 for the left thumb.
    EXPECT_EQ(Alpha(thumb->selfImg), 0);
    EXPECT_EQ(thumb->nailColorImg->sprite->name, "polish_7_1");
    EXPECT_EQ(data->GetNailShow(FingerEnum::LeftThumb)->nailColor, NailColor::Pink);
    // Heard counts over the whole play, so the tap is measured against the count just before it.
    const int selects = play.Heard("select princess");
    play.Tap(thumb);
    EXPECT_EQ(play.Heard("select princess"), selects + 1);
    EXPECT_EQ(thumb->nailColorImg->sprite->name, "polish_7_1");

    // A sticker on a bare nail shows over it, and leaves the colour unchosen.
    salon.Tab(room->decorTog);
    salon.Put(FingerEnum::LeftIndexFinger, "sticker_star");
    const Ref<NailCtrl> index = salon.Nail(FingerEnum::LeftIndexFinger);
    EXPECT_EQ(index->stickerImg->sprite->name, "sticker_star");
    // The colour image is visible here although no colour is chosen, so its alpha does not tell
    // whether a nail is polished; the record does.
    EXPECT_EQ(Alpha(index->nailColorImg), 1);
    EXPECT_EQ(data->GetNailShow(FingerEnum::LeftIndexFinger)->nailColor, NailColor::None);

    // With the bracelets open, a nail takes no touch.
    salon.Tab(room->ringTog);
    const int heard = play.Heard("select princess");
    play.Tap(salon.Nail(FingerEnum::RightThumb));
    EXPECT_EQ(play.Heard("select princess"), heard);
    EXPECT_EQ(data->curFinger, FingerEnum::LeftIndexFinger);
    play.Tap(salon.Item("gorvanti"));
    // This item is a pair: part _0 goes on the left wrist and part _1 is a ring on the right hand.
    EXPECT_EQ(room->leftBraceletImg->sprite->name, "gorvanti 1_0");
    EXPECT_EQ(room->rightRingImg->sprite->name, "gorvanti 1_1");
    EXPECT_EQ(Alpha(room->leftBraceletImg), 1);
    EXPECT_EQ(Alpha(room->rightBraceletImg), 0);
    // A single bangle replaces the whole pair, so both the left bracelet and the right ring must
    // vanish.
    play.Tap(salon.Item("gold bangle"));
    EXPECT_EQ(room->rightBraceletImg->sprite->name, "gold bangle");
    EXPECT_EQ(Alpha(room->rightBraceletImg), 1);
    EXPECT_EQ(Alpha(room->leftBraceletImg), 0);
    EXPECT_EQ(Alpha(room->rightRingImg), 0);

    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTouch(room->suitBtn); }, 3));
    play.Tap(room->suitBtn);
    ASSERT_TRUE(play.WaitUntil([&] { return bool(salon.EndPage()); }, 5));
    play.Frame();
    const auto endNail = [&](FingerEnum finger) {
        return play.All<NailEndShow>().Find([&](const auto& nail) { return nail->fingerEnum == finger; });
    };
    EXPECT_EQ(endNail(FingerEnum::LeftThumb)->nail->sprite->name, "polish_7_1");
    // This nail got a sticker but no polish, so the end page shows the bare white nail under it.
    EXPECT_EQ(endNail(FingerEnum::LeftIndexFinger)->nail->sprite->name, "nail_white_2");
    EXPECT_EQ(endNail(FingerEnum::LeftIndexFinger)->sticker->sprite->name, "sticker_star");
    EXPECT_EQ(endNail(FingerEnum::RightMiddleFinger)->nail->sprite->name, "nail_white_8");
    for (const Ref<BraceletEnd>& slot : play.All<BraceletEnd>()) {
        // Just the right bracelet slot may be visible, since the bangle was put on last.
        const bool worn = slot->braceletEnum == BraceletEnum::rightBracelet;
        EXPECT_EQ(Alpha(slot->img), worn ? 1 : 0);
        if (worn)
            EXPECT_EQ(slot->img->sprite->name, "gold bangle");
    }

    // The ending screen comes six seconds after the end page, and the page praises the child first.
    play.Wait(5.5f);
    // The two waits bracket the six seconds: still running at 5.5, over by 6.5.
    EXPECT_FALSE(play.Ended());
    // Either phrase may be picked, so the sum is checked: one of them is heard, once.
    EXPECT_EQ(play.Heard("nail_you are amazing2") + play.Heard("nail_wow I love it2"), 1);
    play.Wait(1);
    EXPECT_TRUE(play.Ended());
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(PrincessNail, UndoTakesTheColoursAndBraceletsOffTheHandsToo) {
    Play play(SALON);
    const Salon salon{play};
    salon.Choose(PrincessType::Mermaid);
    const Ref<PrincessRoomCtrl> room = salon.Room();
    // The colours are open when the room starts, so no tab is tapped first.
    salon.Put(FingerEnum::RightRingFinger, "polish_3");
    salon.Tab(room->ringTog);
    play.Tap(salon.Item("beads"));
    // The beads put their ring on the left hand, the mirror image of the gorvanti pair.
    EXPECT_EQ(room->leftRingImg->sprite->name, "beads 1_1");
    EXPECT_EQ(Alpha(room->leftRingImg), 1);

    play.Tap(room->revocationBtn);
    const Ref<NailCtrl> ring = salon.Nail(FingerEnum::RightRingFinger);
    // Undo removes the nail's record altogether instead of setting its colour to None, and the
    // current finger returns to the left thumb.
    EXPECT_EQ(salon.Data()->GetNailShow(FingerEnum::RightRingFinger), nullptr);
    EXPECT_EQ(salon.Data()->curFinger, FingerEnum::LeftThumb);
    EXPECT_EQ(Alpha(ring->selfImg), 1);
    EXPECT_EQ(Alpha(ring->nailColorImg), 0);
    EXPECT_EQ(Alpha(room->leftRingImg), 0);
    EXPECT_EQ(Alpha(room->rightBraceletImg), 0);
}

TEST(PrincessNail, AnUnfoldedFoldingPhoneShowsTheFigureLargerAndLower) {
    struct Case {
        const char* model;
        int width, height;
        float y;
        Vec3 scale;
    };
    // The larger figure needs both the model and the screen size to match. The second case changes
    // the width and the third the model, and both fall back to the usual place; the first lies 480
    // lower, with x and y scaled 2.8 and z left at 2.3.
    const Case cases[] = {{"samsung SM-F916B", 2208, 1768, -2140, {2.8f, 2.8f, 2.3f}},
                          {"samsung SM-F916N", 2400, 1768, -1660, {2.3f, 2.3f, 2.3f}},
                          {"acme tablet", 2208, 1768, -1660, {2.3f, 2.3f, 2.3f}}};
    for (const Case& phone : cases) {
        Play play(SALON, {.width = phone.width, .height = phone.height});
        // Set before the first tap, so that the model is in place well before the end page lays
        // out the figure.
        Device::Facts().model = phone.model;
        const Salon salon{play};
        salon.Choose(PrincessType::SleepingBeauty);
        salon.Put(FingerEnum::LeftThumb, "polish_1");
        play.Wait(1);
        play.Tap(salon.Room()->suitBtn);
        ASSERT_TRUE(play.WaitUntil([&] { return bool(salon.EndPage()); }, 5)) << phone.model;
        ASSERT_TRUE(play.WaitUntil([&] { return bool(Scenes::FindComponent<PrincessEndAniShow>()); }, 5));
        const Ref<SceneObject> figure = Scenes::FindComponent<PrincessEndAniShow>()->Owner()->Parent();
        EXPECT_EQ(figure->Parent(), salon.EndPage());
        EXPECT_FLOAT_EQ(figure->LocalPosition().y, phone.y) << phone.model;
        // One distance checks the three axes together and leaves room for float rounding.
        EXPECT_LT(Vec3::Distance(figure->LocalScale(), phone.scale), 0.001f) << phone.model;
    }
}

}
}
