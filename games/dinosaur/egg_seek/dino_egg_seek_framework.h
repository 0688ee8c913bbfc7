#pragma once

#include "games/dinosaur/egg_seek/dino_game_data.h"

namespace Quorbel::DinoEggSeek {

/// Eggs lie about the scene, pulsing. Each tapped egg flies in an arc to its own place in the nest; when all have
/// landed, the game ends in success. A second egg may be tapped once the first has passed the top of its arc.
class DinoEggSeekFramework : public BaseGameFramework {
public:
    /// World units a second.
    static constexpr float itemSpeed = 15;

    /// The first one made; its sounds serve every lookup.
    static inline PerRun<Ref<DinoEggSeekFramework>> Instance;

    struct ItemMap {
        Ref<TouchReciever> touchReciever;
        Ref<SpriteRenderer> target;
        Ref<SpriteRenderer> result;
    };

    List<Ref<TouchReciever>> targetItems;  ///< Each with a sprite and a 2D collider.
    List<Ref<SpriteRenderer>> resultItems; ///< Item i lands on slot i, which stays hidden.
    Ref<Animator> animator;                ///< Told "Idle" on every tap of an item.
    Ref<SceneObject> itemRoute;            ///< Its height is the top of every arc.
    Ref<ParticleEmitter> correctEffect;
    CONTENT_FIELDS(DinoEggSeekFramework, targetItems, resultItems, animator, itemRoute, correctEffect)

    Ref<DinoGameData> m_DinoGameData;
    Ref<SoundData> m_soundData;
    Ref<SoundClip> bgm, soundTouch, soundFly, soundIntro, soundCorrect;
    List<ItemMap> items;
    bool IsGameEnd = false;

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGamePlay();
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Eggs home so far.
    int LandedCount() const { return m_landed; }

protected:
    void OnCreate() override;

private:
    void OnTouchItem(ItemMap item);
    Routine CorFly(ItemMap item);

    bool m_canTap = false;
    int m_landed = 0;
};

}
