/*
 * Runs the brushing game from loading to the ending. The touch handlers move the brush and erase
 * dirt from the canvases under the finger, while the brush's trigger events act on germs and drive
 * the brushing animation, particles and sound. OnGameLoop checks the result each frame: it brings
 * germs back while the budget lasts, and finishes when no germ is alive and the dirt's average
 * alpha has dropped far enough below the value measured at the start. Handlers and routines share
 * m_isTriggerEnter, the particle group and the routine handles.
 */
#include "games/body/teeth/game_teeth.h"

namespace Quorbel::Dev {
namespace {

using Names = TeethSoundNames;

// The brush erases by alpha, so a lower average means cleaner teeth.
float AverageAlpha(const Ref<MeshRenderer>& quad) {
    return Painter::TexturePixelData::GetAverageAlpha(quad->OwnMaterial()->GetTexture("_AlphaCheck"));
}

}

// Has to finish before InitGame and Play, which use the data and sounds loaded here.
Task<> GameTeeth::SetAddressableBundle() {
    m_teethData = co_await LoadGameData<TeethData>(DataKey::ByIndex().LoggedAs("Teeth Data Key: "));
    m_soundData = m_teethData->GetSoundData();
    m_locSoundData = m_teethData->GetLocSoundData();
}

void GameTeeth::Play(const std::string& clip) {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(clip), 1);
}

void GameTeeth::InitGame() {
    m_soundNames = std::make_shared<TeethSoundNames>();
    // The topic picks the brush object: "animal" takes the left one, any other topic the right
    // one. The other is hidden for the whole game.
    const bool left = *RunGameSetting::GameTopic == "animal";
    m_player = left ? m_playerL : m_playerR;
    (left ? m_playerR : m_playerL)->SetActive(false);
    m_brush =
        Painter::Brush(BrushTexture, BrushScale, Color(1, 1, 1, BrushAlpha), Painter::ColorBlendType::EraseByAlpha);

    m_touchReciever = Scenes::FindComponent<TouchReciever>();
    m_playerPhysics = m_player->Get<Physics2DEventSender>();

    m_teethData->GetOpeningObj()->Copy(m_openingObj);
    m_gameObjAnimator = m_teethData->GetGameObj()->Copy(m_gameObj)->Get<Animator>();
    m_playerAnimator = m_teethData->GetPlayer()->Copy(m_player)->GetInChildren<Animator>();

    m_brushCollider = m_player->Get<BoxCollider2D>();
    m_brushCollider->SetEnabled(false);
    m_brushParticleGroup = Scenes::Find("ParticleGroup");
    m_brushParticleGroup->SetActive(false);
    if (const Ref<SceneObject> teeth = Scenes::Find("TeethShader"))
        m_teethQuad = teeth->Get<MeshRenderer>();

    if (const Ref<SceneObject> germs = Scenes::Find("germ_food")) {
        for (int i = 0; i < germs->ChildCount(); ++i) {
            const Ref<SceneObject> child = germs->Child(i);
            const Ref<TeethEnermy> germ = child->Add<TeethEnermy>();
            germ->InitObj(child);
            // A big germ gets 2 hit points, any other 1. All stay hidden until Respawn.
            germ->SetHP(germ->IsBigEnermy() ? HP_BIG_ENERMY : HP_MIDDLE_ENERMY);
            child->SetActive(false);
            (germ->IsBigEnermy() ? m_lstBigEnermy : m_lstMiddleEnermy).Add(germ);
        }
        // OnGameLoop wakes the first germs of each list, so shuffling here varies which ones
        // appear.
        m_lstBigEnermy = IEnumerableUtil::RandomSort(m_lstBigEnermy);
        m_lstMiddleEnermy = IEnumerableUtil::RandomSort(m_lstMiddleEnermy);
    }
}

Routine GameTeeth::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    m_touchReciever->SetOnTouchBegin([this](Touch touch) { BeginBrushTouch(touch); });
    m_touchReciever->SetOnTouchDrag([this](Touch touch) { DragBrushTouch(touch); });
    m_touchReciever->SetOnTouchEnd([this](Touch touch) { EndBrushTouch(touch); });
    m_playerPhysics->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { EnterPlayerTrigger(other); });
    m_playerPhysics->SetOnTriggerStay2D([this](Ref<Collider2D> other) { StayPlayerTrigger(other); });
    m_playerPhysics->SetOnTriggerExit2D([this](Ref<Collider2D> other) { ExitPlayerTrigger(other); });
    // The handlers are in place from now on, but touches stay off until OnGameLoop, so the opening
    // can't be brushed.
    m_touchReciever->isActive = false;
    m_touchReciever->SetEnabled(false);
    m_openingObj->SetActive(true);
    m_gameObj->SetActive(false);
    m_player->SetActive(false);
    co_await NextFrame();

    Play(Names::SFX_INTRO);
    // An opening picture without a child or an animator is simply not waited for.
    if (m_openingObj->ChildCount() > 0)
        if (const Ref<Animator> opening = m_openingObj->Child(0)->Get<Animator>())
            while (opening->NormalizedTime() <= 1)
                co_await NextFrame();

    // Shown before the opening picture slides off by its parent's width, so the mouth is there as
    // it is uncovered.
    m_gameObj->SetActive(true);
    const float width = UiRect::Of(m_openingObj->Parent())->Size().x;
    Tween::MoveLocalX(m_openingObj, -width, 0.5f);
    co_await Seconds(0.5f);

    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(Names::SFX_OPENING), 1);
    co_await NextFrame();
}

Routine GameTeeth::OnGameLoop() {
    m_openingObj->SetActive(false);
    m_player->SetActive(true);
    m_touchReciever->isActive = true;
    m_touchReciever->SetEnabled(true);
    Play(Names::SFX_PLAY);
    m_corIdleSound = StartRoutine(CorSoundLoop(Names::SFX_IDLE));
    co_await EndOfFrame();

    // The baseline for CheckEndGame, taken after a full frame has been drawn. The factor 1000 is
    // in both readings and cancels out.
    if (m_teethQuad)
        m_originalAlpha = 1000 * AverageAlpha(m_teethQuad);

    // The mouth starts with one big germ and three middle ones, so `germ_food` has to hold at
    // least that many. These four don't count towards the spawn budget.
    m_lstBigEnermy[0]->Respawn();
    for (int i = 0; i < 3; ++i)
        m_lstMiddleEnermy[i]->Respawn();
    m_corWait = StartRoutine(CorTouchWait());

    while (true) {
        ++m_currentFrame;
        GameStateUpdate();
        if (CheckEndGame())
            break;
        co_await NextFrame();
    }
}

int GameTeeth::CountGone() const {
    int gone = 0;
    for (const auto* list : {&m_lstBigEnermy, &m_lstMiddleEnermy})
        for (const Ref<TeethEnermy>& germ : *list)
            gone += germ->IsAlive() ? 0 : 1;
    return gone;
}

// Brings back at most one germ a frame, when fewer than 3 are alive and fewer than 4 have come
// back.
void GameTeeth::GameStateUpdate() {
    m_endCount = CountGone();
    const int alive = GermCount() - m_endCount;
    if (alive >= MIN_REMAIN_COUNT || m_spawnBigCount + m_spawnMiddleCount >= MAX_SPAWN_COUNT)
        return;
    // The upper bound is exclusive, so a big germ has a chance of 1 in 4 until it has come once.
    // After two middle ones it is forced, and after it only middle ones follow. A full budget is
    // thus one big and three middle, for example middle, middle, big, middle.
    const int r = Random::Int(0, 4);
    bool big;
    if (m_spawnBigCount > 0)
        big = false;
    else if (m_spawnMiddleCount < MAX_SPAWN_MIDDLE_COUNT)
        big = r == 0;
    else
        big = true;
    const Ref<TeethEnermy> germ = IEnumerableUtil::RandomPick(big ? m_lstBigEnermy : m_lstMiddleEnermy);
    // Nothing is counted for a germ that can't be picked yet; the next frame draws again.
    if (!germ->IsPickAble())
        return;
    ++(big ? m_spawnBigCount : m_spawnMiddleCount);
    germ->Respawn();
}

bool GameTeeth::CheckEndGame() {
    // The counter is reset only when the check really runs, about every 30 frames.
    if (m_currentFrame < ALPHA_CHECK_INTERVAL_FRAME || !m_teethQuad)
        return false;
    m_currentFrame = 0;
    m_endCount = CountGone();
    if (m_endCount < GermCount())
        return false;
    const float target = *RunGameSetting::GameTopic == "habit" ? HABIT_TARGET_ALPHA_VALUE : TARGET_ALPHA_VALUE;
    // With a baseline of 500, a reading of 100 gives 0.2 and ends the game at the target of 0.3.
    // The "habit" topic ends at 0.9, so 440 (0.88) is enough there.
    return 1000 * AverageAlpha(m_teethQuad) / m_originalAlpha < target;
}

// Also keeps the touch, which EnterPlayerTrigger passes on to the germ. The brush's depth depends
// on the camera alone: a camera at z -10 puts it at z 20.
void GameTeeth::SetPlayPos(Touch touch) {
    m_currentTouch = touch;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point = camera->ScreenToWorld({touch.position, 0});
    m_player->SetPosition(point.WithZ(-2 * camera->Owner()->Position().z));
}

void GameTeeth::BeginBrushTouch(Touch touch) {
    if (!m_touchReciever->Owner()->IsActive())
        return;
    SetPlayPos(touch);
    // An empty handle lets the first contact start the brush animation at once.
    m_corBrushDelay = nullptr;
    m_brushCollider->SetEnabled(true);
}

void GameTeeth::DragBrushTouch(Touch touch) {
    if (!m_touchReciever->Owner()->IsActive())
        return;
    SetPlayPos(touch);
    // Every canvas along the ray is painted, not just the nearest. Begin doesn't paint, so dirt
    // goes away only with a drag.
    for (const Hit3D& hit : Physics3D::RaycastAll(Camera::Main()->ScreenRay(touch.position)))
        for (const Ref<Painter::InkCanvas>& canvas : hit.collider->Owner()->GetAll<Painter::InkCanvas>())
            canvas->Paint(m_brush, hit);
}

// Also called by OnGameOutro with an empty touch, to end a stroke that is still going on.
void GameTeeth::EndBrushTouch(Touch) {
    PlayAnimation(m_playerAnimator, BRUSH_IDLE);
    m_brushParticleGroup->SetActive(false);
    m_isTriggerEnter = false;
    m_corTouchSound.Stop();
    if (m_touchReciever->Owner()->IsActive()) {
        m_corBrushDelay = nullptr;
        m_corTouchSound = nullptr;
        m_brushCollider->SetEnabled(false);
    }
}

bool GameTeeth::Brushable(const Ref<Collider2D>& other) const {
    const std::string& tag = other->Owner()->tag;
    return tag == TARGET_TAG || tag == TRACING_TAG;
}

// Runs on entry and again on each stay event, so the animation and the sound start only if they
// aren't already running.
void GameTeeth::StartBrushing() {
    m_isTriggerEnter = true;
    PlayAsyncAnimation(m_playerAnimator, BRUSH);
    // Must be on before the sound loop starts, which ends itself as soon as it finds the particles
    // off.
    m_brushParticleGroup->SetActive(true);
    if (!m_corTouchSound.IsRunning())
        m_corTouchSound = StartRoutine(CorSoundLoop(Names::SFX_BRUSH_TOUCH));
}

void GameTeeth::EnterPlayerTrigger(Ref<Collider2D> other) {
    if (!Brushable(other))
        return;
    StartBrushing();
    // A germ is acted on once per entry; holding the brush on it only keeps the brushing going.
    if (const Ref<TeethEnermy> germ = other->Owner()->Get<TeethEnermy>()) {
        germ->ActionEnterTrigger(m_currentTouch);
        Play(germ->IsBigEnermy() ? m_soundNames->GetRandomName() : std::string(Names::SFX_BOING));
    }
}

void GameTeeth::StayPlayerTrigger(Ref<Collider2D> other) {
    if (Brushable(other))
        StartBrushing();
}

void GameTeeth::ExitPlayerTrigger(Ref<Collider2D> other) {
    // Leaving a germ doesn't end the brushing, since the brush may still be on the teeth.
    if (other->Owner()->tag != TRACING_TAG)
        return;
    m_brushParticleGroup->SetActive(false);
    m_isTriggerEnter = false;
}

void GameTeeth::PlayAnimation(Ref<Animator> animator, const std::string& state) {
    if (!animator)
        return;
    animator->Rebind();
    animator->Play(state, 0);
    animator->speed = 1;
}

void GameTeeth::PlayAsyncAnimation(Ref<Animator> animator, const std::string& state) {
    if (!m_corBrushDelay)
        m_corBrushDelay = StartRoutine(CorPlayAsyncAnimation(animator, state));
}

Routine GameTeeth::CorPlayAsyncAnimation(Ref<Animator> animator, std::string state) {
    PlayAnimation(animator, state);
    // The handle blocks a restart until 90% of the animation, so steady brushing replays it
    // without a gap.
    while (animator && animator->NormalizedTime() < 0.9f)
        co_await NextFrame();
    m_corBrushDelay = nullptr;
}

// Plays a clip over and over, each time to its end. The brush sound lasts while the particles are
// on; the idle sound pauses 3 seconds before each play and stops once a big germ has come back.
// The name is taken by value because the routine outlives the call.
Routine GameTeeth::CorSoundLoop(std::string clipName) {
    const Ref<SoundClip> clip = m_soundData->GetSFXClip(clipName);
    const bool brushing = clipName == Names::SFX_BRUSH_TOUCH;
    while (true) {
        if (brushing) {
            if (!m_brushParticleGroup->IsActive()) {
                m_corTouchSound = nullptr;
                co_return;
            }
        } else {
            if (m_spawnBigCount >= 1) {
                m_corIdleSound = nullptr;
                co_return;
            }
            co_await Seconds(3);
        }
        co_await SoundPlayer::Instance()->PlayAsync(clip, 1);
    }
}

Routine GameTeeth::CorTouchWait() {
    while (true) {
        co_await Seconds(TOUCH_WAIT_TIME);
        co_await NextFrame();
        // Looks at this one moment: brushing that stopped just before the check still brings the
        // hint.
        if (!m_isTriggerEnter) {
            Play(Names::SFX_WAIT);
            PlayAnimation(m_gameObjAnimator, ANI_STATE_WAIT);
        }
    }
}

Routine GameTeeth::OnGameOutro() {
    // Comes first, while the touch receiver is still active; otherwise the brush collider would
    // not be switched off here.
    EndBrushTouch({});
    m_corWait.Stop();
    m_isTriggerEnter = true;
    m_corIdleSound.Stop();
    m_corIdleSound = nullptr;
    m_touchReciever->Owner()->SetActive(false);
    // The quad is there: without it CheckEndGame never lets the loop end.
    m_teethQuad->OwnMaterial()->SetFloat("_Alpha", 0);
    m_player->Get<Collider2D>()->SetEnabled(false);
    m_player->SetActive(false);

    Play(Names::SFX_ENDING);
    PlayAnimation(m_gameObjAnimator, ANI_STATE_END);
    co_await Seconds(2);
    co_await NextFrame();
}

Routine GameTeeth::OnGameEnding() {
    co_await Seconds(1);
    ShowEnding(true);
}

}
