#include "games/body/teeth/teeth_enermy.h"

namespace Quorbel::Dev {

void TeethEnermy::InitObj(Ref<SceneObject> obj) {
    m_enermyObj = obj;
    m_spawnPos = obj->Position();
    m_animator = obj->Get<Animator>();
    if (!m_animator) {
        m_spriteRenderer = obj->Get<SpriteRenderer>();
        if (m_spriteRenderer)
            m_spawnSortingOrder = m_spriteRenderer->sortingOrder;
    }
}

void TeethEnermy::SetHP(int hp) {
    m_hp = hp;
    m_maxHP = hp;
}

bool TeethEnermy::IsAlive() const {
    return m_hp >= 0 && m_enermyObj && m_enermyObj->IsActive();
}

void TeethEnermy::Respawn() {
    m_isLock = true;
    m_hp = m_maxHP;
    m_enermyObj->SetPosition(m_spawnPos);
    m_enermyObj->SetActive(true);
    Tween::Alpha(m_enermyObj, 1, 0.5f).OnComplete([this] { m_isLock = false; });
    if (m_spriteRenderer)
        m_spriteRenderer->sortingOrder = m_spawnSortingOrder;
    PlayAnimation(ENERMY_INTRO);
}

void TeethEnermy::ActionEnterTrigger(Touch) {
    if (m_isLock)
        return;
    if (m_hp <= 0) {
        m_hp = 0;
        PlayAnimation(ENERMY_OUT);
    } else {
        --m_hp;
    }
}

void TeethEnermy::PlayAnimation(const std::string& state) {
    if (!m_animator) {
        PlayAnimationNonAnimator(state);
        return;
    }
    m_animator->Rebind();
    m_animator->Play(state, 0);
    m_animator->speed = 1;
    if (state == ENERMY_OUT) {
        m_corAniDelay.Stop();
        m_corAniDelay = StartRoutine(CorAniDelay());
    }
}

Routine TeethEnermy::CorAniDelay() {
    m_isLock = true;
    while (m_animator->NormalizedTime() <= 1)
        co_await NextFrame();
    m_enermyObj->SetActive(false);
    m_isLock = false;
    m_corAniDelay = nullptr;
}

void TeethEnermy::PlayAnimationNonAnimator(const std::string& state) {
    if (state != ENERMY_OUT || !m_spriteRenderer)
        return;
    m_isLock = true;
    m_spriteRenderer->sortingOrder = 100;
    Tween::Alpha(m_enermyObj, 0, 1).OnComplete([this] {
        m_enermyObj->SetActive(false);
        m_isLock = false;
    });
}

}
