/*
 * Declares the content asset of one dinosaur and the framework class that runs the brushing game
 * with it. The framework's members fall into two groups: scene parts and settings that stand in
 * its CONTENT_FIELDS list, and handles for sounds, effects and eye sprites that do not and that
 * mirror what the asset offers. The game's phases are overrides of BaseGameFramework, while the
 * touch handlers are private. Brushing progress lives in a private CoverBrushState that outside
 * code can only read.
 */
#pragma once

#include "games/dinosaur/shared/cover_brush.h"

namespace Quorbel::Dev {

/// What one tooth-brushing dinosaur brings: its sounds, eyes and effects.
class DinoWashTeethGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    // The only field here without a CHECKED_GETTER; GetBoardSprite takes an index instead.
    List<Ref<Sprite>> m_BoardSprite;
    Ref<Sprite> _Eye_Dirty, _Eye_Clean;
    Ref<ParticleEmitter> m_BrushDustEffect, m_BubbleEffect, m_ClearEffect;
    // Names every field declared above, so a new field has to be added in both places to be
    // treated like the rest.
    CONTENT_FIELDS(DinoWashTeethGameData, m_soundData, m_locSoundData, m_BoardSprite, _Eye_Dirty, _Eye_Clean,
                   m_BrushDustEffect, m_BubbleEffect, m_ClearEffect)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] dino teeth sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] dino teeth loc sound data is null")
    CHECKED_GETTER(GetEyeDirtySprite, _Eye_Dirty, "[Exception] dino teeth dirty eye sprite is null")
    CHECKED_GETTER(GetEyeCleanSprite, _Eye_Clean, "[Exception] dino teeth clean eye sprite is null")
    CHECKED_GETTER(GetBrushPrefab, m_BrushDustEffect, "[Exception] dino teeth brush effect is null")
    CHECKED_GETTER(GetBubblePrefab, m_BubbleEffect, "[Exception] dino teeth bubble effect is null")
    CHECKED_GETTER(GetClearPrefab, m_ClearEffect, "[Exception] dino teeth clear effect is null")
    Ref<Sprite> GetBoardSprite(int index) const;
};

/// A dinosaur with dirty teeth opens its mouth; the child brushes the dirt away, flicking the stuck food off, until at
/// most a twentieth of the dirt is left. Then its eyes clear, a sparkle spins, and the game ends well.
class DinoWashTeethFramework : public BaseGameFramework {
public:
    static constexpr float brush_idle_animation_scale = 1.2f;
    static constexpr float brush_Idle_time = 1.0f;
    static constexpr float brush_rotation = 10;
    static constexpr float brush_animation_time = 0.3f;
    static constexpr int particle_frame_interval = 10;
    static constexpr float FOOD_FLIGHT = 15;

    // Being inline, this static member needs no separate definition in a source file.
    static inline PerRun<Ref<DinoWashTeethFramework>> Instance;

    Ref<Texture> brushTexture;
    // The target of 0.05 is the twentieth of the dirt that may be left. brushScale starts at the
    // same number but is a separate setting.
    float brushAlpha = 1, brushScale = 0.05f, targetAlphaValue = 0.05f;
    int alphaCheckFrameInterval = 30;
    Ref<MeshRenderer> toothQuad;
    Ref<SpriteRenderer> eye;
    Ref<SceneObject> foodParent, charactor, brushParent;
    Ref<TouchReciever> touchArea;
    Ref<SpriteRenderer> gasSprite, cleanSprite;
    // Every instance member from brushTexture to cleanSprite is in this list; the members declared
    // after it are not.
    CONTENT_FIELDS(DinoWashTeethFramework, brushTexture, brushAlpha, brushScale, targetAlphaValue,
                   alphaCheckFrameInterval, toothQuad, eye, foodParent, charactor, brushParent, touchArea, gasSprite,
                   cleanSprite)

    Ref<DinoWashTeethGameData> m_DinoGameData;
    Ref<SoundData> m_soundData;
    Ref<SoundClip> bgm, soundIntro, soundDirty, soundBrush, soundFood, soundClean;
    Ref<ParticleEmitter> brushEffect, bubbleEffect, clearEffect;
    Ref<Sprite> eyeDirty, eyeClean;
    List<Ref<Collider2D>> foods;
    Painter::Brush brush;
    bool IsGameEnd = false;

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void InitGame() override;
    void SetDebugMode();
    Routine OnGamePlay();
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    // Gives a reference to the live state, not a snapshot, so a caller that keeps it sees later
    // changes and must not use it after this object is gone.
    const CoverBrushState& Brushing() const { return m_state; }

protected:
    void OnCreate() override;

private:
    void OnBrushBegin(Touch touch);
    void OnBrushDrag(Touch touch);
    void OnBrushEnd(Touch touch);
    void FlickFood(Touch touch);
    void StopBrushSound();

    CoverBrushState m_state;
};

}
