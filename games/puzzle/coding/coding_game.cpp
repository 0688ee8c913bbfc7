/*
 * Runs a round of the coding game from the sad opening to the ending. InitGame lays the road and
 * fills the list of directions; cards dropped on a question box then reach CheckCorrect, which
 * takes directions off that list and starts the character's step. OnGameLoop watches the list and
 * nowMove, which together decide when the round is over. While nowMove is set, the cards ignore
 * touches. A moving hint appears after idle time and goes at the next touch.
 */
#include "games/puzzle/coding/coding_game.h"

namespace Quorbel::GVTCodingGame {
namespace {

using Names = GVTCodingGameNames;

constexpr float HINT_AFTER_SECONDS = 6.5f;
constexpr float STEP_SECONDS = 1;

}

Task<> GVTCodingGameManager::SetAddressableBundle() {
    _gameData = co_await LoadGameData<GVTCodingGameData>(DataKey::ByIndex());
    _locSoundData = _gameData->GetLocSoundData();
    _soundData = _gameData->GetSoundData();
}

void GVTCodingGameManager::InitGame() {
    // The cards read Instance in OnEnable, so it has to be set before they are enabled.
    if (!*Instance)
        *Instance = this;
    GameStep = 0;
    // QuestionBoxSetting counts the directions that RoadSetting finds, so the road comes first.
    RoadSetting();
    QuestionBoxSetting();
    for (const Ref<AnimationClip>& clip : _game_GVT_Anim->Clips()) {
        if (clip->name.find("correct") == std::string::npos)
            continue;
        Log::Info("{}", clip->length);
        // Adds up all matching clips: two of 0.5 and 0.75 seconds make CheckCorrectCor wait 1.25
        // seconds before the step.
        _correctAnimTime += clip->length;
    }
}

Routine GVTCodingGameManager::OnGameIntro() {
    PlaySound(Names::BGM, 0, false, true);
    PlaySound(Names::SOUND_INTRO_SAD);
    co_await Seconds(1.9f);
    GameStepChange();
    PlayVoice(Names::SOUND_OPENING1);
    PlayAnimation(_game_Box_Anim, Names::ANIM_BOX_QUIZ + std::to_string(_endPointIndex));
    // From here on the character shows and hides with the ending stage, which OnGameOutro switches
    // on.
    _intro_End_GVT_Tran->SetParent(_gameStepObj[2]);
}

Routine GVTCodingGameManager::OnGameLoop() {
    float idleSeconds = 0;
    // The last answer empties the list while nowMove is still set, so the loop also waits for the
    // final step.
    while (!_correctDirectionList.Empty() || nowMove) {
        if (Input::TouchCount() > 0) {
            StopTutorialMotion(false);
            idleSeconds = 0;
        } else if (!_tutorial_Obj->IsActiveSelf()) {
            idleSeconds += Time::Delta();
            // Without a hint to give, the idle time keeps growing, and the hint shows on the first
            // frame that has one.
            if (idleSeconds >= HINT_AFTER_SECONDS && HasHint()) {
                StopTutorialMotion(true);
                _tutorialMoveCor = StartRoutine(TutorialMoveLoop());
            }
        }
        co_await NextFrame();
    }
    PlayAnimation(_game_GVT_Anim, Names::ANIM_GVT_DONE);
    PlaySound(Names::SOUND_ALL_CLEAR);
    PlayVoice(Names::SOUND_HAPPY_END);
    co_await Seconds(2);
}

Routine GVTCodingGameManager::OnGameOutro() {
    co_await NextFrame();
    _game_Box_Anim->SetBool(Names::PAR_ARRIVE, true);
    PlaySound(Names::SOUND_BIGGER, 0.15f);
    // Delayed sounds run in routines of their own, so both delays count from the same moment and
    // fall within the five seconds below.
    PlaySound(Names::SOUND_OPEN, 1.5f);
    co_await Seconds(5);
    _ending_Fx->SetActive(true);
    PlaySound(Names::SOUND_SCENE_CHANGE);
    co_await Seconds(0.8f);
    GameStepChange();
    PlayAnimation(_intro_End_GVT_Anim, Names::ANIM_GVT_GAME_ENDING);
    PlaySound(Names::SOUND_DOOR);
    PlayVoice(Names::SOUND_DOOR_OPEN);
    PlaySound(Names::SOUND_YAY, 1.5f);
}

Routine GVTCodingGameManager::OnGameEnding() {
    co_await Seconds(5.3f);
    ShowEnding(true);
}

void GVTCodingGameManager::QuestionBoxSetting() {
    // The field is replaced by its own child, so this may run only once; a second call would pick
    // a box out of the row.
    _top_Box_Tran = _top_Box_Tran->Child(_correctDirectionList.Count() == 5 ? 0 : 1);
    _top_Box_Tran->SetActive(true);
    QuestionBoxSpriteRenderSetting();
}

void GVTCodingGameManager::QuestionBoxSpriteRenderSetting() {
    // After the last answer there is no next box; leaving here keeps Child from being asked for
    // one past the end of the road.
    if (_correctDirectionList.Empty())
        return;
    const Ref<SceneObject> box = _top_Box_Tran->Child(_correctCount);
    _correctSpriteRenderer = box->Child(0)->Get<SpriteRenderer>();
    _correctQuestionBoxObj = _correctQuestionBoxTran = box->Child(1);
    _correctQuestionBoxAnim = _correctQuestionBoxTran->Child(0)->Get<Animator>();
    _correctQuestionBoxAnim->SetEnabled(true);
    PlaySound(Names::SOUND_QUESTIONMARK);
}

void GVTCodingGameManager::CheckCorrect(MoveDir btnDir, Ref<Sprite> sprite) {
    if (_correctDirectionList.Empty())
        return;
    // A wrong card leaves the list and the count alone, so the same box waits for another try.
    if (btnDir != _correctDirectionList.First()) {
        PlayAnimation(_game_GVT_Anim, Names::ANIM_GVT_WRONG);
        PlayAnimation(_correctQuestionBoxAnim, Names::ANIM_BOX_WRONG);
        PlaySound(Names::SOUND_WRONG);
        PlaySound(Names::SOUND_NARR);
        return;
    }

    nowMove = true;
    // The box fields still point at the box just answered; QuestionBoxSpriteRenderSetting below
    // moves them on to the next, so the picture must be set first.
    _correctSpriteRenderer->sprite = sprite;
    _correctSpriteRenderer->SetActive(true);
    _correctQuestionBoxObj->SetActive(false);
    _correct_Tran->SetPosition(_correctSpriteRenderer->Position());
    _correct_Fx->Play();

    // The list shrinks as the count grows: after two answers on a road of five, three directions
    // are left and box 2 is next.
    _correctDirectionList.RemoveAt(0);
    ++_correctCount;
    QuestionBoxSpriteRenderSetting();
    StartRoutine(CheckCorrectCor());
    Log::Info("correct");
}

Routine GVTCodingGameManager::CheckCorrectCor() {
    // The count has already gone up, so 1 means the first correct answer, which gets the spoken
    // reaction.
    if (_correctCount == 1)
        PlayVoice(Names::SOUND_REACTION_LOC);
    else
        PlaySound(Names::SOUND_REACTION);
    PlayAnimation(_game_GVT_Anim, Names::ANIM_GVT_CORRECT);
    PlaySound(Names::SOUND_CORRECT);
    co_await Seconds(_correctAnimTime);
    // Places and directions are added in pairs by the same walk, so the first place left belongs
    // to the answer just given.
    if (!_movePosList.Empty()) {
        Tween::Move(_game_GVT_Obj, _movePosList.TakeAt(0), STEP_SECONDS);
        PlaySound(Names::SOUND_MOVING);
        // As long as the tween, so the cards wake when the character arrives.
        co_await Seconds(STEP_SECONDS);
    }
    nowMove = false;
}

void GVTCodingGameManager::PlaySound(const std::string& soundName, float delay, bool loc, bool bgm) {
    // Background music starts at once; delay and loc have no effect on it.
    if (bgm)
        QBSoundManager::Instance()->PlayBGM(_soundData->GetBGMClip(soundName));
    else
        StartRoutine(PlaySoundCor(soundName, delay, loc));
}

// The name is taken by value because the routine outlives the call, and a reference to the
// caller's temporary string would dangle after the first wait.
Routine GVTCodingGameManager::PlaySoundCor(std::string soundName, float delay, bool loc) {
    co_await Seconds(delay);
    QBSoundManager::Instance()->PlaySound(
        loc ? _locSoundData->GetLocAudioClip(soundName) : _soundData->GetSFXClip(soundName), 1);
}

void GVTCodingGameManager::SetTutorialPosition(MoveDir dir, Vec3 position) {
    _moveDirectionPos.Set(dir, position + _tutorial_offset);
}

bool GVTCodingGameManager::HasHint() const {
    return !_correctDirectionList.Empty() && _moveDirectionPos.Contains(_correctDirectionList.First());
}

Routine GVTCodingGameManager::TutorialMoveLoop() {
    // HasHint must hold before this starts, since both the first direction and its card's place
    // are read unchecked.
    const Vec3 origin = _moveDirectionPos[_correctDirectionList.First()];
    const Vec3 goal = _correctQuestionBoxTran->Position() + _tutorial_offset;
    while (true) {
        _tutorial_Tran->SetPosition(origin);
        co_await NextFrame();
        PlayAnimation(_tutorial_Anim, Names::ANIM_TUTORIAL);
        co_await Seconds(1);
        Tween::Move(_tutorial_Obj, goal, 1);
        // The move takes one second, so the finger rests at the box for 0.4 seconds before it
        // starts again.
        co_await Seconds(1.4f);
    }
}

void GVTCodingGameManager::StopTutorialMotion(bool activeObject) {
    StopRoutine(std::exchange(_tutorialMoveCor, {}));
    // The tween runs apart from the routine; stopping only the routine would leave the finger
    // sliding.
    Tween::CancelOn(_tutorial_Obj);
    _tutorial_Obj->SetActive(activeObject);
}

void GVTCodingGameManager::GameStepChange() {
    // Needs a further stage in the list: the two calls, in the intro and the outro, go from 0 to 1
    // and from 1 to 2.
    _gameStepObj[GameStep + 1]->SetActive(true);
    _gameStepObj[GameStep]->SetActive(false);
    ++GameStep;
}

void GVTCodingGameManager::PlayAnimation(const Ref<Animator>& animator, const std::string& animName) {
    animator->Play(animName, 0);
}

void GVTCodingDirectionObject::OnEnable() {
    _gm = *GVTCodingGameManager::Instance;
    _sprite = Get<SpriteRenderer>()->sprite;
    StartRoutine(RecordHome());
}

Routine GVTCodingDirectionObject::RecordHome() {
    // The place is read one frame after enabling, so positioning done within that frame is
    // included.
    co_await NextFrame();
    ReturnBackPos = Position();
    _gm->SetTutorialPosition(_buttonDirection, Position());
}

void GVTCodingDirectionObject::TouchBeginCustom() {
    if (_gm->nowMove)
        return;
    _gm->PlaySound(Names::SOUND_TOUCH);
    TouchFramework::TouchBeginCustom();
}

void GVTCodingDirectionObject::DragCustom(const Touch& touch) {
    if (!_gm->nowMove)
        TouchFramework::DragCustom(touch);
}

void GVTCodingDirectionObject::TouchEndCustom() {
    if (!_gm->nowMove)
        TouchFramework::TouchEndCustom();
}

void GVTCodingDirectionObject::CheckCorrect(Ref<SceneObject> obj) {
    // The card goes home wherever it was dropped; only then is the target's name searched for the
    // marker.
    ResetPos();
    if (obj->name.find(DROP_TARGET) != std::string::npos)
        _gm->CheckCorrect(_buttonDirection, _sprite);
}

}
