/*
 * Runs the conveyor belt and judges where the dragged items are dropped. At the start the kinds
 * are shuffled and dealt to the items, which ride on carriers that loop from the belt's end back
 * to the left. A release goes through OnRelease, which finds a box and then counts the item,
 * discards it or sends it back. An item sent back too late stays hidden until its carrier's
 * restart shows it again, so the belt and the drop handling meet in ConveyorGarbage.
 */
#include "games/rescue/recycling/recycling_sorting.h"

namespace Quorbel::Recycling {
namespace {

GameSeparateRecycling& Game() {
    return *GameSeparateRecycling::I.Get();
}

}

void GarbageMoveManager::OnFrame() {
    const Vec3 target = targetPosition->Position();
    SetPosition(Vec3::MoveTowards(Position(), target, speed * Time::Delta()));
    if (Position().x < target.x)
        return;
    SetLocalPosition({initializeX, 0, 0});
    // Waiting items are inactive, so a search without Hidden::Include could miss the very ones
    // that need this call.
    for (const auto& garbage : GetAllInChildren<ConveyorGarbage>(Hidden::Include))
        garbage->OnCarrierRestarted();
}

void ConveyorGarbage::OnCreate() {
    sr = Get<SpriteRenderer>();
    boxCollider = Get<BoxCollider2D>();
}

void ConveyorGarbage::SetGarbageTypeData(Ref<GarbageTypeData> garbageData) {
    data = garbageData;
    sr->sprite = data->GetSprite();
    type = data->GetType();
}

// The flag tells a waiting item from a sorted one: both are hidden, but only the waiting one is
// shown again by OnCarrierRestarted.
void ConveyorGarbage::WaitForCarrier() {
    m_waitsForCarrier = true;
    DisableConveyorGarbage();
}

void ConveyorGarbage::OnCarrierRestarted() {
    if (!m_waitsForCarrier)
        return;
    m_waitsForCarrier = false;
    SetLocalPosition({});
    SetActive(true);
}

void GarbageManager::ShuffleAndSetTheGarbage() {
    AssistUtil::ShuffleList(garbageShowingList);
    for (int i = 0; i < garbageShowingList.Count(); ++i)
        conveyorBeltGarbages[i]->SetGarbageTypeData(GetGarbageData(garbageShowingList[i]));
}

Ref<GarbageTypeData> GarbageManager::GetGarbageData(GarbageType type) const {
    // Each draw is independent, so the two items of a kind may get the same picture.
    const auto draw = [](const List<Ref<GarbageTypeData>>& datas) { return datas[Random::Int(0, datas.Count())]; };
    switch (type) {
    case GarbageType::CAN:
        return draw(canTypeDatas);
    case GarbageType::PLASTIC:
        return draw(petTypeDatas);
    case GarbageType::PAPER:
        return draw(paperTypeDatas);
    case GarbageType::WRONG:
        return draw(wrongTypeDatas);
    default:
        return nullptr;
    }
}

bool GarbageBox::IsOverlap(const Ref<BoxCollider2D>& garbageBoxCollider) const {
    if (!boxCollider)
        return false;
    return boxCollider->WorldBounds().Intersects(garbageBoxCollider->WorldBounds());
}

// Has a visible effect besides its answer, so call it once per drop. OnRelease handles WRONG items
// before this, and for them the box makes no motion.
bool GarbageBox::IsMatch(GarbageType garbageType) const {
    const bool matches = garbageType == trashType;
    if (matches)
        animatorController->PlayCorrectAnimation();
    else
        animatorController->PlayWrongAnimation();
    return matches;
}

void SeperateRecyclingParticleManager::OnCreate() {
    if (!I)
        I = Ref<SeperateRecyclingParticleManager>(this);
}

void SeperateRecyclingParticleManager::PlayAt(const Ref<ParticleEmitter>& particles, const Ref<SceneObject>& place) {
    particles->Owner()->SetPosition(place->Position());
    particles->Play();
}

void SeperateRecyclingGameManager::OnStart() {
    garbageMgr->ShuffleAndSetTheGarbage();
    for (const auto& receiver : transObjs)
        SetTouchReceiver(receiver);
}

void SeperateRecyclingGameManager::SetTouchReceiver(Ref<TouchReciever> touchReceiver) {
    touchReceiver
        ->SetOnTouchBegin([this](Touch) {
            isTouch = true;
            isTouchBen = true;
        })
        ->SetOnTouchDrag([touchReceiver](Touch touch) {
            const Vec3 point = Camera::Main()->ScreenToWorld(Vec3{touch.position, 0});
            touchReceiver->Owner()->SetPosition(point.WithZ(DRAG_DEPTH));
        })
        ->SetOnTouchEnd([this, touchReceiver](Touch) { OnRelease(touchReceiver); });
}

void SeperateRecyclingGameManager::OnRelease(const Ref<TouchReciever>& touchReceiver) {
    isTouch = false;
    const Ref<ConveyorGarbage> garbage = touchReceiver->Get<ConveyorGarbage>();
    if (!garbage)
        return;
    GameSeparateRecycling& game = Game();
    const Ref<SeperateRecyclingParticleManager> particles = *SeperateRecyclingParticleManager::I;
    // Only the first overlapping box in list order is judged: a can lying over both the paper box
    // and the can box counts as a mistake if the paper box is listed first.
    const Ref<GarbageBox> box =
        garbageBoxes.Find([&](const Ref<GarbageBox>& each) { return each->IsOverlap(garbage->GetBoxCollider2D()); });
    if (!box) {
        DoTurnBackProcess(garbage);
    } else if (garbage->GetGarbageType() == GarbageType::WRONG) {
        // A WRONG item is removed for good and not counted, so it neither returns to the belt nor
        // brings the end nearer.
        Vibrator::Vibrate();
        game.PlayWrongItemSound();
        particles->PlayWrongParticle(garbage->GetConveyorGarbageTransform());
        garbage->DisableConveyorGarbage();
    } else if (box->IsMatch(garbage->GetGarbageType())) {
        // The deal holds two each of cans, plastic and paper, so the six right sorts that end the
        // game use up every recyclable item.
        game.CountRecyclingTrash();
        game.PlayRecyclingSuccessSound();
        garbage->DisableConveyorGarbage();
        particles->PlayCorrectParticle(garbage->GetConveyorGarbageTransform());
    } else {
        Vibrator::Vibrate();
        game.PlayRecyclingWrongSound();
        DoTurnBackProcess(garbage);
    }
    isTouchBen = false;
}

// The carrier has kept moving during the drag. With its local x at 10, below the limit of 23, the
// item snaps back to its place on it; at 24 the item is hidden until the carrier restarts at
// -28.4.
void SeperateRecyclingGameManager::DoTurnBackProcess(Ref<ConveyorGarbage> conveyorGarbage) {
    if (conveyorGarbage->IsTurnback())
        conveyorGarbage->SetLocalPosition({});
    else
        conveyorGarbage->WaitForCarrier();
}

void SeperateRecyclingGameManager::OnFrame() {
    if (isTouch != prevIsTouch) {
        if (isTouch) {
            timer = 0;
            fingerGuide->SetActive(false);
        }
        prevIsTouch = isTouch;
    }
    if (isTouch)
        return;
    // Counts only while nothing is held, and starts from zero after each touch seen above, so the
    // guide waits guideTimer seconds from the release.
    timer += Time::Delta();
    if (timer >= guideTimer)
        fingerGuide->SetActive(true);
}

}
