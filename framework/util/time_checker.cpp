#include "framework/util/time_checker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "framework/singleton/singleton_support.h"

#include <numeric>

namespace Quorbel::Util {

Ref<TimeChecker> TimeChecker::Instance() {
    if (!s_instance) {
        Singletons::AddAsInstance(Singletons::CreateLasting("TimeChecker"), *s_instance);
        s_instance->SendPreviousLog();
    }
    return *s_instance;
}

float TimeChecker::savedTime() {
    return Store::GetFloat(timeKey);
}

void TimeChecker::SetSavedTime(float seconds) {
    Store::SetFloat(timeKey, seconds);
    Store::Save();
}

void TimeChecker::SendPreviousLog() {
    Log::Info("last tts : {}", savedTime());
    if (savedTime() > 1)
        SetSavedTime(0);
}

void TimeChecker::OnFocus(bool focused) {
    if (!focused) {
        SetSavedTime(Time::Now() - std::accumulate(pausedTimes.begin(), pausedTimes.end(), 0.0f));
        lastPausedTime = Time::Now();
    } else if (lastPausedTime > 0) {
        pausedTimes.Add(Time::Now() - lastPausedTime);
    }
}

}
