#include "games/makeover/yusko/make_over_yusko_framework.h"

namespace Quorbel::Dev_makeoverYusko {

const char* StageName(MakeoverStage stage) {
    switch (stage) {
    case MakeoverStage::None:
        return "None";
    case MakeoverStage::Intro:
        return "Intro";
    case MakeoverStage::Stage01:
        return "Stage01";
    case MakeoverStage::Stage02:
        return "Stage02";
    case MakeoverStage::Stage03:
        return "Stage03";
    case MakeoverStage::Stage04:
        return "Stage04";
    case MakeoverStage::Ending:
        return "Ending";
    }
    return "?";
}

// The choices.

void DataManager::OnCreate() {
    NowData = DataStructure();
}

void DataManager::DataUpdate(int index, int page) {
    NowData->DataUpdate(index, page);
}

// The finger.

void TutorialTouch::OnCreate() {
    m_UpFinger = Child(0);
    m_DownFinger = Child(1);
}

void TutorialTouch::OnStart() {
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager"))
        m_main = manager->Get<MakeOverYuskoFramework>();
    m_pointPosition = {150, -150, 0};
}

Routine TutorialTouch::ClickTutorial(Vec3 Position, int TouchCount, float TouchDelay) {
    SetLocalPosition(Position + m_pointPosition);
    m_UpFinger->SetActive(true);
    m_DownFinger->SetActive(false);
    m_isDown = false;
    co_await Seconds(TouchDelay);
    for (int swap = 0; swap < 2 * TouchCount; ++swap) {
        m_isDown = !m_isDown;
        m_UpFinger->SetActive(!m_isDown);
        m_DownFinger->SetActive(m_isDown);
        co_await Seconds(TouchDelay);
    }
    TutorialStop();
}

Routine TutorialTouch::DragTutorial(Vec3 StartPosition, Vec3 MovePosition, float MoveTime, int LoopCount) {
    m_UpFinger->SetActive(false);
    m_DownFinger->SetActive(true);
    for (int loop = 0; loop < LoopCount; ++loop) {
        SetLocalPosition(StartPosition + m_pointPosition);
        co_await Seconds(0.3f);
        Tween::MoveLocal(Owner(), MovePosition + m_pointPosition, MoveTime);
        co_await Seconds(MoveTime + 0.3f);
    }
    TutorialStop();
    if (m_main)
        m_main->m_tutorialCor = nullptr;
}

void TutorialTouch::TutorialStop() {
    if (m_UpFinger)
        m_UpFinger->SetActive(false);
    if (m_DownFinger)
        m_DownFinger->SetActive(false);
}

// The bubbles of the bath.

void WashTrigger::OnCreate() {
    m_bubbleCount = Random::Int(m_randomMax - 5, m_randomMax);
    m_bubbleIndex = 0;
    m_main = Scenes::FindComponent<MakeOverYuskoFramework>();
    StartRoutine(WaitForGame());
}

Routine WashTrigger::WaitForGame() {
    while (!m_main || !m_main->isGameStart) {
        co_await NextFrame();
        if (!m_main)
            m_main = Scenes::FindComponent<MakeOverYuskoFramework>();
    }
    const Ref<SceneObject> contact = Scenes::Find("WashPhysics");
    if (!contact)
        throw Error("the bath has no \"WashPhysics\"");
    m_shampoo = contact->Get<Physics2DEventSender>();
    m_shampoo->SetOnTriggerEnter2D([this](Ref<Collider2D>) { FoamAll(); });
}

void WashTrigger::ShowBubbles() {
    for (const Ref<SceneObject>& bubble : Owner()->Children())
        bubble->SetActive(true);
    if (Anim)
        Anim->SetEnabled(true);
}

void WashTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!m_main || !IsActive())
        return;
    const std::string& name = other->Name();
    if (name == "WashPhysics" && !m_AllBubbleOn) {
        if (m_bubbleIndex > m_bubbleCount && Anim && !Anim->IsEnabled()) {
            ShowBubbles();
            m_main->Wash();
        }
        m_bubbleIndex += 1;
    }
    m_main->WashMotionStart();
    if (m_AllBubbleOn)
        m_main->Wash();
    if (name == "ShowerPhysics" && m_AllBubbleOn) {
        m_bubbleIndex += 1;
        if (m_bubbleIndex > Random::Int(m_randomMax - 8, m_randomMax - 6))
            StartRoutine(BubblePop());
    }
}

void WashTrigger::FoamAll() {
    if (!m_main || !m_main->EnoughBubble || m_AllBubbleOn || !IsActive())
        return;
    ShowBubbles();
    m_AllBubbleOn = true;
    m_bubbleIndex = 0;
}

Routine WashTrigger::BubblePop() {
    if (!Anim)
        co_return;
    Anim->Play("pop");
    co_await Seconds(Anim->StateLength());
    Anim->SetEnabled(false);
}

// The brush on the teeth.

void DryTrigger::OnCreate() {
    m_main = Scenes::FindComponent<MakeOverYuskoFramework>();
    StartRoutine(WaitForBrush());
}

bool DryTrigger::Counts(const Ref<Collider2D>& other) {
    return other && (other->Name() == "Trigger" || other->Name() == "head");
}

Routine DryTrigger::WaitForBrush() {
    while (!Scenes::Find("yusko_stage_2(Clone)"))
        co_await NextFrame();
    if (!m_main)
        m_main = Scenes::FindComponent<MakeOverYuskoFramework>();
    const Ref<SceneObject> fast = Scenes::Find("Fast");
    if (!fast)
        throw Error("the brushing has no \"Fast\"");
    m_fast = fast->Get<Physics2DEventSender>();
    m_fast
        ->SetOnTriggerEnter2D([this](Ref<Collider2D> other) {
            if (Counts(other))
                m_main->DryAnimationStart();
        })
        ->SetOnTriggerStay2D([this](Ref<Collider2D> other) {
            if (Counts(other))
                m_main->Dry(m_fastStr);
        })
        ->SetOnTriggerExit2D([this](Ref<Collider2D> other) {
            if (Counts(other))
                m_main->DryAnimationEnd();
        });
}

// The lists.

void InfiniteScrollRect::TellItem(const Ref<SceneObject>& item, int index) {
    TellEach<IContent>(item, index);
}

}
