#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace Quorbel::Util {

/// Saves the seconds played in focus whenever the focus is lost, and logs them at the next start.
class TimeChecker : public Component {
public:
    static constexpr const char* timeKey = "timechecker_time";
    CONTENT_FIELDS(TimeChecker)

    static Ref<TimeChecker> Instance();
    static float savedTime();
    static void SetSavedTime(float seconds);

    void SendPreviousLog();

protected:
    void OnFocus(bool focused) override;

private:
    static inline PerRun<Ref<TimeChecker>> s_instance;

    List<float> pausedTimes;
    float lastPausedTime = 0;
};

}
