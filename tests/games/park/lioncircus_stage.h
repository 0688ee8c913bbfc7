#pragma once

#include "games/park/lioncircus/lion_circus_game.h"
#include "tests/games/park/shared.h"

namespace Quorbel::Testing {

/// What a child sees of the circus.
class CircusStage {
public:
    explicit CircusStage(const Play& play) : m_stage(play.The<LionCircus::LionCircusGame>()->Child(2)) {}

    /// The shapes on the board, but for the last place.
    List<std::string> Pattern() const {
        const auto board = m_stage->Child(m_stage->Child(2)->IsActive() ? 2 : 3);
        List<std::string> shapes;
        for (int i = 0; i < board->ChildCount() - 1; ++i)
            shapes.Add(board->Child(i)->Child(0)->name);
        return shapes;
    }

    /// The box whose shape goes on with the pattern, or the other.
    Ref<SceneObject> Box(bool right) const {
        const List<std::string> pattern = Pattern();
        const auto first = m_stage->Child(4)->Child(0);
        const bool firstIsRight = first->Child(1)->Child(0)->name == pattern[pattern.Count() / 2];
        return firstIsRight == right ? first : m_stage->Child(5)->Child(0);
    }

private:
    Ref<SceneObject> m_stage;
};

}
