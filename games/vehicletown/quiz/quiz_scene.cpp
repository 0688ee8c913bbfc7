/*
 * Plays three garage rounds, in which a vehicle is shown, hidden and then picked by button.
 * QuizScene loads the clips and runs the game's phases, QuizSceneManager steps through the rounds,
 * and QuizSceneActiveObj animates one round. A right button calls the manager's DoCorrect, which
 * starts the round's own routine; that routine ends by calling GameRefresh for the next round or
 * the end. The parts find each other through the static Instance fields, so those must be set
 * before a round starts.
 */
#include "games/vehicletown/quiz/quiz_scene.h"

#include <numbers>

namespace Quorbel::VehicleTown::GarageQuiz {
namespace {

using Names = MotorValeQuizNames;

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
/// The shutter's local height when it is all the way up.
constexpr float SHUTTER_OPEN_Y = 10;
/// The small car waits this far to the right of its place before it drives in, and drives off to this x.
constexpr float SMALL_CAR_AWAY = 26, SMALL_CAR_GONE_X = -30;

}

// The game.

Task<> QuizScene::SetAddressableBundle() {
    _gameData = co_await LoadGameData<MotorValeQuizGameData>(DataKey::ByResKey());
    _soundData = _gameData->GetSoundData();
    _locSoundData = _gameData->GetLocSoundData();
    bgmClip = _soundData->GetBGMClip(Names::BGM);
    shutterClip = _soundData->GetSFXClip(Names::SHUTTER);
    commingClip = _soundData->GetSFXClip(Names::COMMING);
    wrongClip = _soundData->GetSFXClip(Names::WRONG);
    rightClip = _soundData->GetSFXClip(Names::RIGHT);
    ssingClip = _soundData->GetSFXClip(Names::SSING);
    // CorGameEnd picks from this list with a number from 0 to 2, so it has to keep three entries.
    trumpetClip = {_soundData->GetSFXClip(Names::TRUMPET_ONE), _soundData->GetSFXClip(Names::TRUMPET_TWO),
                   _soundData->GetSFXClip(Names::TRUMPET_THREE)};
    dilingClip = _soundData->GetSFXClip(Names::Diring);
}

void QuizScene::InitGame() {
    isGameEnd = false;
    // Set before the quiz object is copied, because a round's OnStart fetches its voice clip
    // through Instance.
    Instance = this;
    QBSoundManager::Instance()->PlayBGM(bgmClip);
    _gameData->GetQuizSceneObject()->CopyAt({0, 0, 0}, {}, Owner()->Child(2));
}

Routine QuizScene::OnGameIntro() {
    co_await NextFrame();
}

Routine QuizScene::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
}

Routine QuizScene::OnGameOutro() {
    co_await Seconds(3);
}

Routine QuizScene::OnGameEnding() {
    ShowEnding(true);
    co_await NextFrame();
}

void QuizScene::GameEnd() {
    QBSoundManager::Instance()->StopBGM();
    StartRoutine(CorGameEnd());
}

Routine QuizScene::CorGameEnd() {
    // The flag goes up before the cheer, so OnGameLoop can finish at once; the 3 s of OnGameOutro
    // then leave time for the 0.8 s pause and the clips.
    isGameEnd = true;
    co_await Seconds(0.8f);
    // The upper bound is left out, so n is 0, 1 or 2. One draw picks both sounds: 1 gives
    // trumpetClip[1] with "praise-1".
    const int n = Random::Int(0, 3);
    praiseClip = _locSoundData->GetLocAudioClip("praise-" + std::to_string(n));
    PlaySound(trumpetClip[n]);
    PlaySound(praiseClip);
}

Ref<SoundClip> QuizScene::GetLocAudioClip(const std::string& name) const {
    return _locSoundData->GetLocAudioClip(name);
}

void QuizScene::PlaySound(const Ref<SoundClip>& clip) {
    QBSoundManager::Instance()->PlaySound(clip);
}

// The order of the rounds.

void QuizSceneManager::OnCreate() {
    if (*Instance)
        return;
    Instance = this;
    fx_star = Owner()->FindDeep("fx_star_quiz")->Get<Animator>();
}

void QuizSceneManager::OnStart() {
    ShowRound();
}

void QuizSceneManager::ShowRound() {
    // gameIdx is used directly as the child index and starts at 1, so child 0 is not a round.
    const Ref<SceneObject> round = Owner()->Child(gameIdx);
    curActiveObj = round->Get<QuizSceneActiveObj>();
    round->SetActive(true);
}

void QuizSceneManager::GameRefresh() {
    gameIdx += 1;
    // The index goes 1, 2, 3 and ends the game at 4, which is the animated child and no round. The
    // return comes before the hiding, so the third round stays in view during the cheer.
    if (gameIdx >= 4) {
        QuizScene::Instance->GameEnd();
        return;
    }
    Owner()->Child(4)->Get<Animator>()->SetTrigger("Idle");
    curActiveObj->Owner()->SetActive(false);
    ShowRound();
}

void QuizSceneManager::DoCorrect() {
    curActiveObj->StartRoutine(curActiveObj->DoCorrect());
}

// A round.

std::string QuizSceneActiveObj::VehicleWord(const std::string& roundName) {
    // "round_bus" gives "bus" and "a_b_bus" also gives "bus"; a name that ends with "_" gives an
    // empty word.
    const std::size_t cut = roundName.rfind('_');
    return cut == std::string::npos ? roundName : roundName.substr(cut + 1);
}

void QuizSceneActiveObj::OnStart() {
    smallCarMove = false;
    carNameClip = QuizScene::Instance->GetLocAudioClip(VehicleWord(Owner()->name));
    // The resting places are read before anything moves, since the routines below return to them.
    // A small car placed at x 2 is remembered as 2 and then waits at 28.
    oldShutterY = shutter->LocalPosition().y;
    oldsmallCarX = smallCar->LocalPosition().x;
    shadowObj = shutter->Child(0);
    shadowObj->SetActive(false);
    smallCar->SetLocalPosition(smallCar->LocalPosition() + Vec3(SMALL_CAR_AWAY, 0, 0));
    StartRoutine(CorSound());
    StartRoutine(CorIntro());
}

Routine QuizSceneActiveObj::CorSound() {
    co_await Seconds(0.8f);
    QuizScene::PlaySound(moveSoundClip);
    QuizScene::PlaySound(QuizScene::Instance->ssingClip);
}

Routine QuizSceneActiveObj::CorIntro() {
    ShutterUp();
    co_await Seconds(2);
    ShutterDown();
    // The car and the shadow start while the shutter may still be falling: at speed 10 it has come
    // down about 4 units by now. The shadow is its child and moves with it.
    co_await Seconds(0.4f);
    StartRoutine(CorSmallCarIn());
    StartRoutine(CorShadowIn());
}

RoutineHandle QuizSceneActiveObj::ShutterUp() {
    // Up and down share one handle, so a new move cuts off the old one and carries on from the
    // height reached.
    StopRoutine(m_shutterMove);
    m_shutterMove = StartRoutine(CorShutterUp());
    return m_shutterMove;
}

RoutineHandle QuizSceneActiveObj::ShutterDown() {
    StopRoutine(m_shutterMove);
    m_shutterMove = StartRoutine(CorShutterDown());
    return m_shutterMove;
}

Routine QuizSceneActiveObj::CorShutterUp() {
    QuizScene::PlaySound(QuizScene::Instance->shutterClip);
    while (shutter->LocalPosition().y < SHUTTER_OPEN_Y) {
        shutter->SetLocalPosition(shutter->LocalPosition() + Vec3(0, shutterSpeed * Time::Delta(), 0));
        co_await NextFrame();
    }
    // The last step can overshoot by up to a frame's travel, so the exact height is set. This also
    // puts x and z at 0, where the shutter is expected to stand.
    shutter->SetLocalPosition({0, SHUTTER_OPEN_Y, 0});
}

Routine QuizSceneActiveObj::CorShutterDown() {
    QuizScene::PlaySound(QuizScene::Instance->shutterClip);
    while (shutter->LocalPosition().y > oldShutterY) {
        shutter->SetLocalPosition(shutter->LocalPosition() - Vec3(0, shutterSpeed * Time::Delta(), 0));
        co_await NextFrame();
    }
    shutter->SetLocalPosition({0, oldShutterY, 0});
}

Routine QuizSceneActiveObj::CorSmallCarIn() {
    QuizScene::PlaySound(QuizScene::Instance->commingClip);
    // Buttons ignore taps until the car has arrived. The way in is 26 units, about 1.3 s at speed
    // 20.
    smallCarMove = true;
    while (smallCar->LocalPosition().x > oldsmallCarX) {
        smallCar->SetLocalPosition(smallCar->LocalPosition() - Vec3(smallCarSpeed * Time::Delta(), 0, 0));
        co_await NextFrame();
    }
    smallCar->SetLocalPosition({oldsmallCarX, 0, 0});
    smallCarMove = false;
}

Routine QuizSceneActiveObj::CorSmallCarOff() {
    while (smallCar->LocalPosition().x > SMALL_CAR_GONE_X) {
        smallCar->SetLocalPosition(smallCar->LocalPosition() - Vec3(smallCarSpeed * Time::Delta(), 0, 0));
        co_await NextFrame();
    }
    smallCar->SetLocalPosition({SMALL_CAR_GONE_X, 0, 0});
}

void QuizSceneActiveObj::SetShadowAlpha(float alpha) {
    shadowObj->Get<SpriteRenderer>()->color = {1, 1, 1, alpha};
}

Routine QuizSceneActiveObj::CorShadowIn() {
    shadowObj->SetActive(true);
    SetShadowAlpha(0);
    const Ref<SpriteRenderer> shadow = shadowObj->Get<SpriteRenderer>();
    while (shadow->color.a < 0.9f) {
        const float step = 5 * Time::Delta();
        // The step goes to all four channels, so red, green and blue rise above 1 on the way;
        // SetShadowAlpha(1) brings them back to plain white. The fade takes about 0.18 s.
        shadow->color = shadow->color + Color(step, step, step, step);
        co_await NextFrame();
    }
    SetShadowAlpha(1);
}

Routine QuizSceneActiveObj::CorShadowOut() {
    SetShadowAlpha(1);
    const Ref<SpriteRenderer> shadow = shadowObj->Get<SpriteRenderer>();
    while (shadow->color.a > 0) {
        const float step = 5 * Time::Delta();
        // The colour darkens along with the alpha, from 1 to 0 in about 0.2 s; the closing call
        // restores white at alpha 0.
        shadow->color = shadow->color - Color(step, step, step, step);
        co_await NextFrame();
    }
    SetShadowAlpha(0);
}

Routine QuizSceneActiveObj::DoCorrect() {
    Log::Info("Do Correct!");
    StartRoutine(CorSmallCarOff());
    // Only the fade is waited for, so the shadow is gone before the shutter rises, while the small
    // car drives off alongside.
    co_await CorShadowOut();
    correctObj->Get<Animator>()->SetTrigger("Ending");
    ShutterUp();
    QuizScene::Instance->bigParticle->Copy()->Destroy(3);
    QuizScene::PlaySound(QuizScene::Instance->dilingClip);
    co_await Seconds(0.8f);
    QuizScene::PlaySound(carNameClip);
    co_await Seconds(2.2f);
    ShutterDown();
    co_await Seconds(1);
    // Comes last, 4 s after the shutter began to rise, because it can hide the very object this
    // routine runs on.
    QuizSceneManager::Instance->GameRefresh();
}

// An answer.

void QuizSceneButton::OnCreate() {
    // An Animator on the button could write the same scale and position that the routines below
    // change, so it is removed before they start.
    if (const Ref<Animator> own = Get<Animator>())
        own->DestroyComponentNow();
    StartRoutine(CorIdle());
}

Routine QuizSceneButton::CorIdle() {
    bool first = true;
    while (true) {
        // The sine is added to the current scale rather than assigned, so the pulse of CorCorrect
        // can work on top of the breathing. One breath takes about 3.1 s, and the loop has no end
        // of its own.
        SetLocalScale(LocalScale() + Vec3(1, 1, 1) * (std::sin(idleX) * 0.0005f));
        if (!first)
            idleX += 2 * Time::Delta();
        first = false;
        co_await NextFrame();
    }
}

void QuizSceneButton::TouchBeginCustom() {
    if (*QuizSceneActiveObj::smallCarMove)
        return;
    if (isCorrect) {
        // The flag is never cleared, so a right answer counts once. A second run would call
        // GameRefresh twice and skip a round.
        if (!std::exchange(m_correctStarted, true))
            correctAnimCoroutine = StartRoutine(CorCorrect());
    } else if (!wrongAnimCoroutine.IsRunning() && !correctAnimCoroutine.IsRunning()) {
        wrongAnimCoroutine = StartRoutine(CorWrong());
    }
}

Routine QuizSceneButton::CorWrong() {
    QuizScene::PlaySound(QuizScene::Instance->wrongClip);
    const Vec3 rest = LocalPosition();
    while (x < TWO_PI) {
        const Vec3 at = LocalPosition();
        // The shake adds to the current position and sets z to 0, so the whole rest position is
        // put back afterwards, and the phase is cleared for the next wrong tap.
        SetLocalPosition({at.x + std::sin(x) * 0.04f, at.y, 0});
        x += 50 * Time::Delta();
        co_await NextFrame();
    }
    SetLocalPosition(rest);
    x = 0;
}

Routine QuizSceneButton::CorCorrect() {
    QuizScene::PlaySound(QuizScene::Instance->rightClip);
    const Ref<Animator> star = QuizSceneManager::Instance->fx_star;
    // The button's local position is used as the star's own, so both need parents with the same
    // local space.
    star->Owner()->SetLocalPosition(LocalPosition());
    star->SetTrigger("tap");
    while (x < TWO_PI) {
        // The first half of the sine grows the button and the second shrinks it again, in about
        // 0.63 s. With the pause below, the round reacts roughly 1.1 s after the tap.
        SetLocalScale(LocalScale() + Vec3(1, 1, 1) * (std::sin(x) * 0.005f));
        x += 10 * Time::Delta();
        co_await NextFrame();
    }
    co_await Seconds(0.5f);
    QuizSceneManager::Instance->DoCorrect();
}

}
