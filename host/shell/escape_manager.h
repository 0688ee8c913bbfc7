#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// The back key of a stand-alone shell: it leads to the home scene, and there a second press quits.
class EscapeManager : public Component {
public:
    static constexpr const char* HOME_SCENE = "MainScene";

    static inline PerRun<Ref<EscapeManager>> Instance;
    static inline PerRun<bool> _isLoading;

    CONTENT_FIELDS(EscapeManager)

    /// Takes a second at the least, so that the change does not flash by.
    Routine CorLoadingScene(std::string sceneName);

protected:
    void OnCreate() override;

private:
    Routine CorBackBtnUpdate();
};

}
