/*
 * Runs one round of the track game, from loading to the ending. InitGame builds the scene out of
 * m_runningData and leaves the characters' animators frozen until the intro releases them.
 * OnGameLoop then turns taps into jumps and moves the track on, while collisions arrive separately
 * through OnContact. The two sides meet in isJumping, which decides whether a bump counts, and
 * isStopped, which holds the loop until a stumble is over. Once m_currentLerpValue reaches 1 the
 * loop ends, and OnGameEnding walks the runner to the goal.
 */
#include "games/running/track/game_run.h"

namespace Quorbel::Running {

// InitGame builds the scene from m_runningData, so this load has to finish first.
Task<> GameRun::SetAddressableBundle() {
    m_runningData = co_await LoadGameData<RunningData>(DataKey::ByIndex());
}

void GameRun::InitGame() {
    TakeSounds();
    const Ref<SceneObject> world = Scenes::Find("WorldObjects");
    const Ref<SceneObject> runner = m_runningData->GetPlayerObj();
    const Ref<SceneObject> copy = runner ? runner->Copy(world->Find("Player")) : nullptr;
    PlaceOthers(world);
    // The optional is filled even with a null copy, because the steps below go through
    // m_runningPlayer; its constructor logs that case.
    m_runningPlayer.emplace(copy);

    if (const auto pool = Scenes::FindComponent<ActionInAnimationPool>()) {
        for (const auto& receiver : pool->GetList())
            receiver->SetSoundList(m_soundData->GetSFXList());
    }
    for (const Ref<UiRect>& strip : m_runningData->GetRectGroup())
        AddStrip(strip);
    m_particleMode = *RunGameSetting::GameTopic == "color" ? ParticleMode::Sequential : ParticleMode::Random;
    m_lstParticles = m_runningData->GetParticleList();
    PaintFloorAndSky();

    m_runningPlayer->Init(m_locSoundData);
    // They stand still until OnGameIntro sets the speed back to 1.
    for (const Ref<Animator>& other : m_lstOtherAnimator)
        other->speed = 0;
    for (const Ref<SceneObject>& idle : Scenes::FindAllWithTag(IDLE_TAG))
        StartRoutine(CorIdleMotion(idle));
    m_runningPlayer->SetTransColor(m_runningData->GetTransColorList());
    if (const Ref<SceneObject> goal = Scenes::Find("EndingGoalAni"))
        m_endingOtherAnimator = goal->Get<Animator>();
}

void GameRun::PlaceOthers(const Ref<SceneObject>& world) {
    const Ref<SceneObject> group = m_runningData->GetOtherCharactorGroup();
    if (!group)
        return;
    // Each child needs a child of its own, which is where the animator is looked for. One without
    // an animator still stands in the scene but takes no part in the shared animations.
    for (const Ref<SceneObject>& other : group->Copy(world)->Children()) {
        if (const auto animator = other->Child(0)->Get<Animator>())
            m_lstOtherAnimator.Add(animator);
    }
}

Routine GameRun::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(RunningSoundNames::BGM), 1);
    co_await Seconds(0.5f);

    Log::Info("Play Intro");
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(RunningSoundNames::SFX_OPENING), 1);
    PlayOtherCharactorAnimation(STATE_INTRO);
    // Init left the runner's speed at 0. It has to be 1 before the wait at the end of this
    // routine, or the intro state would never come near its end.
    m_runningPlayer->OnIntro();
    for (const Ref<Animator>& other : m_lstOtherAnimator)
        other->speed = 1;
    co_await m_runningPlayer->CorActionPlayAnimation(STATE_INTRO, 0, true);
}

Routine GameRun::OnGameLoop() {
    LerpRectData::SetLerpPoint();
    speed = 0;
    isJumping = isStopped = false;
    PlayerEvent->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { OnContact(other->Owner()); });

    while (m_currentLerpValue < 1) {
        // Set by Stumble. While the stop state plays, the track doesn't advance and taps aren't
        // read; the run animation is then started again by hand.
        if (isStopped) {
            co_await While([this] { return m_runningPlayer->IsPlaying(STATE_PLAYER_STOP); });
            isStopped = false;
            m_runningPlayer->ActionPlayAnimation(STATE_PLAYER_RUN, 0, true);
        }
        if (!TryJump()) {
            // This can only clear the flag, once the jump state is over. It is skipped on the
            // frame of the tap, so a new jump is first checked one frame later.
            isJumping = isJumping && m_runningPlayer->IsPlaying(STATE_PLAYER_JUMP);
            Advance();
        }
        co_await NextFrame();
    }
}

bool GameRun::TryJump() {
    const auto touch = FirstTouch();
    // Only a new touch counts, so holding a finger down doesn't repeat the jump. A tap in mid-jump
    // is ignored, as is one that lands on the UI.
    if (!touch || touch->phase != TouchPhase::Began || isJumping || Pointers::IsFingerOverUi(touch->fingerId))
        return false;
    const std::string sound = m_soundNames.GetRandomName();
    m_runningPlayer->OnTouchInput(STATE_PLAYER_JUMP);
    PlayEffect(sound);
    isJumping = true;
    return true;
}

void GameRun::OnContact(const Ref<SceneObject>& other) {
    // A bump met in mid-jump falls through to the name check below and has no effect. An item is
    // collected whether the runner is jumping or not.
    if (other->name == OBJECT_NAME_HUMBLE && !isJumping)
        Stumble(other);
    else if (other->name == OBJECT_NAME_ITEM)
        Collect(other);
}

void GameRun::Stumble(const Ref<SceneObject>& bump) {
    // The lost item's effect is passed over, so that the next one still suits its item.
    if (m_particleMode == ParticleMode::Sequential)
        ++m_particleIndex;
    if (const Ref<SceneObject> item = Disarm(bump))
        Tween::Scale(item, 0, 0.3f).Eased(Ease::InBack);
    Tween::Scale(bump, 1.3f, 0.3f).Eased(Ease::Punch);
    isStopped = true;
    m_runningPlayer->OnTriggerHumble(STATE_PLAYER_STOP);
    PlayOtherCharactorAnimation(STATE_ACTION);
    PlayEffect(RunningSoundNames::SFX_FAIL);
}

void GameRun::Collect(const Ref<SceneObject>& item) {
    if (!m_lstParticles.Empty())
        ShowItemEffect(item);
    item->SetActive(false);
    m_runningPlayer->OnTriggerItem(STATE_ACTION);
    PlayEffect(RunningSoundNames::SFX_ITEM);
}

void GameRun::ShowItemEffect(const Ref<SceneObject>& item) {
    const int count = m_lstParticles.Count();
    // From -1, Sequential gives 0, 1, 2 for three effects and then stays at 2. A stumble before
    // the first item has already raised the index to 0, so that item gets effect 1. The clamp also
    // catches an index that stumbles have pushed past the end; it needs a list that isn't empty,
    // which Collect checks.
    const int next = m_particleMode == ParticleMode::Sequential ? m_particleIndex + 1 : Random::Int(0, count);
    m_particleIndex = Math::Clamp(next, 0, count - 1);
    m_itemEffect = m_lstParticles[m_particleIndex];

    if (const auto emitter = m_itemEffect->Get<ParticleEmitter>()) {
        const auto playing = InteractiveCore::ParticleSystemPlayer::current()->Play(emitter);
        playing->SetWorldPosition(item->Position());
        // The effect keeps following the item's position after Collect has switched the item off.
        // The reference is captured by value because the callback outlives this call.
        playing->SetOnUpdate([item](auto effect) { effect->SetWorldPosition(item->Position()); });
        return;
    }
    // An effect without an emitter of its own is copied beside the item, not under it, since the
    // item is about to be switched off.
    const Ref<SceneObject> copy = m_itemEffect->CopyAt(item->Position(), {}, item->Parent());
    copy->SetLocalScale(copy->LocalScale() * 100);
    copy->Child(0)->SetActive(true);
}

Routine GameRun::OnGameEnding() {
    co_await m_runningPlayer->CorOnEnding(STATE_ENDING, playTime);

    if (m_endingOtherAnimator) {
        // Present only if InitGame found "EndingGoalAni" in the scene.
        m_endingOtherAnimator->Rebind();
        m_endingOtherAnimator->Play(STATE_ENDING);
    }
    PlayOtherCharactorAnimation(STATE_ENDING);
    m_runningPlayer->ActionPlayAnimation(STATE_ENDING, 0, true);
    if (const std::string& topic = RunGameSetting::GameTopic; topic != "shape" && topic != "car" && topic != "xmas")
        PlayEffect(RunningSoundNames::SFX_ENDING);

    while (m_runningPlayer->IsPlaying(STATE_ENDING))
        co_await NextFrame();
    co_await Seconds(3);
    ShowEnding(true);
}

void GameRun::OnDestroy() {
    // Still empty if the game is destroyed before InitGame has run.
    if (m_runningPlayer)
        m_runningPlayer->StopRoutines();
    StripRunner::OnDestroy();
}

void GameRun::PlayEffect(const std::string& name) {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

void GameRun::PlayOtherCharactorAnimation(const std::string& state) {
    for (const Ref<Animator>& other : m_lstOtherAnimator)
        other->Play(state);
}

Routine GameRun::CorIdleMotion(Ref<SceneObject> target) {
    const Vec3 start = target->LocalPosition();
    // With a movePosition of 100 and a start at y = 20, the object swings between 70 and -30. It
    // is put at the top at once, without a tween.
    const float top = start.y + movePosition / 2, bottom = start.y - movePosition / 2;
    target->SetLocalPosition(start.WithY(top));
    // Checked once per full bob, so an object switched off halfway still finishes the current one.
    while (target->IsActive()) {
        Tween::MoveLocalY(target, bottom, time / 2).Eased(Ease::InSine);
        co_await Seconds(time / 2);
        Tween::MoveLocalY(target, top, time / 2).Eased(Ease::OutSine);
        co_await Seconds(time / 2);
    }
}

}
