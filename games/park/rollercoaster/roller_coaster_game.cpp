/*
 * Seats nine shuffled shapes on three trains, three at a time. SetUpPlay makes all the pieces at
 * once and shows only the first train's; each piece then checks its own drop in CheckCorrect and
 * reports a match to CorrectCountUp. Every third match raises _gameStep, which either brings the
 * next train with its pieces or, after the last, ends the game loop.
 */
#include "games/park/rollercoaster/roller_coaster_game.h"

namespace Quorbel::RollerCoaster {

using namespace Park;
using Names = RollerCoasterGameSoundNames;
using Anims = RollerCoasterGameAnimNames;

namespace {

Ref<SpriteRenderer> MarkOf(const Ref<SceneObject>& seat) {
    return PictureOf(Descendant(seat, {1, 0}));
}

}

void RollerCoasterGame::SetUpPlay() {
    _correctCount = 0;
    _gameStep = 0;
    CommonMathematics::ShuffleArray(_orderIndexes);
    _shapeObjects = _data->shapeObjects;
    _trainShapeSprites = _data->trainShapeSprites;
    _trainParent = Descendant(this, {2, 0, 0, 0});

    for (int k = 0; k < SEAT_COUNT; ++k) {
        const int shape = _orderIndexes[k], slot = k % SEATS_A_TRAIN;
        MarkOf(Descendant(_trainParent, {k, 0}))->sprite = _trainShapeSprites[shape];
        if (slot == 0)
            CommonMathematics::ShuffleArray(_shapeOrderIndexes);
        // A piece's parent is the slot of its seat, but it lies where a shuffled slot stands. With
        // _shapeOrderIndexes 2 0 1, the piece for seat 3 belongs to slot 0 and lies at slot 2.
        const Vec3 home = _shapePosParent->Child(_shapeOrderIndexes[slot])->Position();
        const Ref<SceneObject> piece = _shapeObjects[shape]->CopyAt(home, {}, _shapePosParent->Child(slot));
        piece->SetActive(k < SEATS_A_TRAIN);
        piece->Get<RollerCoasterTouchSystem>()->ReturnBackPos = home;
    }
    _shapePosParent->SetActive(true);
}

Routine RollerCoasterGame::OnGameIntro() {
    PlayMusic();
    PlayEffect(Names::TRAIN_APPEAR_1);
    PlayEffect(Names::TRAIN_APPEAR_2);
    AnimatorOf(_shapePosParent)->speed = 0;
    co_await Seconds(1);
    AnimatorOf(_shapePosParent)->speed = 1;
}

void RollerCoasterGame::CorrectCountUp() {
    if (++_correctCount < SEATS_A_TRAIN)
        return;
    _correctCount = 0;
    if (++_gameStep < TRAIN_COUNT)
        StartRoutine(CorrectCountUpCor());
}

Routine RollerCoasterGame::CorrectCountUpCor() {
    const Ref<Animator> slots = AnimatorOf(_shapePosParent);
    co_await Seconds(0.75f);
    PlayEffect(Names::TRAIN_NEXT);
    AnimatorOf(_trainParent)->Play(Format("{}{}", Anims::TRAIN_NEXT, _gameStep + 1));
    slots->speed = 0;
    co_await Seconds(1);

    slots->speed = 1;
    slots->Play(Anims::SHAPE_ENTER);
    for (int i = 0; i < SEATS_A_TRAIN; ++i) {
        const Ref<SceneObject> slot = _shapePosParent->Child(i);
        // CheckCorrect has moved the last train's piece out of the slot, so child 0 is now the
        // next train's.
        slot->Child(0)->SetActive(true);
        // Once a piece is seated, its parent is the anchor, and TouchEndCustom can no longer lower
        // the order of the slot it came from.
        slot->Get<SortingGroup>()->sortingOrder = RESTING_ORDER;
    }
}

Routine RollerCoasterGame::OnGameOutro() {
    const Ref<SceneObject> ride = Descendant(this, {2, 0});
    const float chug = EffectLength(Names::TRAIN_APPEAR_2);
    PlayEffect(Names::TRAIN_APPEAR_2);
    AnimatorOf(_trainParent)->Play(Anims::ENDING);
    co_await Seconds(1.5f);

    AnimatorOf(ride)->Play(Anims::ENDING);
    AnimatorOf(ride->Child(4))->Play(Anims::ENDING);
    ride->Child(5)->SetActive(true);
    // The waits before and after the second chug add up to 3.5 seconds for any length up to 2.5: a
    // chug of 1.2 gives 1.3 and 2.2.
    co_await Seconds(2.5f - chug);

    PlayEffect(Names::TRAIN_APPEAR_2);
    co_await Seconds(chug + 1);

    AnimatorOf(_trainParent)->Play(Anims::ENDING_STEP_2);
    AnimatorOf(ride->Child(2))->Play(Anims::ENDING);
    co_await Seconds(0.5f);

    PlayEffect(Names::TRAIN_APPEAR_2);
    PlayEffect(Names::ENDING);
    PlayJingle();
}

void RollerCoasterTouchSystem::OnCreate() {
    constexpr std::string_view SUFFIX = "(Clone)";
    // Drops three leading characters and then the suffix of a copy, so "01_star(Clone)" gives
    // "star". A name of fewer than three characters would make substr throw.
    _soundName = Name().substr(3);
    if (const size_t at = _soundName.find(SUFFIX); at != std::string::npos)
        _soundName.erase(at, SUFFIX.size());
}

void RollerCoasterTouchSystem::TouchBeginCustom() {
    Parent()->Get<SortingGroup>()->sortingOrder = RollerCoasterGame::HELD_ORDER;
    RollerCoasterGame::Instance->PlayEffect(Names::TOUCH);
    RollerCoasterGame::Instance->PlayVoice(_soundName);
}

void RollerCoasterTouchSystem::TouchEndCustom() {
    TouchFramework::TouchEndCustom();
    if (const Ref<SortingGroup> slot = Parent()->Get<SortingGroup>())
        slot->sortingOrder = RollerCoasterGame::RESTING_ORDER;
}

void RollerCoasterTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const Ref<RollerCoasterGame> game = RollerCoasterGame::Instance;
    // A target with "Clone" in its name is another piece and not a seat, so no mark is read, and
    // "null" has to be absent from the names of pieces for the drop to be refused.
    const std::string wanted = NameHas(target, "Clone") ? "null" : MarkOf(target)->sprite->name.substr(4);
    if (!NameHas(this, wanted)) {
        game->PlayEffect(Names::WRONG);
        return ResetPos();
    }

    game->PlayEffect(Names::CORRECT);
    Get<BoxCollider2D>()->SetEnabled(false);
    TouchReciever->isActive = false;
    const Ref<SceneObject> anchor = target->Child(0);
    RestartAt(game->Partricle, anchor->Position());
    SetPosition(anchor->Position());
    Owner()->SetParent(anchor);
    // Set after the change of parent, because a local scale is relative to the parent.
    SetLocalScale(0.9f);
    AnimatorOf(Child(0))->Play(Anims::SHAPE_CORRECT);
    AnimatorOf(target)->Play(Anims::SHAPE_CORRECT);
    game->CorrectCountUp();
}

}
