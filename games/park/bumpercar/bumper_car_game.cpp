/*
 * Runs three rounds of seating riders in bumper cars. A dropped rider checks the car's name, plays
 * the effect and goes home, then reports to BumperCarGame, which hides its picture for the round.
 * After the third rider the game moves GameStep on, swaps the places and shows the next pictures.
 */
#include "games/park/bumpercar/bumper_car_game.h"

namespace Quorbel::BumperCars {

using namespace Park;
using Names = BumperCarGameSoundNames;
using Anims = BumperCarGameAnimNames;

void BumperCarGame::SetUpPlay() {
    ShuffleDragObjPosition();
    _correctCount = 0;
    GameStep = 0;
}

// Moves the riders round in a ring of random order: with {2, 0, 1}, rider 2 takes the place of 0,
// 0 that of 1, and 1 the old place of 2, which is why that one is saved first.
void BumperCarGame::ShuffleDragObjPosition() {
    CommonMathematics::ShuffleArray(orderIndexes);
    const auto rider = [this](int i) { return _dragObjectsParent->Child(orderIndexes[i]); };
    const Vec3 first = rider(0)->Position();
    rider(0)->SetPosition(rider(1)->Position());
    rider(1)->SetPosition(rider(2)->Position());
    rider(2)->SetPosition(first);
}

Routine BumperCarGame::OnGameIntro() {
    PlayMusic();
    _bumperCarsParent->SetActive(true);
    co_await Seconds(AnimatorOf(_bumperCarsParent)->StateLength());
    PlayEffect(Names::ITEM_ENTER);
    _dragObjectsParent->SetActive(true);
    co_await Seconds(AnimatorOf(_dragObjectsParent)->StateLength());
    // Touch is enabled only after the entrance has played, because GameSetting records the current
    // position as the one to return to.
    for (int j = 0; j < CAR_COUNT; ++j)
        _dragObjectsParent->Child(j)->Get<BumperCarTouchSystem>()->GameSetting();
}

void BumperCarGame::CorrectCountUp(int index) {
    // Kept to tell whether this drop finished the round; otherwise, or after the last round,
    // nothing is set up anew.
    const int step = GameStep;
    ++_correctCount;
    _dragObjectsParent->Child(index)->Child(GameStep)->SetActive(false);
    PlayEffect(Names::CORRECT_0);
    PlayEffect(Names::CORRECT_1);
    if (_correctCount >= CAR_COUNT)
        ++GameStep;
    if (GameStep == step || GameStep >= STEP_COUNT)
        return;

    _correctCount = 0;
    _dragObjectsParent->SetActive(false);
    ShuffleDragObjPosition();
    _dragObjectsParent->SetActive(true);
    PlayEffect(Names::ITEM_ENTER);
    for (int j = 0; j < CAR_COUNT; ++j) {
        const Ref<SceneObject> rider = _dragObjectsParent->Child(j);
        rider->Child(GameStep)->SetActive(true);
        // Must follow the shuffle, or the rider would return to its place of the round before.
        rider->Get<BumperCarTouchSystem>()->GameSetting();
    }
}

Routine BumperCarGame::OnGameOutro() {
    PlayEffect(Names::ENDING);
    PlayJingle();
    const Ref<SceneObject> cars = Child(2);
    for (int i = 0; i < CAR_COUNT; ++i) {
        AnimatorOf(cars->Child(i))->Play(Anims::ENDING);
        AnimatorOf(_bumperCarsParent->Child(i)->Child(0))->Play(Anims::ENDING);
    }
    cars->Child(4)->SetActive(true);
    co_await NextFrame();
}

void BumperCarTouchSystem::GameSetting() {
    ReturnBackPos = Position();
    TouchReciever->isActive = true;
}

void BumperCarTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const Ref<BumperCarGame> game = BumperCarGame::Instance;
    if (!target || !NameHas(target, Name()) || game->GameStep >= BumperCarGame::STEP_COUNT) {
        game->PlayEffect(Names::WRONG);
        return ResetPos();
    }
    const int place = Owner()->SiblingIndex();
    const int step = game->GameStep;
    // The effect rises by 0.75 * step / k: 0 in step 0, 0.75 in step 1, and in step 2 it is 1.5,
    // 0.75 or 0.5 for places 0, 1 and 2.
    const float k = step == 2 ? float(place + 1) : 1;
    if (game->Particle) {
        game->Particle->SetActive(false);
        const Vec3 spot = target->Child(_correctObjOrderIndexes[step])->Position();
        game->Particle->SetPosition(spot + Vec3{0, BumperCarGame::RISE * float(step) / k, 0});
        game->Particle->SetActive(true);
    }
    if (const Ref<Animator> car = AnimatorOf(target))
        car->Play(Format("{}{}", Anims::CORRECT_ANIM, step));
    // The rider goes home before it is counted, since the count may shuffle the places and give it
    // a new home.
    TouchFramework::ResetPos();
    game->CorrectCountUp(place);
}

}
