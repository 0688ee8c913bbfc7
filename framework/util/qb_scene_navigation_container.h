#pragma once

#include "engine/core/list.h"
#include "engine/core/per_run.h"
#include "engine/store/store.h"

namespace Quorbel::Util {

/// The last scene index of each content, in memory and saved.
class QBSceneNavigationContainer {
public:
    static inline PerRun<Map<std::string, int>> dicContentsIndex;

    static void Excute(const std::string& contentsID, int sceneIndex) {
        dicContentsIndex->Set(contentsID, sceneIndex);
        Store::SetInt("SceneIndex_" + contentsID, sceneIndex);
        Store::Save();
    }
};

}
