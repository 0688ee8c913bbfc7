/*
 * Plays the princess nail game by touch until it ends: a princess is tapped in the lobby, the room
 * is decorated one tap at a time, and then the suit button is pressed. Decorating progress is not
 * remembered here; every quarter second DecorateNext reads the salon's own records and goes for
 * the first thing still lacking. A tap that had no effect is therefore simply tried again on a
 * later round.
 */
#include "games/makeover/princess/princess_nail_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

using namespace PrincessNail;

namespace {

/// The nails that also get a sticker.
constexpr FingerEnum STICKERED[] = {FingerEnum::LeftMiddleFinger, FingerEnum::RightIndexFinger,
                                    FingerEnum::RightRingFinger};

Ref<PrincessNailDataMgr> Salon() {
    return Scenes::FindComponent<PrincessNailDataMgr>(Hidden::Include);
}

// A nail can have a record that holds only a sticker, so finding a record is not enough and the
// colour is read too.
bool Polished(const PrincessNailDataMgr& salon, FingerEnum finger) {
    const NailShow* show = salon.GetNailShow(finger);
    return show && show->nailColor != NailColor::None;
}

bool Stickered(const PrincessNailDataMgr& salon, FingerEnum finger) {
    const NailShow* show = salon.GetNailShow(finger);
    return show && !show->sticker.empty();
}

/// Taps what brings the room one step nearer to ten painted nails, three stickers and a bracelet. False when it is
/// all on.
bool DecorateNext(Play& play, const PrincessRoomCtrl& room, int choice) {
    const Ref<PrincessNailDataMgr> salon = Salon();
    const auto nailOf = [&](FingerEnum finger) {
        return play.All<NailCtrl>().Find([&](const auto& nail) { return nail->fingerEnum == finger; });
    };
    // Only items lying directly under the row count, and the index wraps: with 4 items, index 6
    // gives item 2. The index must not be negative; an empty row gives an empty reference.
    const auto itemIn = [&](const Ref<UiRect>& row, int index) {
        List<Ref<NailItem>> items;
        for (const Ref<NailItem>& item : play.All<NailItem>()) {
            if (item->Owner()->Parent() == row->Owner())
                items.Add(item);
        }
        return items.Empty() ? Ref<NailItem>() : items[index % items.Count()];
    };
    // Makes at most one tap per call, in the order tab, nail, item, because an item goes onto the
    // salon's current finger.
    const auto decorate = [&](const Ref<Toggle>& tab, const Ref<UiRect>& row, FingerEnum finger, int item) {
        if (!tab->IsOn() || !row->Owner()->IsActive())
            return play.Tap(tab);
        if (salon->curFinger != finger) {
            if (play.CanTouch(nailOf(finger)))
                play.Tap(nailOf(finger));
            return;
        }
        if (const Ref<NailItem> choice = itemIn(row, item); play.CanTouch(choice))
            play.Tap(choice);
    };

    for (int value = 1; value <= 10; ++value) {
        const auto finger = static_cast<FingerEnum>(value);
        // The lambda returns nothing, so the comma supplies the true. With choice 2, finger 1 asks
        // for item 3 and finger 2 for item 4.
        if (!Polished(*salon, finger))
            return decorate(room.nailColorTog, room.nailColotContent, finger, value + choice), true;
    }
    for (const FingerEnum finger : STICKERED) {
        if (!Stickered(*salon, finger))
            return decorate(room.decorTog, room.decorContent, finger, static_cast<int>(finger) + choice), true;
    }
    if (salon->BraceletOrRingName.empty()) {
        if (!room.ringTog->IsOn() || !room.ringContent->Owner()->IsActive())
            play.Tap(room.ringTog);
        else if (const Ref<NailItem> bracelet = itemIn(room.ringContent, choice))
            play.Tap(bracelet);
        // True also when nothing could be tapped yet, so the caller does not press the suit button
        // early.
        return true;
    }
    return false;
}

}

PLAYER("lb_nail_princess", Outcome::Success,
       .errors = {{"gold", "the room logs the name of each bracelet put on as an error"},
                  {"shell", "the room logs the name of each bracelet put on as an error"},
                  {"gorvanti", "the room logs the name of each bracelet put on as an error"},
                  {"beads", "the room logs the name of each bracelet put on as an error"}}) {
    int choice = -1;
    bool shot = false;
    while (!play.Ended()) {
        if (const auto princess = play.FirstTouchable<PrincessBtn>()) {
            if (choice < 0)
                play.Shot("lobby");
            // Each seed dresses its own princess.
            choice = choice < 0 ? Random::Int(0, 4) : choice;
            const List<Ref<PrincessBtn>> all = play.All<PrincessBtn>();
            play.Tap(all.Count() == 4 ? all[choice] : princess);
        } else if (const auto room = play.All<PrincessRoomCtrl>().Find([](const auto&) { return true; })) {
            if (!DecorateNext(play, *room, std::max(choice, 0)) && play.CanTouch(room->suitBtn)) {
                // exchange returns the old flag, so the picture is taken once even if the button
                // needs another tap.
                if (!std::exchange(shot, true))
                    play.Shot("decorated");
                play.Tap(room->suitBtn);
            }
        }
        play.Wait(0.25f);
    }
}

}
