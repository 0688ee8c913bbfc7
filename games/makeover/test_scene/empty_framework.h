#pragma once

#include "games/makeover/shared/makeover_engine.h"

namespace Quorbel::Dev {

/// A makeover that walks itself through its stages on a timer, with no child at hand: the greeting, then the wash
/// and the care stage of a little over five seconds each, then the engine's own ending. It shows no ending screen.
class EmptyFramework : public MakeoverFramework {
public:
    static constexpr float TEST_TIME_GAP = 5.0f;

    float m_totalTime = 0;
    CONTENT_FIELDS(EmptyFramework)

    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    void UpdateStage01() override { Tick(); }
    void UpdateStage02() override { Tick(); }
    void UpdateStage03() override { Tick(); }
    void UpdateStage04() override { Tick(); }

private:
    /// Moves on once the stage has lasted its time, then counts this frame.
    void Tick();
};

}
