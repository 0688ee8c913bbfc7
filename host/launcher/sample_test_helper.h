#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// For buttons in test scenes: each opens the scene of the given name.
class SampleTestHelper : public Component {
public:
    /// The toy-car runner sets this when it initialises; it clears the runner's `gameOver` and `isGameStarted`.
    static inline PerRun<std::function<void()>> ResetToyCarRunner;

    CONTENT_FIELDS(SampleTestHelper)
    CONTENT_METHODS(SampleTestHelper, MoveToPuzzleTest, MoveToMybodyTest, MoveToDinoTest, MoveToToyCarTest,
                    MoveToNuvadelBirthdayScene)

    void MoveToPuzzleTest(const std::string& sceneName) { MoveTo(sceneName); }
    void MoveToMybodyTest(const std::string& sceneName) { MoveTo(sceneName); }
    void MoveToDinoTest(const std::string& sceneName) { MoveTo(sceneName); }
    void MoveToToyCarTest(const std::string& sceneName);
    void MoveToNuvadelBirthdayScene(const std::string& sceneName) { MoveTo(sceneName); }

private:
    static void MoveTo(const std::string& sceneName);
};

}
