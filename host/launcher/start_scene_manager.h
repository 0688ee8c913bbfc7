#pragma once

#include "engine/core/per_run.h"
#include "engine/ui/scroll_view.h"

namespace Quorbel {

/// Reopens the launcher's list where it was left, for the rest of the run.
class StartSceneManager : public Component {
public:
    static inline PerRun<Map<std::string, float>> RuntimeScrollY;

    Ref<ScrollView> targetScrollRect;
    std::string prefKey = "StartScene_MainList_NormY";
    CONTENT_FIELDS(StartSceneManager, targetScrollRect, prefKey)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { SaveScroll(); }

private:
    Routine CorRestoreScroll();
    void SaveScroll();
};

}
