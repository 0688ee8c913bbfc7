/*
 * Lifts a sticker out of the tray, grows it to full size and, on release, either places it or
 * returns it. Release clears isTouched and waits a frame; an overlap with the matching shape in
 * that time calls DoCorrect, which sets isCorrect. Otherwise CorRelease puts the sticker back with
 * its saved slot, scale and angle.
 */
#include "games/puzzle/sticker/sticker_puzzle.h"

#include "games/puzzle/sticker/piece_puzzle_game_framework.h"

namespace Quorbel::Sticker {
namespace {

Ref<PiecePuzzleGameFramework> Game() {
    return *PiecePuzzleGameFramework::Instance;
}

Ref<StickerPuzzleGameManager> Manager() {
    return *StickerPuzzleGameManager::Instance;
}

}

void StickerTargetPuzzle::OnStart() {
    boxCol = Get<BoxCollider2D>();
    boxCol->size = Get<UiRect>()->Size() / 2;
}

void StickerPuzzle::OnCreate() {
    oldScale = LocalScale().x;
    oldRotate = Owner()->LocalEuler().z;
    boxCol = Get<BoxCollider2D>();
}

void StickerPuzzle::OnStart() {
    Owner()->SetLocalEuler({0, 0, oldRotate});
    SetLocalScale(oldScale);
    boxCol->size = Get<UiRect>()->Size();
    height = boxCol->size.y;
}

void StickerPuzzle::TouchBegenEvent() {
    isTouched = true;
    // Read before TakeOut changes the parent, or the slot in the tray would be lost.
    SiblingIndex = Owner()->SiblingIndex();
    if (!scaleCoroutine)
        scaleCoroutine = StartRoutine(CorPickUp());
    TollivexBaseInterative::TouchBegenEvent();
    Manager()->TakeOut(Owner());
    QBSoundManager::Instance()->PlaySound(Game()->puzzleClip);
}

Routine StickerPuzzle::CorPickUp() {
    co_await NextFrame();
    while (LocalScale().x < 0.9f) {
        // Grows by a share of the current scale, so the starting scale must be above zero. From
        // 0.5, at speed 8 and 60 frames a second, each step multiplies by about 1.133; five steps
        // pass 0.9, and the scale then snaps to 1.
        SetLocalScale(LocalScale() * (1 + scaleSpeed * Time::Delta()));
        Owner()->SetLocalRotation({});
        co_await NextFrame();
    }
    SetLocalScale(1);
    Owner()->SetLocalRotation({});
    scaleCoroutine = nullptr;
}

// With several fingers down, the dispatcher can send moves and an end for a sticker that was never picked up.
void StickerPuzzle::TouchMovedEvent() {
    if (isTouched && !isCorrect)
        TollivexBaseInterative::TouchMovedEvent();
}

void StickerPuzzle::TouchEndedEvent() {
    if (isTouched)
        StartRoutine(CorRelease());
}

Routine StickerPuzzle::CorRelease() {
    isTouched = false;
    co_await NextFrame();
    if (isCorrect)
        co_return;
    Manager()->Unfreeze();
    // A quick tap can end while the sticker is still growing; unless stopped first, that routine
    // would go on scaling it in the tray.
    std::exchange(scaleCoroutine, nullptr).Stop();
    Manager()->PutBack(Owner(), SiblingIndex, oldScale, oldRotate);
    QBSoundManager::Instance()->PlaySound(Game()->wrongClip);
}

void StickerPuzzle::OnOverlapStay(Ref<Collider2D> other) {
    const Ref<StickerTargetPuzzle> shape = other->Get<StickerTargetPuzzle>();
    if (!shape || shape->puzzleIdx != puzzleIdx || isTouched)
        return;
    Log::Error("Sticker matched: {}", puzzleIdx);
    DoCorrect(other);
}

void StickerPuzzle::DoCorrect(const Ref<Collider2D>& shape) {
    QBSoundManager::Instance()->PlaySoundForPuzzle(Game()->rightClip);
    Manager()->Unfreeze();
    shape->Get<Image>()->color = Color::WHITE;
    isCorrect = true;
    boxCol->SetEnabled(false);
    Get<Image>()->color = {1, 1, 1, 0};
    Manager()->DoCorrect(height, shape->Owner());
}

}
