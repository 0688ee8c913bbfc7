#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// One germ on the teeth. A big one is animated by states, a middle one is a plain picture that fades. Each entry of
/// the brush takes a hit point; one more with none left sends it away. It ignores hits while it comes or goes.
class TeethEnermy : public Component {
public:
    static constexpr const char* ENERMY_INTRO = "intro";
    static constexpr const char* ENERMY_IDLE = "idle";
    static constexpr const char* ENERMY_OUT = "out";

    CONTENT_FIELDS(TeethEnermy)

    void InitObj(Ref<SceneObject> obj);
    void SetHP(int hp);
    bool IsBigEnermy() const { return static_cast<bool>(m_animator); }
    bool IsAlive() const;
    bool IsPickAble() const { return !IsAlive() && !m_isLock; }
    bool IsLocked() const { return m_isLock; }
    int HP() const { return m_hp; }
    void Respawn();
    void ActionEnterTrigger(Touch touch);
    void ActionExitTrigger(Touch touch) {}
    void PlayAnimation(const std::string& state);
    void PlayAnimationNonAnimator(const std::string& state);

private:
    Routine CorAniDelay();

    Vec3 m_spawnPos;
    int m_spawnSortingOrder = 0;
    int m_hp = 0, m_maxHP = 0;
    Ref<SceneObject> m_enermyObj;
    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_spriteRenderer;
    RoutineHandle m_corAniDelay;
    bool m_isLock = false;
};

}
