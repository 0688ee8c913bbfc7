#pragma once

#include "games/dinosaur/dig_brake/dig_brake_data.h"

namespace Quorbel::Fossara::Game::DigBrake {

/// The child breaks stones with a hammer. Each takes three or four taps; some hide a bone of the skeleton, which flies
/// home to the board when its stone breaks. With every bone home the rest fades, the scene slides, and the finished
/// dinosaur comes to life and says its name.
class GameDigBrake : public BaseGameFramework {
public:
    static constexpr float bone_wait_time = 0.5f;
    static constexpr float bone_return_time = 0.5f;
    static constexpr float bone_scale_factor = 0.8f;
    static constexpr float stone_shake_strength = 1.05f;
    static constexpr float stone_shake_time = 0.5f;
    static constexpr float hammer_rotation = 60;
    static constexpr float hammer_hit_time = 0.3f;
    static constexpr float hammer_idle_animatio_scale = 1.2f;
    static constexpr float hammmer_Idle_time = 0.5f;
    static constexpr float endind_fade_time = 0.5f;
    static constexpr float camera_ending_move_height = -3.0f;
    static constexpr float cammera_moving_time = 2.0f;

    int touchCountMin = 3, touchCountMax = 4; ///< Both included.
    DinosaurType dinoType = DinosaurType::trex;
    Ref<SceneObject> animatorParent, boneParent, boneFrame, hammerParent, stoneBack;
    List<Ref<TouchReciever>>
        stones; ///< Each with an image, its rectangle and a 2D collider; at least as many as bones.
    List<Ref<UiRect>> endingMovingRects;
    Ref<ParticleEmitter> stoneBreakEffect, emptyDustEffect, hitDustEffect, clearEffect, correctEffect;
    Ref<SoundClip> bgm, soundFail, soundBone, soundClear;
    List<Ref<SoundClip>> soundStoneTouch; ///< Played in turn over every tap of the game.
    CONTENT_FIELDS(GameDigBrake, touchCountMin, touchCountMax, dinoType, animatorParent, boneParent, boneFrame,
                   hammerParent, stoneBack, stones, endingMovingRects, stoneBreakEffect, emptyDustEffect, hitDustEffect,
                   clearEffect, correctEffect, bgm, soundFail, soundBone, soundClear, soundStoneTouch)

    Ref<LocSoundData> locSoundData;
    List<Ref<SpriteRenderer>> bones;
    Ref<Animator> animator;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    int BonesToFind() const { return m_bonesToFind; }
    /// Taps that the stone still needs; 0 once it has broken.
    int TapsLeft(const Ref<TouchReciever>& stone) const;
    /// The bone under the stone; absent for an empty one.
    Ref<SpriteRenderer> BoneUnder(const Ref<TouchReciever>& stone) const;

private:
    struct Stone {
        Ref<TouchReciever> reciever;
        int tapsLeft = 0;
        Ref<SpriteRenderer> bone; ///< Absent for an empty stone.
        Vec3 boneHome;
    };

    void HideBone(Stone& stone, const Ref<SpriteRenderer>& bone);
    void OnTapStone(int index, Touch touch);
    void Break(const Stone& stone);
    void FadeOut(const Ref<TouchReciever>& stone);
    Ref<SceneObject> Hammer() const { return hammerParent->Child(0); }

    List<Stone> m_stones;
    int m_bonesToFind = 0;
    int m_hitCount = 0;
    bool m_tapped = false;
    float m_hammerRest = 0;
};

}
