#include "tests/games/tracing/fruit_hands.h"

namespace Quorbel::Testing {

using namespace Cutting;

PLAYER("lb_lettering_habit", Outcome::FreePlay) {
    const auto game = play.The<GameTracingHabit>();
    FinishFruit(play);
    play.Shot("shelf");
    for (int type = 0; type <= int(FruitType::pineapple); ++type) {
        Pick(play, FruitType(type));
        const std::string name = game->m_curTracingObj->Name(), voice = TracingObjectController::EndNameOf(name);
        const int spoken = play.Heard(voice);
        play.Wait(1.5f);
        play.Shot(Format("fruit_{}_whole", type));
        while (play.Heard(voice) == spoken) {
            if (const auto knife = ReadyKnife(play))
                CutLine(play, knife);
            play.Wait(0.2f);
        }
        play.Shot(Format("fruit_{}_cut", type));
        play.ExpectSoon([&] { return !game->m_curTracingObj; }, name + " leaves the board");
    }
    // The play goes on without an end: it stops when the shelf is falling again, not while the board is bare between
    // two fruits.
    const auto fruits = play.All<TracingHabitSelectionObj>();
    const auto overBoard = [](const auto& fruit) {
        return std::abs(fruit->Position().x) < 4 && std::abs(fruit->Position().y) < 3;
    };
    play.ExpectSoon([&] { return fruits.CountIf(overBoard) >= 2; }, "the shelf falls again", 20);
}

}
