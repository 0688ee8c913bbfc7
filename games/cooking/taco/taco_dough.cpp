/*
 * Turns contacts between the rolling pin and the dough into growth, then into a finished tortilla.
 * Dragging the Stick swings the pin about the centre and moves its carrier; contacts reach
 * dough::OnOverlapBegin, which counts them and starts corScale to grow the shape or swap it. The
 * last shape starts a chain that needs no input: WaitSomeSec warms the tortilla, ParticleShow
 * offers the check button, then SetStepType and ShowTipsVoice speak.
 */
#include "games/cooking/taco/taco_dough.h"

#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_page_support.h"
#include "games/cooking/taco/taco_scene_manager.h"

#include <cmath>

namespace Quorbel::Cooking {
using TacoPage::Game;

void DoughManager::OnCreate() {
    if (!*Instance) {
        Instance = Ref<DoughManager>(this);
        Game()->HideCheckBtn();
        if (Game()->checkBtn)
            Game()->checkBtn->SetLocalScale(1);
    }
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    audio->StartRoutine(audio->GetVoiceClip("02.taco_shape into circle", false));
}

void DoughManager::OnStart() {
    AudioMgr::Instance()->GetEffectClip("try to touch", false);
    TacoSceneManager::curStepType = TacoEveryStepType::None;
    if (PastaTutorial::Instance)
        (*PastaTutorial::Instance)->MixTutorial(false);
    Msg::Add("HideDoughTutoRotate", &DoughManager::HideDoughTutoRotate, this);
}

void DoughManager::HideDoughTutoRotate() {
    TacoPage::PauseHint();
}

void dough::OnOverlapBegin(Ref<Collider2D>) {
    // With 5 children the flat tortilla is child 4, and 5 == 4 + 1 stops the counting there, so
    // the warming is not started again.
    if (Owner()->ChildCount() == curActivateDough + 1)
        return;
    const Ref<DoughManager> manager = *DoughManager::Instance;
    if (manager)
        QBSoundManager::Instance()->PlaySound(manager->step2_roller);
    // The counter starts at 1, so the first contact only raises it to 2. The second finds 2,
    // resets it to 0, and the increment below leaves 1 again.
    if (curDouchCnt > 1) {
        curDouchCnt = 0;
        doughCnt += 2;
        if (!scaleCoroutine.IsRunning())
            scaleCoroutine = StartRoutine(corScale());
    }
    ++curDouchCnt;
}

Routine dough::corScale() {
    if (const Ref<DoughManager> manager = *DoughManager::Instance)
        QBSoundManager::Instance()->PlaySound(manager->step2_doughbigger);
    // A count of 2 grows the shape and 4 swaps it; if growth was still running at 4, the next
    // counted pass arrives with 6 and swaps it then.
    if (doughCnt > 2) {
        if (curActivateDough < Owner()->ChildCount() - 1)
            DoOtherDough();
        scaleCoroutine = {};
        co_return;
    }
    const Ref<SceneObject> shape = Owner()->Child(curActivateDough);
    const float target = GROWTH * shape->LocalScale().x;
    // The scale rises by one unit a second, so 1 to 1.05 takes about 0.05 s. The last frame can
    // overshoot, which setting the exact target afterwards corrects.
    while (shape->LocalScale().x < target) {
        shape->SetLocalScale(shape->LocalScale() + Vec3::ONE * Time::Delta());
        co_await NextFrame();
    }
    shape->SetLocalScale(target);
    scaleCoroutine = {};
}

void dough::DoOtherDough() {
    doughCnt = 0;
    Owner()->Child(curActivateDough)->SetActive(false);
    curActivateDough += 2;
    Owner()->Child(curActivateDough)->SetActive(true);
    if (curActivateDough == Owner()->ChildCount() - 1)
        WaitSomeSec();
}

void dough::WaitSomeSec() {
    Msg::Send("HideStick");
    TacoPage::EndHint();
    if (redObj) {
        redObj->SetActive(true);
        Tween::Alpha(redObj, GLOW_ALPHA, GLOW_SECONDS).PingPong();
    }
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    audio->GetEffectClip("bake tortilla", false);
    audio->PlayVoice("02.taco_getting warm");
    if (smokeObj)
        smokeObj->SetActive(true);
    Tween::Alpha(doughCompleteImg->Owner(), 1, WARMING_SECONDS).OnComplete([this] { ParticleShow(); });
}

void dough::ParticleShow() {
    if (particleAnim) {
        particleAnim->Owner()->SetActive(true);
        particleAnim->SetTrigger("circle");
    }
    TacoSceneManager::curStepType = TacoEveryStepType::None;
    Game()->ShowCheckBtn();
    StartRoutine(SetStepType());
}

Routine dough::SetStepType() {
    co_await AudioMgr::Instance()->PlayVoiceWait("02.taco_such well made");
    StartRoutine(ShowTipsVoice());
    // Set after the spoken line has ended, so the idle hint stays at None while it plays.
    TacoSceneManager::curStepType = TacoEveryStepType::Mix;
}

Routine dough::ShowTipsVoice() {
    co_await Seconds(TIPS_DELAY);
    AudioMgr::Instance()->PlayVoice("03.sandwich_press green when done");
}

void dough::OnDisable() {
    // The sound service is gone once the library is closing.
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    if (!audio)
        return;
    audio->StopEffect(std::string("bake tortilla"));
    audio->SetGetUpdatingEffectCorNull();
}

void Stick::OnStart() {
    Msg::Add("HideStick", &Stick::HideStick, this);
}

void Stick::OnDrag(const PointerEvent& event) {
    Msg::Send("HideDoughTutoRotate");
    const Vec2 direction = event.position - Vec2(centerPoint->Position());
    // A finger straight above the centre, direction (0, 50), gives 90 degrees. On the centre
    // itself there is no direction, so the angle is 0.
    const float degrees = direction.Length() < 1e-5f ? 0 : std::atan2(direction.y, direction.x) * 180 / 3.14159265f;
    Owner()->SetEuler({0, 0, degrees});
    const Ref<SceneObject> carrier = Owner()->Child(0);
    carrier->SetLocalPosition(carrier->LocalPosition() + Vec3(0, 1, 0));
}

}
