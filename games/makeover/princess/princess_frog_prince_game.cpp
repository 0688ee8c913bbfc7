/*
 * Runs a game of timing in which the prince must be a frog whenever the princess looks back. The
 * touch callbacks set isfrog and nowTouch while OnGameLoop runs its clock and reads them at each
 * turn. isEnd and the active game step decide whether a touch may change the prince. The intro
 * points princessAnim and princeAnim at the scene being shown, and the success count is carried
 * into the outro to choose the ending.
 */
#include "games/makeover/princess/princess_frog_prince_game.h"

#include "engine/store/store_within.h"

namespace Quorbel::FrogPrince {
namespace {

// Indexes into gameStep, whose order has to match.
constexpr int OPENING = 0, TUTORIAL = 1, GAME = 2, HAPPY_END = 3, SAD_END = 4;

}

int PrincessFrogPrinceGame::TutorialShown() {
    return SavedIntWithin(TUTORIAL_KEY, 0, 0, TUTORIAL_SHOWINGS);
}

void PrincessFrogPrinceGame::OnCreate() {
    // The opening stands still until OnGameIntro sets the speed to 1.
    gameStep[OPENING]->Get<Animator>()->speed = 0;
}

Task<> PrincessFrogPrinceGame::SetAddressableBundle() {
    _princessFrogPrinceGameData = co_await LoadGameData<PrincessFrogPrinceGameData>(DataKey::ByIndex().Released());
    locSoundData = _princessFrogPrinceGameData->GetLocSoundData();
    soundData = _princessFrogPrinceGameData->GetSoundData();
}

void PrincessFrogPrinceGame::InitGame() {
    QBSoundManager::Instance()->PlayBGM(soundData->GetBGMClip("bgm_frog"));
    touch->SetOnTouchBegin([this](Touch) { OnDragBegin(); })
        ->SetOnTouchDrag([](Touch) {})
        ->SetOnTouchEnd([this](Touch) { OnDragEnd(); });
}

void PrincessFrogPrinceGame::PlayEffect(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(soundData->GetSFXClip(name));
}

bool PrincessFrogPrinceGame::Listening() const {
    return !isEnd && gameStep[GAME]->IsActive();
}

// nowTouch is recorded even when the touch is otherwise ignored, because the loop needs to know
// after a turn whether the finger is still down.
void PrincessFrogPrinceGame::OnDragBegin() {
    nowTouch = true;
    if (!Listening())
        return;
    isfrog = true;
    PlayEffect("touch");
    PlayEffect("prince to frog");
    princeAnim->Play("02_game_change_2", 0);
}

void PrincessFrogPrinceGame::OnDragEnd() {
    nowTouch = false;
    if (!Listening())
        return;
    // Not reached while a turn is judged; OnGameLoop then makes up for the missed lift itself.
    isfrog = false;
    PlayEffect("prince to frog");
    princeAnim->Play("02_game_change", 0);
}

// Both the tutorial and the game scene must keep the prince as child 0 and the princess as child
// 1.
void PrincessFrogPrinceGame::TakeActors(const Ref<SceneObject>& scene) {
    princessAnim = scene->Child(1)->Get<Animator>();
    princeAnim = scene->Child(0)->Get<Animator>();
}

Routine PrincessFrogPrinceGame::OnGameIntro() {
    gameStep[OPENING]->Get<Animator>()->speed = 1;
    PlayEffect("hahaha");
    co_await Seconds(1.5f);
    PlayEffect("prince to frog");
    co_await Seconds(0.5f);
    PlayEffect("when fail");
    co_await Seconds(0.5f);
    PlayEffect("frog");
    co_await Seconds(0.5f);
    co_await Seconds(1.5f);

    gameStep[OPENING]->SetActive(false);
    const int shown = TutorialShown();
    if (shown < TUTORIAL_SHOWINGS) {
        // Counted and saved before the tutorial plays, so one that is broken off still counts. A
        // stored 4 shows it a last time and becomes 5.
        Store::SetInt(TUTORIAL_KEY, shown + 1);
        Store::Save();
        const Ref<SceneObject> tutorial = gameStep[TUTORIAL];
        tutorial->SetActive(true);
        TakeActors(tutorial);
        co_await Seconds(2);
        princessAnim->Play("ani_side_princess_turn_2");
        co_await Seconds(1);
        PlayEffect("try to touch");
        const Ref<SceneObject> finger = tutorial->Child(3);
        finger->SetActive(true);
        finger->Get<Animator>()->Play("ani_finger_touchhold");
        co_await Seconds(0.5f);
        princeAnim->Play("02_game_change_2");
        PlayEffect("touch");
        co_await Seconds(0.6667f);
        co_await Seconds(0.34f);
        princessAnim->speed = 1;
        co_await Seconds(2);
    }

    gameStep[TUTORIAL]->SetActive(false);
    gameStep[GAME]->SetActive(true);
    // The finger counts from the moment the game scene shows, so its prince answers from then on, not the tutorial's
    // (or none, after the tutorial's last start).
    TakeActors(gameStep[GAME]);
    PlayEffect("whistle");
    co_await Seconds(1);
    PlayEffect("whistle");
    co_await Seconds(1);
    PlayEffect("whistle");
    co_await Seconds(1.1f);
    gameStep[GAME]->Child(3)->SetActive(false);
    TakeActors(gameStep[GAME]);
}

Routine PrincessFrogPrinceGame::OnGameLoop() {
    // Seconds until she turns: 8, then 5.5, then 3. The next value, 0.5, is below 1 and ends the
    // loop after three good turns.
    float nextTime = 8;
    float beforeTime = Time::Now();
    isEnd = false;
    while (true) {
        // The warning comes 2 seconds before the turn, so after 6, 3.5 and 1 seconds. Testing the
        // mark itself makes it sound once per round.
        if (Time::Now() > beforeTime + nextTime - 2 && !bangObj->IsActiveSelf()) {
            PlayEffect("guess");
            bangObj->SetActive(true);
        }
        if (Time::Now() <= beforeTime + nextTime) {
            co_await NextFrame();
            continue;
        }

        bangObj->SetActive(false);
        // Shuts out touches from here on. When the loop ends at this turn, the flag stays set and
        // the prince no longer changes.
        isEnd = true;
        if (!isfrog) {
            princessAnim->Play("ani_side_princess_turn_surprised");
            PlayEffect("when look back");
            co_await Seconds(0.5f);
            PlayEffect("when fail");
            co_return;
        }
        ++success;
        princessAnim->Play("ani_side_princess_turn_2");
        PlayEffect("when look back");
        nextTime -= 2.5f;
        if (nextTime < 1)
            co_return;
        co_await Seconds(2);
        isEnd = false;
        // The clock restarts after the 2 second pause, so the pause does not eat into the next,
        // shorter round.
        beforeTime = Time::Now();
        princessAnim->Play("ani_side_princess_turn");
        // A finger lifted during the turn left him a frog, so he is changed back here. If it is
        // down, he stays a frog.
        if (!nowTouch) {
            isfrog = false;
            PlayEffect("prince to frog");
            princeAnim->Play("02_game_change");
        }
        PlayEffect("when look back");
        co_await NextFrame();
    }
}

Routine PrincessFrogPrinceGame::OnGameOutro() {
    co_await Seconds(3);
    // Being caught at the third turn still leaves 2 successes and a happy ending; being caught at
    // the second leaves 1 and a sad one.
    const bool happy = success >= 2;
    gameStep[happy ? HAPPY_END : SAD_END]->SetActive(true);
    PlayEffect(happy ? "happy ending" : "sad ending");
    gameStep[GAME]->SetActive(false);
    co_await NextFrame();
}

Routine PrincessFrogPrinceGame::OnGameEnding() {
    co_await Seconds(3);
    // A caught prince is cheered for playing too.
    ShowEnding(true);
}

}
