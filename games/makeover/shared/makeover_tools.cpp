/*
 * Turns drags and 2D trigger contacts into progress of a makeover stage. Wash spots, dryers and
 * nails filter or count their contacts and pass the result to the MakeoverStageEngine found in the
 * scene. Wash spots and the stage dryers look up physics senders by object name once, so they
 * first wait for the game or the stage to be there. Routines spread the bubble pops, nail breaks
 * and tutorial finger over several frames.
 */
#include "games/makeover/shared/makeover_tools.h"

#include "games/makeover/shared/makeover_engine.h"

namespace Quorbel::Dev {
namespace {

constexpr const char* WASH_PHYSICS = "WashPhysics";
constexpr const char* SHOWER_PHYSICS = "ShowerPhysics";

void ShowChildren(const Ref<SceneObject>& object) {
    for (const Ref<SceneObject>& child : object->Children())
        child->SetActive(true);
}

// Lets optional objects, such as a glow or a particle, stay unset in the content.
void Show(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

Ref<MakeoverStageEngine> FindEngine() {
    return Scenes::FindComponent<MakeoverStageEngine>();
}

/// The physics sender of the object of that name; absent, with an error in the log, when there is none.
Ref<Physics2DEventSender> SenderOf(std::string_view name) {
    const Ref<SceneObject> object = Scenes::Find(name);
    if (!object) {
        Log::Error("[Exception] There is no \"{}\" to listen to", name);
        return {};
    }
    return object->Get<Physics2DEventSender>();
}

}

// The tool.

void ToolObject::OnCreate() {
    isTouched = false;
    // The home is read once here, so the tool must stand in its place when it is created;
    // OnEndDrag returns it there.
    posi = LocalPosition();
}

// A sprite takes precedence over a graphic. The colour is written whole, so a tint other than
// white is lost.
void ToolObject::SetOwnAlpha(float alpha) {
    if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>())
        sprite->color = Color{1, 1, 1, alpha};
    else if (const Ref<Graphic> graphic = Get<Graphic>())
        graphic->color = Color{1, 1, 1, alpha};
}

void ToolObject::OnBeginDrag() {
    Show(m_glow, false);
    Show(m_particle, false);
    if (m_changeObj) {
        // The tool goes clear rather than inactive, so the dragged object itself stays active
        // while m_changeObj shows in its place.
        SetOwnAlpha(0);
        m_changeObj->SetActive(true);
    }
}

void ToolObject::OnEndDrag() {
    isTouched = false;
    SetLocalPosition(posi);
    if (m_changeObj) {
        SetOwnAlpha(1);
        m_changeObj->SetActive(false);
    }
}

void Shampoo::BubblesSpwan() {
    // An empty list has no valid index to draw below.
    if (bubbles.Count() == 0)
        return;
    // The bound is drawn again before each pass: after four bubbles a fifth follows half the time.
    for (int placed = 0; placed < Random::Int(4, 6); ++placed) {
        // The same picture can be drawn twice in one call, so fewer pictures may move than there
        // are passes.
        const Ref<SceneObject> bubble = bubbles[Random::Int(0, bubbles.Count())];
        m_bubblePosition = {x + Random::Float(-random, random), y + Random::Float(-random, random), 0};
        bubble->SetLocalPosition(m_bubblePosition);
    }
}

// The bubble spot.

void WashTrigger::DrawCounts() {
    // The upper bound is left out: with m_randomMax at 11 the count is 6 to 10.
    m_bubbleCount = Random::Int(m_randomMax - 5, m_randomMax);
}

void WashTrigger_Tamsel::DrawCounts() {
    // Set before the base draws, which reads it. The shower's bound in OnOverlapBegin uses it too,
    // and becomes 1 or 2.
    m_randomMax = 9;
    WashTrigger::DrawCounts();
}

void WashTrigger::OnCreate() {
    DrawCounts();
    Anim = Get<Animator>();
    m_bubbleIndex = 0;
    m_main = FindEngine();
    StartRoutine(AwakeIE());
}

Routine WashTrigger::AwakeIE() {
    while (!m_main || !m_main->isGameStart)
        co_await NextFrame();
    m_shampoo = SenderOf(WASH_PHYSICS);
    if (m_shampoo)
        m_shampoo->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { OnMakeBubbleComplete(other); });
}

// Runs for a contact of the shampoo anywhere, not just on this spot. The callback can come after
// the spot is gone or hidden, hence the checks on its own state.
void WashTrigger::OnMakeBubbleComplete(Ref<Collider2D>) {
    if (!m_main->EnoughBubble || m_AllBubbleOn || !IsAlive() || !IsActive())
        return;
    ShowChildren(Owner());
    Anim->SetEnabled(true);
    m_AllBubbleOn = true;
    // The same counter now counts shower contacts, so it must start again from 0.
    m_bubbleIndex = 0;
}

void WashTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    // A spot put away with its stage counts nothing.
    if (!m_main || !IsActive())
        return;
    const std::string& name = other->Name();
    if (name == WASH_PHYSICS && !m_AllBubbleOn) {
        // The animator doubles as the mark of a filled spot: once it is enabled, further shampoo
        // contacts count but do not fill the spot or call Wash here again.
        if (m_bubbleIndex > m_bubbleCount && !Anim->IsEnabled()) {
            ShowChildren(Owner());
            Anim->SetEnabled(true);
            m_main->Wash();
        }
        ++m_bubbleIndex;
    }
    m_main->WashMotionStart();
    if (m_AllBubbleOn)
        m_main->Wash();
    if (name == SHOWER_PHYSICS && m_AllBubbleOn) {
        ++m_bubbleIndex;
        // The bound is drawn anew at each contact. With m_randomMax at 11 it is 3 or 4, so the pop
        // starts at the fourth or fifth shower contact.
        if (m_bubbleIndex > Random::Int(m_randomMax - 8, m_randomMax - 6))
            StartRoutine(BubblePop());
    }
}

// The animator stays enabled until the pop has played through. m_AllBubbleOn stays true, so
// shampoo does not fill the spot again.
Routine WashTrigger::BubblePop() {
    Anim->Play("pop", 0);
    co_await Seconds(Anim->StateLength());
    Anim->SetEnabled(false);
}

// The dryers.

bool DryTrigger::IsDryTarget(const Ref<Collider2D>& other) {
    return other->Name() == "Trigger" || other->Name() == "head";
}

void DryTrigger::OnCreate() {
    m_main = FindEngine();
    StartRoutine(WaitForYusko());
}

Routine DryTrigger::WaitForYusko() {
    // Looks once a frame, since the senders are sought only once, after the stage appears. One
    // that is not found is logged by SenderOf and skipped by Setting.
    while (!Scenes::Find(DRY_STAGE))
        co_await NextFrame();
    m_free = SenderOf("Free");
    m_fast = SenderOf("Fast");
    Setting();
}

void DryTrigger::Setting() {
    if (m_free) {
        m_free->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { OnEnterFree(other); })
            ->SetOnTriggerStay2D([this](Ref<Collider2D> other) { OnStayFree(other); })
            ->SetOnTriggerExit2D([this](Ref<Collider2D> other) { OnExitFree(other); });
    }
    if (m_fast) {
        m_fast->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { EnterFast(other); })
            ->SetOnTriggerStay2D([this](Ref<Collider2D> other) { OnStayFast(other); })
            ->SetOnTriggerExit2D([this](Ref<Collider2D> other) { ExitFast(other); });
    }
}

void DryTrigger::OnEnterFree(Ref<Collider2D> other) {
    if (IsDryTarget(other))
        Show(m_freeParticle, true);
}

void DryTrigger::OnStayFree(Ref<Collider2D> other) {
    if (IsDryTarget(other))
        m_main->Dry(m_freeStr);
}

void DryTrigger::OnExitFree(Ref<Collider2D> other) {
    if (!IsDryTarget(other))
        return;
    m_main->StopLoopSound();
    Show(m_freeParticle, false);
}

void DryTrigger::EnterFast(Ref<Collider2D> other) {
    // A character has more than one target collider, so NowFast keeps a second entry from starting
    // the animation again.
    if (IsDryTarget(other) && !m_main->NowFast)
        m_main->DryAnimationStart();
}

void DryTrigger::OnStayFast(Ref<Collider2D> other) {
    if (IsDryTarget(other))
        m_main->Dry(m_fastStr);
}

void DryTrigger::ExitFast(Ref<Collider2D> other) {
    if (IsDryTarget(other))
        m_main->DryAnimationEnd();
}

void DryTrigger_Tamsel::OnCreate() {
    m_main = FindEngine();
    // The sender comes from the content rather than from a search by name, so there is no stage to
    // wait for.
    if (!m_fast)
        return;
    m_fast->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { EnterFast(other); })
        ->SetOnTriggerStay2D([this](Ref<Collider2D> other) { OnStayFast(other); })
        ->SetOnTriggerExit2D([this](Ref<Collider2D> other) { ExitFast(other); });
}

void DryTrigger_Tamsel::EnterFast(Ref<Collider2D> other) {
    if (DryTrigger::IsDryTarget(other) && !m_main->NowFast)
        m_main->DryAnimationStart();
}

void DryTrigger_Tamsel::OnStayFast(Ref<Collider2D> other) {
    if (DryTrigger::IsDryTarget(other))
        m_main->Dry(m_fastStr);
}

void DryTrigger_Tamsel::ExitFast(Ref<Collider2D> other) {
    if (DryTrigger::IsDryTarget(other))
        m_main->DryAnimationEnd();
}

// The nails.

void DrilTrigger::OnCreate() {
    // The box starts disabled and must be enabled before a drill can wear the nail.
    Get<BoxCollider2D>()->SetEnabled(false);
    step[0] = step[1] = false;
    // Held still until their row breaks.
    for (const List<Ref<Animator>>* row : {&inner, &outer}) {
        for (const Ref<Animator>& piece : *row)
            piece->SetEnabled(false);
    }
    m_main = FindEngine();
    dura = FULL;
}

void DrilTrigger::OnOverlapStay(Ref<Collider2D> other) {
    // A worn-out nail ignores further contact, so dura stops at the first value at or below 0.
    if (dura <= 0 || !m_main)
        return;
    const std::string name = other->Name();
    if (name == "Free") {
        dura -= FREE_WEAR;
        m_main->LoopSoundDetect("FreeTool", 0);
    } else if (name == "Fast") {
        dura -= FAST_WEAR;
    }
    // Shakes the first child of the drill's parent around (-1.6, -1.9), by up to 1.1 each way, at
    // each step of contact.
    if (const Ref<SceneObject> parent = other->Owner()->Parent(); parent && parent->ChildCount() > 0)
        parent->Child(0)->SetLocalPosition({Random::Float(-1.1f, 1.1f) - 1.6f, Random::Float(-1.1f, 1.1f) - 1.9f, 0});
    // The step flags let each row break once. From 100, the fast drill breaks the outer row at
    // step 51, as 50 is not below 50, and the inner row at step 100.
    if (dura < HALF && !step[0]) {
        step[0] = true;
        StartRoutine(NailBrake(outer, name));
    }
    if (dura <= 0 && !step[1]) {
        step[1] = true;
        StartRoutine(NailBrake(inner, name));
        Get<BoxCollider2D>()->SetEnabled(false);
    }
}

void DrilTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    if (other->Name() == "Free" && m_main)
        m_main->StopLoopSound();
}

// The row and the name are taken by value because the routine outlives the call that starts it.
Routine DrilTrigger::NailBrake(List<Ref<Animator>> row, std::string toolName) {
    const bool innerRow = row.Count() > 0 && inner.Contains(row[0]);
    for (int i = 0; i < row.Count(); ++i) {
        // The first piece breaks at once and the rest follow 0.07 seconds apart, so the fourth
        // starts after 0.21 seconds.
        if (i > 0)
            co_await Seconds(BREAK_GAP);
        row[i]->SetEnabled(true);
    }
    if (innerRow) {
        Child(2)->SetActive(true);
        SoundPlayer::Instance()->Play(m_main->m_soundData->GetSFXClip("BreakNail"), 1);
    }
    // Reported once a row, after its last piece has started, so a nail with both rows broken
    // reports twice.
    m_main->Dril(toolName);
}

void NailFlag::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other->Owner()->Get<DrilTrigger>())
        return;
    // The drill can touch several nails at once; the spark goes out only when the last of them is
    // left.
    ++otherCount;
    Show(particle, true);
}

void NailFlag::OnOverlapEnd(Ref<Collider2D> other) {
    if (!other->Owner() || !other->Owner()->Get<DrilTrigger>())
        return;
    --otherCount;
    if (otherCount <= 0)
        Show(particle, false);
}

// The finger.

void TutorialTouch::OnCreate() {
    if (const Ref<SceneObject> manager = Scenes::Find("GameManager"))
        m_main = manager->Get<BaseGameFramework>();
    m_pointPosition = {150, -150, 0};
    m_UpFinger = Child(0);
    m_DownFinger = Child(1);
}

Routine TutorialTouch::ClickTutorial(Vec3 Position, int TouchCount, float TouchDelay) {
    SetLocalPosition(Position + m_pointPosition);
    m_isDown = true;
    m_DownFinger->SetActive(false);
    m_UpFinger->SetActive(true);
    // Two swaps make one tap, so the finger ends raised. Three taps take six swaps and, with the
    // closing wait, seven delays.
    for (int swap = 0; swap < 2 * TouchCount; ++swap) {
        co_await Seconds(TouchDelay);
        m_isDown = !m_isDown;
        m_UpFinger->SetActive(!m_UpFinger->IsActiveSelf());
        m_DownFinger->SetActive(!m_DownFinger->IsActiveSelf());
    }
    co_await Seconds(TouchDelay);
    TutorialStop();
}

Routine TutorialTouch::DragTutorial(Vec3 StartPosition, Vec3 MovePosition, float MoveTime, int LoopCount) {
    m_DownFinger->SetActive(true);
    m_UpFinger->SetActive(false);
    for (int round = 0; round < LoopCount; ++round) {
        SetLocalPosition(StartPosition + m_pointPosition);
        co_await Seconds(0.3f);
        Tween::MoveLocal(Owner(), MovePosition + m_pointPosition, MoveTime);
        // Waits out the move and a 0.3 second rest before the next round jumps back to the start.
        // With MoveTime 1, a round lasts 1.6 seconds.
        co_await Seconds(MoveTime + 0.3f);
    }
    TutorialStop();
    if (m_main)
        m_main->m_tutorialCor = {};
}

void TutorialTouch::TutorialStop() {
    m_UpFinger->SetActive(false);
    m_DownFinger->SetActive(false);
}

}
