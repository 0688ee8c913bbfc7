/*
 * Turns taps on the character into puffs that blow out the cake's candles. A tap doesn't blow by
 * itself: OnKidTouch starts a clip, the clip's events call Lung_BoyController, and Blowing has the
 * game create a puff. The puff flies to the current candle and then starts the cake's own routine.
 * isTouchBen and isBlowing, set from both the taps and the clips, decide what the next tap does,
 * and OnGameLoop runs until isGameEnd is set.
 */
#include "games/body/lung/game_lung.h"

namespace Quorbel::Dev {
namespace {

using Names = LungSoundNames;

void PlayClip(const Ref<SoundClip>& clip) {
    SoundPlayer::Instance()->Play(clip, 1);
}

}

// The character.

void Lung_BoyController::InduceTouch() {
    // The first two calls just count; the third plays the clip and starts again from zero. A tap
    // that is accepted also resets the count.
    if (++induceCnt < 3)
        return;
    induceCnt = 0;
    kidAnim->Play(GameLung::Instance()->KidState("_touch"));
}

void Lung_BoyController::BlowEnter() {
    const Ref<GameLung> game = GameLung::Instance();
    game->SetIsBlowing(true);
    // Lifts the ban that OnKidTouch set when it started the clip, so taps during the blowing count
    // again.
    game->SetIsTouchBen(false);
    kidAnim->Play(game->KidState("_blowing"));
}

void Lung_BoyController::Blowing() {
    GameLung::Instance()->BlowCandle();
}

void Lung_BoyController::BlowEnd() {
    const Ref<GameLung> game = GameLung::Instance();
    // From here a tap has to go through the "_blow_enter" clip again.
    game->SetIsBlowing(false);
    kidAnim->Play(game->KidState("_blow_end"));
}

void Lung_BoyController::PlayRingRing() {
    GameLung::Instance()->PlayEffect(Names::SFX_RINGRING);
}

void Lung_BoyController::PlayBoing() {
    GameLung::Instance()->PlayEffect(Names::SFX_BOING);
}

void Lung_BoyController::PlayBoingShort() {
    GameLung::Instance()->PlayEffect(Names::SFX_BOING_SHORT);
}

void Lung_BoyController::PlayBoingBoingLong() {
    GameLung::Instance()->PlayEffect(Names::SFX_BOINGBOING_LONG);
}

// The puff.

void Lung_Fx_Blow_Controller::OnFrame() {
    SetPosition(Position() + Vec3{-SPEED * Time::Delta(), 0, 0});
    // Both x values are in the space of the puff's parent, and height isn't compared. At 60 frames
    // a second a step is about 17 units, so the puff may pass the candle by up to that much.
    if (LocalPosition().x > targetPos.x || fadeOut)
        return;
    // Set at once, or each later frame would start another fade and blow at the candle again.
    fadeOut = true;
    StartRoutine(CorFadeOut());
    const Ref<Lung_CakeController> cake = GameLung::Instance()->m_cake;
    // Run by the cake, because the puff destroys itself a quarter of a second later.
    cake->StartRoutine(cake->CorBlowCandle());
}

Routine Lung_Fx_Blow_Controller::CorFadeOut() {
    const Vec3 startScale = LocalScale();
    const Color startColor = spr ? spr->color : Color::WHITE;
    for (float t = 0;;) {
        t += Time::Delta();
        // Worked out from the start values, so the frame rate doesn't change the look. Halfway, at
        // 0.125 seconds, k is 0.5: the scale has grown by 0.375 and the alpha is halved. The clamp
        // keeps a long last frame from overshooting.
        const float k = Math::Clamp(t / FADE_SECONDS, 0.0f, 1.0f);
        SetLocalScale(startScale + Vec3{1, 1, 1} * (k * scaleValue));
        if (spr)
            spr->color = {startColor.r, startColor.g, startColor.b, startColor.a * (1 - k)};
        if (t >= FADE_SECONDS) {
            Owner()->Destroy();
            co_return;
        }
        co_await NextFrame();
    }
}

// The game.

Ref<GameLung> GameLung::Instance() {
    if (!*instance)
        instance = Scenes::FindComponent<GameLung>();
    return *instance;
}

Task<> GameLung::SetAddressableBundle() {
    m_lungData = co_await LoadGameData<LungData>(DataKey::ByResKey());
    m_soundData = m_lungData->GetSoundData();
    m_locSoundData = m_lungData->GetLocSoundData();
}

void GameLung::InitGame() {
    // The scene is laid out in pixel-like units.
    Camera::Main()->orthographicSize = 700;
    // Taps stay banned until OnGameIntro lifts this, two seconds into the intro.
    isTouchBen = true;
    // The prefix of the character's clip names, which KidState puts together.
    gameResourcesType = m_lungData->GetType();
    m_touchEventSystem = Get<TouchEventSystem>();
    // Copied in before the lookups below, so that they can also find what the copy brings.
    m_lungData->GetPlayer()->Copy(Scenes::Find("Player"));
    m_cake = Scenes::FindComponent<Lung_CakeController>();
    m_guide = Scenes::Find("Guide");
    if (const Ref<SceneObject> kid = Scenes::Find("lungboy"))
        m_kid = kid->Get<Lung_BoyController>();
    m_blow_point = Scenes::Find("Blow_Point");
    if (m_kid)
        SetTouchReciever();
    else
        Log::Info("Kid obj is null");
}

void GameLung::SetTouchReciever() {
    m_kid->Get<TouchReciever>()
        ->SetOnTouchBegin([this](Touch) { OnKidTouch(); })
        ->SetOnTouchDrag([](Touch) {})
        ->SetOnTouchEnd([](Touch) {});
}

void GameLung::OnKidTouch() {
    if (isTouchBen || isGameEnd)
        return;
    m_kid->SetInduceCnt(0);
    const Ref<Animator> kid = m_kid->KidAnim();
    if (isFirst) {
        isFirst = false;
        isTouchBen = true;
        kid->Play(KidState("_blow"));
        m_guide->Get<Animator>()->Play("gm03_guide_out");
    } else if (isBlowing) {
        // Here taps aren't banned, so the child can ask for the next puff while the character is
        // still blowing.
        kid->SetTrigger("blow");
    } else {
        isTouchBen = true;
        kid->Play(KidState("_blow_enter"));
    }
}

void GameLung::BlowCandle() {
    CreateBlowFx();
    PlayEffect(Names::SFX_HOO);
}

void GameLung::CreateBlowFx() {
    m_blow_fx = m_lungData->GetBlowFx()->Copy(m_blow_point);
    const Ref<SceneObject> candle = m_cake->GetCurrentCandleTrans();
    const Ref<SceneObject> cakeSpace = candle->Parent()->Parent();
    // The puff starts at the blow point, then moves to the candle's grandparent without changing
    // its place in the world. Its local position can then be compared with the target, which is
    // converted to the same space.
    m_blow_fx->SetParent(cakeSpace, Keep::WorldPose);
    const Vec3 target = cakeSpace->ToLocal(candle->Position());
    m_blow_fx->Get<Lung_Fx_Blow_Controller>()->SetTarget({target.x, target.y});
}

void GameLung::PlayBlowSound() {
    PlayClip(m_locSoundData->GetLocAudioClip(Random::Int(0, 2) == 0 ? Names::OPEN_3 : Names::OPEN_4));
}

void GameLung::PlayEffect(const char* name) const {
    PlayClip(m_soundData->GetSFXClip(name));
}

Routine GameLung::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    co_await Seconds(1);
    PlayClip(m_locSoundData->GetLocAudioClip(Names::OPEN_1));
    PlayEffect(Names::SFX_APPEAR);
    co_await Seconds(1);
    isTouchBen = false;
}

Routine GameLung::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
    PlayEffect(Names::SFX_LAUGH);
    PlayEffect(Names::SFX_ENDING);
}

Routine GameLung::OnGameOutro() {
    if (const Ref<SceneObject> effects = Scenes::Find("Ending_fx"))
        for (const Ref<ParticleEmitter>& emitter : effects->GetAllInChildren<ParticleEmitter>())
            emitter->Play();
    m_kid->KidAnim()->Play(KidState("_ending"));
    co_await NextFrame();
}

Routine GameLung::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

}
