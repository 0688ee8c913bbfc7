/*
 * Deals random road tiles into a tray and lets each be dragged to its box. ChoiceObj gives a tile
 * and its matching box the same idx, and that number decides later which box collider is switched
 * on and whether an overlap counts. corIntroAnim runs the steps in order: choose, swing, move to
 * the tray, then open the tiles to touch.
 */
#include "games/puzzle/road/road_board.h"

#include "games/puzzle/road/road_game.h"

#include <numbers>

namespace Quorbel::RoadPuzzle {
namespace {

using Names = FindingRoadPuzzleSoundNames;

// Removes every "road", searching on from the place of the last cut: "roadroad_a" becomes "_a".
std::string WithoutRoad(std::string name) {
    constexpr std::string_view WORD = "road";
    for (auto at = name.find(WORD); at != std::string::npos; at = name.find(WORD, at))
        name.erase(at, WORD.size());
    return name;
}

}

void TilePuzzle::OnCreate() {
    boxCol = Get<BoxCollider2D>();
    spr = Get<SpriteRenderer>();
    sprChild = Child(0)->Get<SpriteRenderer>();
    mainCam = Camera::Main();
    // The tile starts in its solved pose, which must be read before corInitMove takes it to the
    // tray.
    correctPos = LocalPosition();
    correctScale = LocalScale().x;
    SetTouchReciever();
}

void TilePuzzle::SetTouchReciever() {
    const auto ifSelected = [this](void (TilePuzzle::*act)()) {
        return [this, act](Touch) {
            // Checked at each touch and not when the handlers are set up, so SetSelectable takes
            // effect at any time.
            if (isSelected)
                (this->*act)();
        };
    };
    touchReciever = Get<TouchReciever>()
                        ->SetOnTouchBegin(ifSelected(&TilePuzzle::PickUp))
                        ->SetOnTouchDrag(ifSelected(&TilePuzzle::Follow))
                        ->SetOnTouchEnd(ifSelected(&TilePuzzle::LetGo));
}

void TilePuzzle::PickUp() {
    Log::Info("[Debug] select");
    spr->color = Color::WHITE;
    // Resting tiles use 100 and 200, so the held tile and its child are drawn above them.
    spr->sortingOrder = 201;
    sprChild->sortingOrder = 202;
    GameFindingRoadPuzzle::Instance->PlayEffect(Names::PUZZLE);
    GetDirectionPuzzleGameManager::Instance->TouchPuzzlColActivateSetting(idx);
    SetLocalScale(correctScale);
}

void TilePuzzle::Follow() {
    SetPosition(Vec2(mainCam->ScreenToWorld(Input::MousePosition())));
}

void TilePuzzle::LetGo() {
    const Ref<GetDirectionPuzzleGameManager> manager = *GetDirectionPuzzleGameManager::Instance;
    if (isCorrect) {
        manager->DoCorrect(Owner());
        SetLocalPosition(correctPos);
        SetLocalScale(correctScale);
        boxCol->SetEnabled(false);
    } else {
        manager->DoWrong();
        SetLocalPosition(oldPos);
        SetLocalScale(oldScale);
    }
    // PickUp had a box collider switched on for this tile; the refresh follows either result,
    // before another tile is picked up.
    manager->RefreshPuzzleColActivateSetting();
    spr->color.a = 0;
    spr->sortingOrder = 100;
    sprChild->sortingOrder = 200;
}

void TilePuzzle::OnOverlapBegin(Ref<Collider2D> other) {
    Log::Info(other->Name());
    if (const Ref<QuizBox> box = other->Get<QuizBox>(); box && box->GetIdx() == idx)
        isCorrect = true;
}

Routine TilePuzzle::corInitMove(Vec3 target) {
    constexpr float SECONDS = 0.3f;
    const Vec3 velocity = (target - LocalPosition()) / SECONDS;
    const float shrinking = (LocalScale().x - TRAY_SCALE) / SECONDS;
    // The loop stops 0.05 seconds early, so that a long frame is less likely to overshoot. A way
    // of 3 units runs at 10 a second, covers about 2.5, and the lines below set the exact end,
    // which LetGo also uses to return a misplaced tile.
    for (float elapsed = 0; elapsed < SECONDS - 0.05f; elapsed += Time::Delta()) {
        SetLocalPosition(LocalPosition() + velocity * Time::Delta());
        if (elapsed > 0)
            SetLocalScale(LocalScale() - Vec3::ONE * shrinking * Time::Delta());
        co_await NextFrame();
    }
    SetLocalPosition(oldPos = target);
    SetLocalScale(oldScale = TRAY_SCALE);
}

void FindingRoad::OnStart() {
    for (int slot = 0; slot < TRAY_SLOTS; ++slot)
        targetObjs.Add(target->Child(slot));
    StartRoutine(corIntroAnim());
}

Routine FindingRoad::corIntroAnim() {
    groupQuizBox->SetActive(false);
    ChoiceObj();
    // ChoiceObj has just marked its tiles as selected; this takes it back until they have been
    // sent to the tray.
    SetSelectable(false);
    co_await corIntroAnimRotate();
    InitMove();
    groupQuizBox->SetActive(true);
    GameFindingRoadPuzzle::Instance->PlayEffect(Names::DROP);
    co_await Seconds(0.2f);
    for (int child = TRAY_SLOTS; child < target->ChildCount(); ++child) {
        const Ref<SpriteRenderer> shadow = target->Child(child)->Get<SpriteRenderer>();
        shadow->color = shadow->color + Color(1, 1, 1, 0.1019608f);
    }
    SetSelectable(true);
}

void FindingRoad::ChoiceObj() {
    // A repeated index uses up a draw but adds no tile. The limit of 100 ends the loop even when
    // there are too few titles, and the tray then stays partly empty.
    for (int draw = 0; draw < 100 && choiceObjs.Count() < TRAY_SLOTS; ++draw) {
        const int index = Random::Int(1, titles->ChildCount() - 1);
        if (choiceIdx.Contains(index))
            continue;
        const Ref<TilePuzzle> tile = titles->Child(index)->Get<TilePuzzle>();
        tile->SetIdx(choiceObjs.Count());
        tile->isSelected = true;
        choiceIdx.Add(index);
        choiceObjs.Add(tile->Owner());
    }
    for (const auto& box : groupQuizBox->Children()) {
        const auto fits = [&](const auto& tile) {
            // A tile "road_a" leaves "_a" and fits a box "box_a". A tile named just "road" would
            // leave nothing and fit every box.
            return box->name.find(WithoutRoad(tile->name)) != std::string::npos;
        };
        if (const Ref<SceneObject> tile = choiceObjs.Find(fits)) {
            choiceQuizBox.Add(box);
            box->Get<QuizBox>()->SetIdx(tile->Get<TilePuzzle>()->GetIdx());
        }
    }
}

Routine FindingRoad::corIntroAnimRotate() {
    for (float phase = 0; phase < 6 * std::numbers::pi_v<float>;) {
        for (const auto& tile : choiceObjs) {
            tile->SetLocalEuler({0, 0, std::sin(phase) * 20});
            // The phase advances per tile, so the tiles swing out of step, and more of them finish
            // sooner: three add 15 a second and reach 6 pi, about 18.85, in some 1.3 seconds. At
            // least one tile is needed for the loop to end.
            phase += 5 * Time::Delta();
        }
        co_await NextFrame();
    }
    // The swing can stop at any angle, so the tiles are set upright here.
    for (const auto& tile : choiceObjs)
        tile->SetLocalEuler(Vec3::ZERO);
}

void FindingRoad::InitMove() {
    // The i-th tile goes to the i-th slot, so there must be no fewer slots than tiles.
    for (int i = 0; i < choiceObjs.Count(); ++i)
        StartRoutine(choiceObjs[i]->Get<TilePuzzle>()->corInitMove(targetObjs[i]->LocalPosition()));
}

void FindingRoad::SetSelectable(bool selectable) {
    for (const auto& tile : choiceObjs)
        tile->Get<TilePuzzle>()->isSelected = selectable;
}

void FindingRoad::TouchPuzzlColActivateSetting(int idx) {
    for (const auto& box : choiceQuizBox) {
        // Only boxes with the held tile's number react, so passing over another box changes
        // nothing.
        if (box->Get<QuizBox>()->GetIdx() == idx)
            box->Get<BoxCollider2D>()->SetEnabled(true);
    }
}

void FindingRoad::RefreshPuzzleColActivateSetting() {
    for (const auto& box : choiceQuizBox)
        box->Get<BoxCollider2D>()->SetEnabled(false);
}

}
