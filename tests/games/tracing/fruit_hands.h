#pragma once

#include "games/tracing/fruit/game_tracing_habit.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing::Cutting {

using namespace FruitTracing;
using FruitType = TracingHabitSelectionObj::FruitType;

/// The knife of a line that waits to be cut; absent when there is none.
inline Ref<TracingHandleController> ReadyKnife(Play& play) {
    if (play.The<GameTracingHabit>()->IsTouchBan)
        return {};
    return play.FirstTouchable<TracingHandleController>([](const auto& knife) {
        return !knife->isEndedLine && knife->lineController && !knife->lineController->lineAnim->IsEnabled();
    });
}

/// From where the knife stands to the end of its line.
inline void CutLine(Play& play, const Ref<TracingHandleController>& knife) {
    const List<Vec2>& points = knife->lineController->lineCollider->Get<EdgeCollider2D>()->points;
    const auto nearest =
        std::ranges::min_element(points, {}, [&](Vec2 point) { return Vec2::Distance(point, knife->Position()); });
    List<Aim> stroke = {Aim::World(knife->Position())};
    for (auto point = nearest; point != points.end(); ++point)
        stroke.Add(Aim::World(*point));
    play.Trace(stroke);
}

/// Cuts what is on the board, if anything, until it has gone.
inline void FinishFruit(Play& play) {
    const auto game = play.The<GameTracingHabit>();
    while (game->m_curTracingObj || game->IsTouchBan) {
        if (const auto knife = ReadyKnife(play))
            CutLine(play, knife);
        play.Wait(0.2f);
    }
}

/// Waits until that fruit falls free of the others, and takes it to the board.
inline void Pick(Play& play, FruitType type) {
    const auto game = play.The<GameTracingHabit>();
    const auto fruit =
        play.All<TracingHabitSelectionObj>().Find([&](const auto& one) { return one->fruitType == type; });
    // The fruits move on while the finger comes down.
    const auto isClear = [&] {
        return std::abs(fruit->Position().y) < 3.5f &&
               (game->isTutorial || Physics2D::OverlapCircle(fruit->Position(), 0.3f).Count() == 1);
    };
    play.ExpectSoon([&] { return !game->IsTouchBan && isClear(); }, "the fruit comes within reach", 120);
    play.Tap(fruit);
    play.ExpectSoon([&] { return fruit->isSelected && game->m_curTracingObj; }, "the tapped fruit lies on the board");
}

}
