#pragma once

#include "games/dinosaur/dig_brush/digging_data.h"
#include "games/dinosaur/shared/cover_brush.h"

namespace Quorbel::Fossara::Game::DigBrush {

/// A fossil lies under sand; the child brushes the sand away until at most a twentieth is left. Then the sand and the
/// bones fade over a sheet of paper, and the dinosaur comes to life and says its name.
class GameDigBrush : public BaseGameFramework {
public:
    static constexpr float BRUSH_IDLE_ANIMATION_SCALE = 1.3f;
    static constexpr float BRUSH_IDLE_TIME = 1.0f;
    static constexpr float BRUSH_ROTATION = 20;
    static constexpr float BRUSH_ANIMATION_TIME = 0.3f;
    static constexpr int PARTICLE_FRAME_INTERVAL = 10;

    Ref<SpriteRenderer> backgroundSprite;
    Ref<MeshRenderer> digQuad;
    Ref<TouchReciever> touchArea;
    Ref<SceneObject> animatorParent, papper, brushParent;
    float brushAlpha = 1, brushScale = 0.05f, targetAlphaValue = 0.05f;
    int alphaCheckFrameInterval = 30;
    CONTENT_FIELDS(GameDigBrush, backgroundSprite, digQuad, touchArea, animatorParent, papper, brushParent, brushAlpha,
                   brushScale, targetAlphaValue, alphaCheckFrameInterval)

    Ref<DiggingData> m_diggingData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<Texture> m_coverTexture, m_alphaCheckTexture, m_boneTexture, m_groundTexture;
    Ref<SceneObject> m_brushObj;
    Ref<ParticleEmitter> m_brushDustEffect, m_clearEffect;
    Painter::Brush m_brush;
    Ref<Animator> m_animator;
    RoutineHandle m_corTouchDelay;
    bool m_isClear = false;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    Routine CorPlayTouchSoundAsync();

    const Dev::CoverBrushState& Brushing() const { return m_state; }

private:
    void OnBrushBegin(Touch touch);
    void OnBrushDrag(Touch touch);
    void OnBrushEnd(Touch touch);
    void PlayTouchSound();
    void SetCoverAlpha(float alpha);
    void SetBoneAlpha(float alpha);

    Dev::CoverBrushState m_state;
};

}
