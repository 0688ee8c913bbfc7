/*
 * Runs two pattern rounds in which one of two boxes has to match the covered last place.
 * StageStartCor lays out a round through SetHint and voices the visible shapes; TouchButton judges
 * a tapped box, and ButtonCor plays the reply and, after a right one, goes on to NextRound, which
 * starts StageStartCor again. _gameStep selects the board, the scale and the covered place, and
 * also counts finished rounds, by which the game loop ends.
 */
#include "games/park/lioncircus/lion_circus_game.h"

namespace Quorbel::LionCircus {

using namespace Park;
using Names = LionCircusGameSoundNames;
using Anims = LionCircusGameAnimNames;

void LionCircusGame::SetUpPlay() {
    _lionAnim = AnimatorOf(OnStage(LION)->Child(0));
    _magicianAnim = AnimatorOf(Descendant(OnStage(MAGICIANS), {0, 0}));
    _hintParents = {OnStage(BOARDS), OnStage(BOARDS + 1)};
    _buttons = {OnStage(BOXES)->Child(0), OnStage(BOXES + 1)->Child(0)};
    _touch = false;
    _shapeObjects = _data->shapeObjects;

    const auto release = [this](Touch) { _touch = false; };
    for (const Ref<SceneObject>& box : _buttons)
        box->Get<TouchReciever>()->SetOnTouchBegin([this, box](Touch) { TouchButton(box); })->SetOnTouchEnd(release);
    _magicianAnim->Get<TouchReciever>()->SetOnTouchBegin([this](Touch) { TouchMagician(); })->SetOnTouchEnd(release);
}

Routine LionCircusGame::OnGameIntro() {
    PlayMusic();
    _excludeIndex = Random::Int(0, SHAPE_COUNT);
    _gameStep = 0;
    StartRoutine(StageStartCor());
    co_await NextFrame();
}

void LionCircusGame::TouchMagician() {
    if (!TakesTouches())
        return;
    _magicianAnim->Play(Anims::MAGICIAN_TOUCH);
    _touch = true;
}

Ref<SceneObject> LionCircusGame::PutShape(int index, const Ref<SceneObject>& holder) const {
    return _shapeObjects[index]->CopyAt(holder->Position(), {}, holder);
}

float LionCircusGame::SetHint() {
    const Ref<SceneObject> board = _hintParents[_gameStep];
    CommonMathematics::ShuffleArray(_randomIndex);
    int place = 0, wrongIndex = 0;
    // Goes through the shuffled order twice. With order 2, 0, 1 and shape 0 excluded, step 0 fills
    // four places with 2 1 2 1; step 1 excludes none and fills six.
    for (int i = 0; i < 2 * SHAPE_COUNT; ++i) {
        const int index = _randomIndex[i % SHAPE_COUNT];
        if (index == _excludeIndex)
            continue;
        const Ref<SceneObject> shape = PutShape(index, board->Child(place));
        // Hides the last place, which is 3 in step 0 and 5 in step 1. Its sound name is still
        // added below, because ButtonCor voices the full pattern.
        shape->SetActive(place != 2 * _gameStep + 3);
        shape->SetLocalScale(shape->LocalScale() * scales[_gameStep]);
        _shapeSoundName.Add(shape->name.substr(0, shape->name.find('_')));
        // The end of the first period is what the covered place repeats.
        if (place++ == _gameStep + 1) {
            _correctIndex = index;
            // The wrong offer is drawn from all three shapes, so in step 0 it can be the one left
            // out of the pattern.
            do
                wrongIndex = _randomIndex[Random::Int(0, SHAPE_COUNT)];
            while (wrongIndex == _correctIndex);
        }
    }

    const int rightBox = Random::Int(0, 2);
    PutShape(_correctIndex, _buttons[rightBox]->Child(1));
    PutShape(wrongIndex, _buttons[1 - rightBox]->Child(1));

    if (_gameStep == 1) {
        OnStage(MAGICIANS)->Child(0)->SetActive(false);
        OnStage(MAGICIANS)->Child(1)->SetActive(true);
        _magicianAnim = AnimatorOf(Descendant(OnStage(MAGICIANS), {1, 0}));
    }
    board->SetActive(true);
    return AnimatorOf(board)->StateLength();
}

Routine LionCircusGame::StageStartCor() {
    const float introTime = SetHint();
    const int step = _gameStep;
    co_await Seconds(float(step) * 0.7f);
    for (int i = 0; i < _hintParents[step]->ChildCount() - 1; ++i) {
        PlayVoice(_shapeSoundName[i]);
        // Spreads the voices over the board's animation: three gaps in step 0, five in step 1.
        co_await Seconds(introTime / float(2 * step + 3));
        // A right answer can come while the voices run. It raises _gameStep, and this round's
        // voices then stop before they read another name.
        if (step != _gameStep)
            co_return;
    }
    for (const Ref<SceneObject>& box : _buttons)
        AnimatorOf(box)->Play(Anims::BOX_SCALE);
}

void LionCircusGame::TouchButton(Ref<SceneObject> box) {
    if (!TakesTouches())
        return;
    _touch = true;
    for (const Ref<SceneObject>& button : _buttons)
        AnimatorOf(button)->Play(Anims::BOX_STOP);
    // A wrong answer ends before its first wait, and so leaves the handle empty.
    _buttonCor = StartRoutine(ButtonCor(NameHas(Descendant(box, {1, 0}), _shapeObjects[_correctIndex]->name), box));
}

Routine LionCircusGame::ButtonCor(bool correct, Ref<SceneObject> box) {
    _magicianAnim->Play(box->Parent()->name);
    if (!correct) {
        AnimatorOf(box)->Play(Anims::BOX_WRONG);
        PlayEffect(Names::WRONG);
        _buttonCor = nullptr;
        co_return;
    }

    if (_gameStep == LAST_STEP)
        OnStage(FINALE)->SetActive(true);
    AnimatorOf(box)->Play(Anims::BOX_CORRECT);
    PlayEffect(Names::CORRECT);
    // The board is taken with the old value. From here _gameStep counts rounds done, so the first
    // jump is "ch_lion_jump_round01", and after the last round OnGameLoop starts its closing 7.1
    // seconds while this routine plays on.
    const Ref<SceneObject> board = _hintParents[_gameStep++];
    Reveal(board, box);
    co_await Seconds(_magicianAnim->StateLength() + 0.4f);

    _magicianAnim->Play(Anims::MAGICIAN_CORRECT);
    _lionAnim->Play(Format("{}{}", Anims::LION_JUMP, _gameStep));
    const float jumpTime = _lionAnim->StateLength();
    for (int i = 0; i < board->ChildCount(); ++i) {
        PlayVoice("lion_" + _shapeSoundName[i]);
        co_await Seconds(jumpTime * 0.25f + 0.5f);
    }
    PlayEffect(Names::CLAP);
    co_await Seconds(EffectLength(Names::CLAP) + 0.2f);

    if (_gameStep <= LAST_STEP)
        NextRound(board, box);
}

void LionCircusGame::Reveal(const Ref<SceneObject>& board, const Ref<SceneObject>& box) {
    const Ref<SceneObject> lastSlot = board->Child(board->ChildCount() - 1);
    RestartAt(Particles[0], box->Position());
    RestartAt(Particles[1], lastSlot->Position() + Vec3{0, 1.5f, 0});
    // Flips both active flags, so that the cover goes and the shape hidden by SetHint appears. A
    // second call would undo the first.
    for (const int coverOrShape : {0, 1})
        lastSlot->Child(coverOrShape)->SetActive(!lastSlot->Child(coverOrShape)->IsActiveSelf());
}

void LionCircusGame::NextRound(const Ref<SceneObject>& board, const Ref<SceneObject>& box) {
    board->SetActive(false);
    _excludeIndex = NONE_EXCLUDED;
    // TouchButton judges a box by the first child of its child 1, so the old offers have to go
    // before SetHint adds new ones.
    for (const Ref<SceneObject>& button : _buttons)
        Descendant(button, {1, 0})->Destroy();
    OnStage(PROPS)->Child(2)->SetActive(true);
    OnStage(PROPS)->Child(1)->SetActive(false);
    AnimatorOf(OnStage(CURTAIN))->Play(Anims::NEXT_ROUND);
    OnStage(LION)->Translate({-1.5f, 0, 0}, Space::World);
    _lionAnim->Play(Anims::NEXT_ROUND_LION);
    _magicianAnim->Play(Anims::MAGICIAN_IDLE);
    AnimatorOf(box)->Play(Anims::BOX_STOP);
    // SetHint appends and the voices read from index 0, so the old names must be gone before the
    // next round starts.
    _shapeSoundName.Clear();
    StartRoutine(StageStartCor());
    // TakesTouches refuses every touch while this handle is set.
    _buttonCor = nullptr;
}

}
