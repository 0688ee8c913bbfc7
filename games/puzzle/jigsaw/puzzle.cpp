/*
 * Moves a jigsaw piece between the tray and its place in the picture. A touch takes it out of the
 * tray and starts a routine that enlarges and straightens it; each move checks the distance to its
 * place, and the release puts it back if it was not placed. The manager supplies the picture, the
 * tolerance and the sounds, and keeps the count.
 */
#include "games/puzzle/jigsaw/puzzle.h"

#include "games/puzzle/jigsaw/puzzle_game_manager.h"

namespace Quorbel::Jigsaw {
namespace {

Ref<PuzzleGameManager> Manager() {
    return *PuzzleGameManager::Instance;
}

}

void Puzzle::OnEnable() {
    puzzleSprite = Manager()->curBoardImage;
    Child(0)->Get<Image>()->sprite = *puzzleSprite;
}

void Puzzle::LearnPlace() {
    // The collider doubles as the mark that the place is known. Later calls must change nothing,
    // since by then the piece may lie in the tray.
    if (boxCol)
        return;
    correctPos = Position();
    boxCol = Get<BoxCollider2D>();
    boxCol->SetEnabled(false);
    boxCol->size = Get<UiRect>()->Size();
    height = boxCol->size.y;
}

void Puzzle::SetRotatePuzzle(float _angle) {
    isCorrect = false;
    rotateAngle = _angle;
    Owner()->SetLocalEuler({0, 0, _angle});
}

void Puzzle::ReturnTo(const Ref<SceneObject>& set) {
    m_held = false;
    std::exchange(scaleCoroutine, nullptr).Stop();
    // The parent comes first, because the scale set next is relative to it.
    Owner()->SetParent(set);
    SetLocalScale(1);
    SetPosition(correctPos);
    Owner()->SetLocalRotation({});
    boxCol->SetEnabled(false);
}

void Puzzle::TouchBegenEvent() {
    m_held = true;
    // Read before TakeOut, as the release needs the piece's old position in the tray.
    SiblingIndex = Owner()->SiblingIndex();
    if (!scaleCoroutine)
        scaleCoroutine = StartRoutine(CorPickUp());
    QBPuzzleBaseInteractive::TouchBegenEvent();
    Manager()->TakeOut(Owner());
    QBSoundManager::Instance()->PlaySound(Manager()->puzzleClip);
}

// Grows the piece by a factor each frame: from 0.5, with scaleSpeed 8 and frames of 0.02 seconds,
// the factor is 1.16 and four frames pass 0.9. A tilt of -10 reads as 350, hence the test for
// angles above 300. The exact scale and angle are set at the end.
Routine Puzzle::CorPickUp() {
    co_await NextFrame();
    while (LocalScale().x < 0.9f) {
        SetLocalScale(LocalScale() * (1 + scaleSpeed * Time::Delta()));
        const float angle = Owner()->Euler().z;
        if (angle > 300)
            Owner()->Rotate({0, 0, rotateSpeed});
        else if (angle > 0.1f && angle < 20)
            Owner()->Rotate({0, 0, -rotateSpeed});
        co_await NextFrame();
    }
    SetLocalScale(1);
    Owner()->SetLocalRotation({});
    scaleCoroutine = nullptr;
}

void Puzzle::TouchMovedEvent() {
    if (isCorrect || !m_held)
        return;
    QBPuzzleBaseInteractive::TouchMovedEvent();
    if (Vec2::Distance(correctPos, Position()) < Manager()->correctDistance) {
        PuzzleCorrect();
        Manager()->TrayLayout()->SetEnabled(true);
    }
}

void Puzzle::PuzzleCorrect() {
    Manager()->go_Particle->CopyAt(correctPos)->Destroy(2);
    isCorrect = true;
    boxCol->SetEnabled(false);
    SetLocalScale(1);
    SetPosition(correctPos);
    Manager()->DoCorrect(height);
}

void Puzzle::TouchEndedEvent() {
    if (!std::exchange(m_held, false))
        return;
    // Comes before the test for a placed piece, since the tray must be released in that case too.
    Manager()->Unfreeze();
    if (isCorrect)
        return;
    std::exchange(scaleCoroutine, nullptr).Stop();
    Manager()->PutBack(Owner(), SiblingIndex, 1, rotateAngle);
    QBSoundManager::Instance()->PlaySound(Manager()->wrongClip);
}

}
