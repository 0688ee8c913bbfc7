#pragma once

#include "games/tracing/fruit/shelf.h"
#include "games/tracing/fruit/tracing_habit_fruit_data.h"

namespace Quorbel::FruitTracing {

/// The child picks a falling fruit and cuts it along its lines, again and again. Child 2 of its object is the intro,
/// child 3 the transition, and the last child the shelf.
class GameTracingHabit : public TracingGameManager {
public:
    using Names = TracingHabitSoundNames;

    static inline PerRun<Ref<GameTracingHabit>> instance;
    CONTENT_FIELDS(GameTracingHabit)

    Ref<TracingObjectController> m_curTracingObj;
    bool isTutorial = false; ///< The fruits stand still, and only the apple can be taken.

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;

    void StartTracing(int fruitType) { m_curTracingObj = CopyOf(m_listTracingObj[fruitType]); }

    void PlaySound_Trans() override { PlayEffect(Names::TRANS); }
    void PlaySound_Start() override;
    void PlaySound_Popup() override { PlayEffect(Names::TOOL_APPEAR); }
    void PlaySound_Appear() override { PlayEffect(Names::APPEAR); }
    void PlaySound_ToolAppear() override { PlayEffect(Names::TOOL_APPEAR); }
    void PlaySound_TracingTouch() override;
    void PlaySound_TracingDone() override { PlayEffect(Names::TRACING_DONE); }
    void PlaySound_TracingEnding() override { PlayEffect(Names::TRACING_ENDING); }
    void PlaySound_TracingOut() override { PlayEffect(Names::OUT); }
    void PlaySound_End01() override { PlayEffect(Names::END_01); }
    void PlaySound_End02() override { PlayEffect(Names::END_02); }
    void PlaySound_EndWithName(const std::string& targetName) override { PlayVoice(targetName); }

protected:
    void OnCreate() override;

private:
    Routine CorTutorial(Ref<TracingHabitSelectionObjContainer> shelf);
    void PlayEffect(const std::string& name) const;
    void PlayVoice(const std::string& name) const;

    Ref<TracingHabitFruitData> m_tracingData;
    Ref<Animator> introTolloAnim;
    List<Ref<TracingObjectController>> m_listTracingObj;
};

}
