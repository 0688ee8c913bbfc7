/*
 * Runs the radish story as a chain of steps counted by processNum: 0 to 3 for the helpers, 4 for
 * the finish. OnCreate draws the variant, and InitGame works out the bar's shares and starts
 * Opening. Each step then plays its arrival, opens the taps, counts them in CountToPull and ends
 * in EndStep, which starts the next. isPlayAni keeps taps from counting while a story plays, and
 * isClick, despite its name, says whether the idle timer runs. Stories live on a shared host, so
 * OnDestroy has to stop them.
 */
#include "games/words_and_toys/pulling/pulling_radish_ctrl.h"

namespace Quorbel::Dev {
namespace {

using Names = Pulling::PullingSoundNames;

/// Who comes in at each step, with the camera that shows the line so far.
struct Step {
    const char* in;
    const char* idle;
    const char* pull;
    float size, x;
    const char* appear; ///< Said once the helper has arrived.
    const char* scene;
};

constexpr Step STEPS[] = {
    {"-yeye-in", "-yeye-idle", "-yeye-ba", 6.8f, 9, "", ""},
    {"-nainai-in", "-nainai-idle", "-nainai-ba", 7.3f, 7.5f, Names::SFX_GRANDMA_APPEAR, Names::SFX_GRANDMA_SCENE},
    {"-mao-in", "-mao-idle", "-mao-ba", 7.8f, 6.8f, Names::SFX_CAT_APPEAR, Names::SFX_CAT_SCENE},
    {"-shu-in", "-shu-idle", "-shu-ba", 8.3f, 5.4f, Names::SFX_MOUSE_APPEAR, Names::SFX_MOUSE_SCENE},
};
constexpr const char* PULLED_OUT_ANI = "-piaozou";

constexpr float HAND_BASE_SCALE = 0.35f, HAND_GROWTH = 0.15f, HAND_SECONDS = 0.15f, HAND_HIDE_AFTER = 0.2f;
constexpr const char* BUTTON_HOLDER = "yezichild";

std::string Named(int variant, const char* name) {
    return *name ? Format("{}{}", variant, name) : std::string();
}

}

void PullingRadishCtrl::OnCreate() {
    randomRadish = Random::Int(1, VARIANTS + 1);
    MouseClickNum = Random::Int(2, 4);
    processAni = Named(randomRadish, "-luobo");
    const int variant = randomRadish - 1;
    if (quan) {
        UiRect::Of(quan)->SetSize({quanScale[variant], quanScale[variant]});
        quan->SetLocalPosition({quanPosX[variant], quanPosY[variant], 0});
    }
    if (gameSkeleton) {
        gameSkeleton->Owner()->SetLocalPosition({radishPosX[variant], SKELETON_Y, 0});
        SkeletonAnimUtil::Play(gameSkeleton, processAni, false);
    }
}

Task<> PullingRadishCtrl::SetAddressableBundle() {
    m_PullingRadishDataData = co_await LoadGameData<Pulling::PullingRadishData>(DataKey::ByIndex());
}

void PullingRadishCtrl::InitGame() {
    gameSkeleton->startingLoop = false;
    m_soundData = m_PullingRadishDataData->GetSoundData();
    m_locSoundData = m_PullingRadishDataData->GetLocSoundData();
    m = p = CountMouseClickNum = processNum = 0;
    motionNum = 1;
    processSlider->SetValue(0);
    // With 5 taps and 4 links a tap adds 1 / 20 = 0.05.
    addValue = 1 / (linkCount * linkNum);
    // The mouse shares what the first three steps leave: 1 - 5 * 3 * 0.05 = 0.25, so 0.125 a tap
    // for two taps. CountToPull fixes the number of those steps at three, so linkCount has to stay
    // 4 for the bar to end at 1. With 5 it would stop at 0.8.
    mouseAddValue = (1 - linkNum * (linkCount - 1) * addValue) / MouseClickNum;
    isCountValid = true;
    isClick = false;
    clickTimeCount = 0;
    click = 0;
    handClick->SetLocalScale(HAND_BASE_SCALE);
    LastScale = handClick->LocalScale();
    gameSkeleton->onEvent.Add(
        this, [this](const SkeletonEntry& entry, const ClipEvent& event) { State_Event(entry, event); });
    // Must come before Opening starts, which plays the animation chosen here.
    ChangeProcessAniName();
    processSlider->Owner()->SetActive(true);
    isPlayAni = true;
    m_stories.Add(StaticCoroutine::Instance()->StartStaticCoroutine(Opening()));
}

void PullingRadishCtrl::OnDestroy() {
    // The shared host outlives this game, and its routines would go on with a game that is gone.
    for (const RoutineHandle& story : m_stories)
        story.Stop();
    BaseGameFramework::OnDestroy();
}

Routine PullingRadishCtrl::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 0.5f);
    return {};
}

void PullingRadishCtrl::ChangeProcessAniName() {
    // Checked first because STEPS has no entry for the finish. The camera's targets keep the
    // mouse's values.
    if (processNum >= PULLED_OUT) {
        processAni = Named(randomRadish, PULLED_OUT_ANI);
        motionAni = IdleAni = "";
        return;
    }
    const Step& step = STEPS[processNum];
    processAni = Named(randomRadish, step.in);
    IdleAni = Named(randomRadish, step.idle);
    motionAni = Named(randomRadish, step.pull);
    targetSize = step.size;
    cameraPos = step.x;
}

Routine PullingRadishCtrl::Opening() {
    // Waits for grandpa to arrive before the buttons are wired, so no tap gets through earlier.
    co_await PlayProcessAni();
    handTip->SetActive(true);
    SetClickArea();
    co_await NextFrame();
    SkeletonAnimUtil::Play(gameSkeleton, IdleAni, true);
}

void PullingRadishCtrl::RunProcess() {
    // Drops the handles of finished stories, so the list holds little more than the one in
    // progress.
    m_stories.RemoveIf([](const RoutineHandle& story) { return !story.IsRunning(); });
    m_stories.Add(StaticCoroutine::Instance()->StartStaticCoroutine(PlayProcessAni()));
}

Routine PullingRadishCtrl::PlayProcessAni() {
    if (processNum >= PULLED_OUT) {
        StopIdleTimer();
        if (processNum == PULLED_OUT)
            PlayEffect(Names::SFX_WHEN_PULLED_OUT_COMPLETE);
        co_await SkeletonAnimUtil::PlayAndWait(gameSkeleton, processAni);
        StartRoutine(GameWin());
        co_return;
    }

    PlayEffect(Names::SFX_SCROLL_AND_SEE_READISH);
    const Vec3 eye = camera->Owner()->Position();
    Tween::Move(camera->Owner(), {cameraPos, eye.y, eye.z}, 1);
    StartRoutine(ZoomCamera());

    // Grandpa has no lines and no demonstration. Opening starts his idle animation once this
    // returns.
    if (processNum == 0) {
        co_await SkeletonAnimUtil::PlayAndWait(gameSkeleton, processAni);
        OpenTaps();
        co_return;
    }

    // Lets the one-second camera move finish before the helper walks in.
    co_await Seconds(1);
    // The cat's and the mouse's steps are timed by hand, while grandma's come from skeleton events
    // in State_Event.
    if (processNum == 2)
        StartRoutine(PlayLater(1, Names::SFX_CAT_WAKING));
    else if (processNum == 3)
        StartRoutine(PlayLater(0.6f, Names::SFX_MOUSE_WAKING));
    co_await SkeletonAnimUtil::PlayAndWait(gameSkeleton, processAni);
    co_await Seconds(0.5f);
    // The reference stays good across the waits: the table is static, and processNum can't change
    // while isPlayAni holds.
    const Step& step = STEPS[processNum];
    co_await SoundPlayer::Instance()->PlayAsync(m_locSoundData->GetLocAudioClip(step.appear), 1);
    PlayVoice(step.scene);
    // Two pulls are shown under the scene line before the child may tap.
    co_await SkeletonAnimUtil::PlayAndWait(gameSkeleton, motionAni);
    co_await SkeletonAnimUtil::PlayAndWait(gameSkeleton, motionAni);
    SkeletonAnimUtil::Play(gameSkeleton, IdleAni, true);
    OpenTaps();
}

void PullingRadishCtrl::OpenTaps() {
    isClick = true;
    clickTimeCount = 0;
    click = 0;
    isPlayAni = false;
}

void PullingRadishCtrl::StopIdleTimer() {
    isClick = false;
    clickTimeCount = 0;
}

Routine PullingRadishCtrl::ZoomCamera() {
    // Only ever widens. The target is read afresh each frame, so a zoom still running when the
    // next step begins carries on to the new size.
    while (camera->orthographicSize < targetSize) {
        camera->orthographicSize = Math::Min(camera->orthographicSize + speed * Time::Delta(), targetSize);
        co_await NextFrame();
    }
}

// The name is taken by value: callers pass a temporary, and a reference to it would dangle after
// the first wait.
Routine PullingRadishCtrl::PlayLater(float seconds, std::string name) {
    co_await Seconds(seconds);
    PlayEffect(name);
}

void PullingRadishCtrl::SetClickArea() {
    for (const Ref<SceneObject>& area : radishClickAre)
        area->SetActive(false);
    const Ref<SceneObject> area = ClickArea();
    area->SetActive(true);
    for (const Ref<SceneObject>& child : area->Children()) {
        // A child with this name carries its button one level down, on its own first child.
        const Ref<SceneObject> holder = child->name == BUTTON_HOLDER ? child->Child(0) : child;
        holder->Get<Button>()->onClick.Add(this, [this] { CountToPull(); });
    }
}

void PullingRadishCtrl::CountToPull() {
    // A touch with a second finger down is ignored altogether.
    if (Input::TouchCount() > 1)
        return;
    StopIdleTimer();
    click += 1;
    if (handTip->IsActive())
        handTip->SetActive(false);
    // During a story a tap still hides the hint, but pulls nothing and adds nothing. OpenTaps
    // later clears the clicks it counted.
    if (isPlayAni)
        return;

    PlayMotionAni();
    ShowHandClick();

    // Every tap shows a pull, but only one a second counts: of taps at 0, 0.4 and 1.1 seconds, the
    // first and third move the story on.
    if (!isCountValid)
        return;
    isCountValid = false;
    CallAfter(COUNT_GAP, [this] { ChangeCountValid(); }, "ChangeCountValid");

    if (processNum > 2) {
        CountMouseClickNum += 1;
        AddProcess(mouseAddValue);
        if (CountMouseClickNum < MouseClickNum)
            return;
        CountMouseClickNum = 0;
    } else {
        AddProcess(addValue);
        // motionNum starts at 1, so with linkNum at 5 four taps raise it to 5 and the fifth ends
        // the step.
        if (motionNum < linkNum) {
            motionNum += 1;
            return;
        }
        motionNum = 1;
    }
    EndStep();
}

void PullingRadishCtrl::PlayMotionAni() {
    PlayMotionAniCor.Stop();
    // More than one click means that the last pull had not played out, since MotionCallBack sets
    // the count back to 0.
    PlayMotionAniCor = StartRoutine(SkeletonAnimUtil::PlayFromACertainFrame(gameSkeleton, motionAni, IdleAni, click > 1,
                                                                            [this] { MotionCallBack(); }));
}

void PullingRadishCtrl::MotionCallBack() {
    click = 0;
    isClick = true;
}

void PullingRadishCtrl::ShowHandClick() {
    // One hand at a time. It stays for 0.5 seconds, and taps within that time bring neither a new
    // hand nor its sound.
    if (handClick->IsActive())
        return;
    const Ref<Camera> eye = Camera::Main();
    const Vec2 pointer = Pointers::Current().position;
    Vec3 place = eye->ScreenToWorld({pointer.x, pointer.y, eye->nearClip});
    place.z = 0;
    handClick->SetPosition(place);
    handClick->SetActive(true);
    PlayEffect(Names::SFX_TRY_TO_PULL);
    // The hand grows with the line: from 0.35 to 0.5 with grandpa, from 0.8 to 0.95 with the
    // mouse. The scale must be set each time, because the last tween left it at zero.
    LastScale = Vec3::ONE * (HAND_GROWTH * processNum + HAND_BASE_SCALE);
    NowScale = LastScale + Vec3::ONE * HAND_GROWTH;
    handClick->SetLocalScale(LastScale);
    Tween::Sequence(handClick)
        .Append(Tween::Scale(handClick, NowScale, HAND_SECONDS).Eased(Ease::InOutQuad))
        .Append(Tween::Scale(handClick, Vec3::ZERO, HAND_SECONDS).Eased(Ease::InOutQuad));
    CallAfter(2 * HAND_SECONDS + HAND_HIDE_AFTER, [this] { HideHandClick(); }, "HideHandClick");
}

Routine PullingRadishCtrl::AddProcessCor(float gain) {
    // The start is read once, so a fill begun during another would start from a half-moved bar.
    // COUNT_GAP matches the one second this takes; don't make it shorter.
    const float from = processSlider->Value(), to = from + gain;
    for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
        processSlider->SetValue(Math::Lerp(from, to, elapsed));
        co_await NextFrame();
    }
    processSlider->SetValue(to);
}

void PullingRadishCtrl::EndStep() {
    // Stops the pull before its callback can fire, which would start the idle timer in the middle
    // of the next story.
    PlayMotionAniCor.Stop();
    isPlayAni = true;
    StopIdleTimer();
    // The order matters: the names are chosen by the new number, and RunProcess plays what was
    // chosen.
    processNum += 1;
    ChangeProcessAniName();
    RunProcess();
}

void PullingRadishCtrl::OnFrame() {
    if (!isClick)
        return;
    clickTimeCount += Time::Delta();
    if (clickTimeCount < IDLE_HINT_SECONDS)
        return;
    // The timer rests while the hint is spoken, so hints come four seconds after the last one
    // ends.
    StopIdleTimer();
    PlayTipSoundCor.Stop();
    handTip->SetActive(true);
    StartRoutine(PlayTipSound());
}

Routine PullingRadishCtrl::PlayTipSound() {
    const Ref<SoundSource> voice = PlayVoice(Names::SFX_TURNIP_LETS_HELP_RADISH2);
    co_await NextFrame();
    while (voice && voice->IsPlaying())
        co_await NextFrame();
    // A tap may have ended the step meanwhile: the story's end starts the timer again, and the last story's never does.
    if (!isPlayAni)
        isClick = true;
}

void PullingRadishCtrl::State_Event(const SkeletonEntry&, const ClipEvent& event) {
    const std::string& name = event.name;
    if (name == Names::SFX_TRY_TO_PULL_CONTINUE || name == Names::SFX_UNDOREDO) {
        PlayEffect(name);
    } else if (name == Names::SFX_TURNIP_GRADPA_VOICE2) {
        PlayVoice(name);
    } else if (name == Names::SFX_GRANDPA_WAKING) {
        // The first three footsteps are silent; the fourth and later ones sound.
        if (++p >= 4)
            PlayEffect(name);
    } else if (name == Names::SFX_GRANDMA_WAKING) {
        // Grandma's first footstep is silent, the second brings the spoken line, and the rest
        // sound. Both counters are reset only in InitGame.
        ++m;
        if (m == 2)
            PlayVoice(Names::SFX_TURNIP_HELP_THEM_PULL_OUT_RADISH2);
        else if (m >= 3)
            PlayEffect(name);
    }
}

Routine PullingRadishCtrl::GameWin() {
    StopIdleTimer();
    processSlider->Owner()->SetActive(false);
    StartRoutine(PlayCelebration());
    const Ref<SceneObject> skeleton = gameSkeleton->Owner();
    Tween::MoveY(skeleton, skeleton->Position().y + 4, 1);
    co_await Seconds(1);

    // Read again after the first rise: from a height of 0 it is now about 4, and the swing goes up
    // to about 6.
    Tween::MoveY(skeleton, skeleton->Position().y + 2, 1).PingPong();
    co_await Seconds(1.5f);

    // Hides the ring 2.5 seconds after the start, whether or not the fanfare in PlayCelebration is
    // over.
    quan->SetActive(false);
    ExplosionCloudSkeleton->Owner()->SetActive(true);
    SkeletonAnimUtil::Play(ExplosionCloudSkeleton, "animation2", false);
    skeleton->SetActive(false);
    PlayEffect(Names::SFX_PRESENT);
    co_await Seconds(0.5f);

    ExplosionCloudSkeleton->Owner()->SetActive(false);
    ShowEnding(true);
    if (ending) {
        if (const Ref<Canvas> canvas = ending->GetInChildren<Canvas>())
            canvas->SetCamera(Scenes::Find("Main Camera")->Get<Camera>());
    }
    const Ref<SoundSource> music = SoundPlayer::Instance()->bgmAudioSource();
    SoundPlayer::Instance()->FadeBGM(music ? music->volume : 0, 0, 3);
}

Routine PullingRadishCtrl::PlayCelebration() {
    const Ref<SoundSource> fanfare = PlayEffect(m_soundNames.GetRandomName());
    quan->SetActive(true);
    quan->SetLocalEuler({0, 0, 0});
    Tween::RotateZ(quan, 360, 2).Eased(Ease::Linear).PingPong();
    co_await NextFrame();
    while (fanfare && fanfare->IsPlaying())
        co_await NextFrame();
    PlayEffect(Names::SFX_TRAINEND);
}

Routine PullingRadishCtrl::FadeInAndOut() {
    float alpha = 0;
    for (; alpha <= 1; alpha += 0.1f) {
        mask->SetAlpha(alpha);
        co_await Seconds(0.1f);
    }
    co_await NextFrame();
    alpha = 1;
    mask->SetAlpha(alpha);
    for (; alpha >= 0; alpha -= 0.1f) {
        mask->SetAlpha(alpha);
        co_await Seconds(0.1f);
    }
}

// Effects and spoken lines lie in separate sets, so a name has to go through the right one of
// these two methods. The source is returned for callers that wait for the sound to end.
Ref<SoundSource> PullingRadishCtrl::PlayEffect(const std::string& name) const {
    return SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

Ref<SoundSource> PullingRadishCtrl::PlayVoice(const std::string& name) const {
    return SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name), 1);
}

}
