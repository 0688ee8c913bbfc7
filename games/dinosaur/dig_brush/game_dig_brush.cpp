/*
 * Builds the dig from one loaded asset and runs it from the first stroke to the closing scene.
 * InitGame must follow SetAddressableBundle, since it takes its textures, templates and sounds
 * from m_diggingData. The touch handlers then paint on the canvas and share m_state with the
 * cover-brush helpers, and the drag handler raises m_isClear when a check finds little enough
 * cover left. OnGameLoop polls that flag, shuts input down and plays the clear effect, after which
 * OnGameEnding fades over to the dinosaur.
 */
#include "games/dinosaur/dig_brush/game_dig_brush.h"

namespace Quorbel::Fossara::Game::DigBrush {
namespace {

using InteractiveCore::ParticleSystemPlayer;
using Names = DiggingSoundNames;
namespace CoverBrush = Dev::CoverBrush;

Vec2 RectSize(const std::string& name) {
    return UiRect::Of(Scenes::Find(name))->Size();
}

/// The whole texture, centred, at one pixel a unit.
Ref<Sprite> WholeSprite(const Ref<Texture>& texture) {
    return Sprite::Create(texture, Rect(0, 0, float(texture->width), float(texture->height)), {0.5f, 0.5f}, 1);
}

}

Task<> GameDigBrush::SetAddressableBundle() {
    m_diggingData = co_await LoadGameData<DiggingData>(DataKey::ByResKey());
}

void GameDigBrush::InitGame() {
    m_soundData = m_diggingData->GetSoundData();
    m_locSoundData = m_diggingData->GetLocSoundData();
    const Vec2 background = RectSize("Canvas Background"), playable = RectSize("Canvas Playable");
    m_coverTexture = m_diggingData->GetCoverTexture();
    m_alphaCheckTexture = m_diggingData->GetAlphaCheckTexture();
    m_boneTexture = m_diggingData->GetBoneTexture();
    m_groundTexture = m_diggingData->GetGroundTexture();

    backgroundSprite->sprite = WholeSprite(m_diggingData->GetBGTexture());
    // At one pixel a unit, a 1000 by 500 texture fills the rect exactly: 1000 * (x * 0.001) = x
    // and 500 * (y * 0.002) = y. A picture of another size would miss the edges.
    backgroundSprite->Owner()->SetLocalScale({background.x * 0.001f, background.y * 0.002f, 1});
    m_brushObj = m_diggingData->GetBrushObj()->Copy(brushParent);
    m_diggingData->GetAniObj()->Copy(animatorParent);
    const Ref<SpriteRenderer> paper = papper->Get<SpriteRenderer>();
    paper->sprite = WholeSprite(m_diggingData->GetPaperTexture());
    papper->SetLocalScale({playable.x * 0.001f, playable.y * 0.002f, 1});
    m_animator = animatorParent->GetInChildren<Animator>();
    // Frozen on its pose and hidden until OnGameEnding shows it and sets the speed back to 1.
    m_animator->speed = 0;
    animatorParent->SetActive(false);
    m_brushDustEffect = m_diggingData->GetDustEffect();
    m_clearEffect = m_diggingData->GetClearEffect();

    // The textures go in before the canvas copies the mask.
    const Ref<Material> material = digQuad->OwnMaterial();
    material->SetTexture("_CoverTex", m_coverTexture);
    material->SetTexture("_BoneTex", m_boneTexture);
    material->SetTexture("_AlphaCheck", m_alphaCheckTexture);
    material->SetTexture("_GroundTex", m_groundTexture);
    material->SetFloat("_DebugMode", 0);
    for (const Ref<Painter::InkCanvas>& canvas : digQuad->Owner()->GetAll<Painter::InkCanvas>()) {
        canvas->OnAwake();
        canvas->OnStart();
    }
    m_brush = CoverBrush::MakeBrush(m_diggingData->GetBrushTexture(), brushScale, brushAlpha);
    CoverBrush::Measure(m_state, material);
    m_isClear = false;
    m_state.brushObject = m_brushObj;
    CoverBrush::IdlePulse(m_brushObj, BRUSH_IDLE_ANIMATION_SCALE, BRUSH_IDLE_TIME);
    touchArea->SetOnTouchBegin([this](Touch touch) { OnBrushBegin(touch); });
    touchArea->SetOnTouchDrag([this](Touch touch) { OnBrushDrag(touch); });
    touchArea->SetOnTouchEnd([this](Touch touch) { OnBrushEnd(touch); });
}

void GameDigBrush::PlayTouchSound() {
    // A set handle means the clip is still being awaited, so the calls from a run of drags start
    // one sound at a time instead of piling up.
    if (!m_corTouchDelay)
        m_corTouchDelay = StartRoutine(CorPlayTouchSoundAsync());
}

Routine GameDigBrush::CorPlayTouchSoundAsync() {
    co_await SoundPlayer::Instance()->PlayAsync(m_soundData->GetSFXClip(Names::SFX_TOUCH), 1);
    m_corTouchDelay = nullptr;
}

void GameDigBrush::OnBrushBegin(Touch) {
    m_state.firstTouched = true;
    CoverBrush::Rock(m_brushObj, BRUSH_ROTATION, BRUSH_ANIMATION_TIME / 2);
    PlayTouchSound();
}

void GameDigBrush::OnBrushDrag(Touch touch) {
    // Nothing here clears firstTouched again, so this stops only drags that come before the first
    // touch begins.
    if (!m_state.firstTouched)
        return;
    PlayTouchSound();
    CoverBrush::Follow(brushParent, touch.position);
    if (CoverBrush::DustDue(m_state, PARTICLE_FRAME_INTERVAL))
        ParticleSystemPlayer::current()->Play(m_brushDustEffect)->SetScreenPosition({touch.position, 0});
    CoverBrush::Paint(m_brush, touch.position);
    // Between due checks the result is empty and the stroke is painted without a verdict.
    if (const std::optional<float> ratio = CoverBrush::CheckDue(m_state, alphaCheckFrameInterval)) {
        Log::Info(Format("{}", *ratio));
        // With the default target of 0.05, a ratio of 0.04 ends the brushing and 0.06 lets it go
        // on.
        if (*ratio <= targetAlphaValue)
            m_isClear = true;
    }
}

void GameDigBrush::OnBrushEnd(Touch) {
    if (m_state.firstTouched)
        CoverBrush::Straighten(m_brushObj);
}

Routine GameDigBrush::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    co_await NextFrame();
}

Routine GameDigBrush::OnGameLoop() {
    co_await NextFrame();
    while (!m_isClear)
        co_await NextFrame();
    // No stroke may start a new brush tween or sound once the clear scene runs.
    touchArea->isActive = false;
    // The idle pulse and rocking have to stop before the fade is added, as cancelling afterwards
    // would take the fade with them.
    Tween::CancelOn(m_brushObj);
    Tween::AlphaAll(m_brushObj, 0, 0.5f);
    ParticleSystemPlayer::current()->Play(m_clearEffect)->SetViewportPosition({0.5f, 0.5f, 0});
    co_await SoundPlayer::Instance()->PlayAsync(m_soundData->GetSFXClip(Names::SFX_CLEAR), 1);
}

Routine GameDigBrush::OnGameOutro() {
    co_return;
}

void GameDigBrush::SetCoverAlpha(float alpha) {
    digQuad->OwnMaterial()->SetFloat("_CoverAlpha", alpha);
    digQuad->OwnMaterial()->SetFloat("_GroundAlpha", alpha);
}

void GameDigBrush::SetBoneAlpha(float alpha) {
    digQuad->OwnMaterial()->SetFloat("_BoneAlpha", alpha);
}

// Seconds from the start: at 0.5 the paper begins its 3 second fade in and the sand its 2 second
// fade out; at 1.5 the bones begin to fade; at 2.5 sand and bones are gone and the voice and
// animation start; at 5.5 the ending shows.
Routine GameDigBrush::OnGameEnding() {
    const Ref<SpriteRenderer> paper = papper->Get<SpriteRenderer>();
    // Made transparent before it is switched on, so the paper does not flash up at full strength.
    paper->color.a = 0;
    papper->SetActive(true);
    co_await Seconds(0.5f);

    animatorParent->SetActive(true);
    Tween::Alpha(papper, 1, 3);
    Tween::Value(this, 1, 0, 2, [this](float alpha) { SetCoverAlpha(alpha); });
    co_await Seconds(1);

    Tween::Value(this, 1, 0, 1, [this](float alpha) { SetBoneAlpha(alpha); });
    co_await Seconds(1);

    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(m_diggingData->GetDiggingResName()), 1);
    m_animator->speed = 1;
    co_await Seconds(3);

    ShowEnding(true);
    co_await NextFrame();
}

}
