#pragma once

#include "engine/scene/component.h"
#include "host/scene_names.h"

namespace Quorbel {

/// Opens the game scene after the download. On an ending screen it is what the replay button calls.
class KapoGameSceneManager : public Component {
public:
    static constexpr const char* SCENENAME = SceneNames::ACTIVITY;
    static constexpr const char* ENTRY_SCENENAME = SceneNames::ENTRY;

    CONTENT_FIELDS(KapoGameSceneManager)
    CONTENT_METHODS(KapoGameSceneManager, ReplayGame)

    /// Content that was already there waits `timeGap` seconds, so that the loading voice can finish. The scene is
    /// always `SCENENAME`.
    void LoadSceneAsyncWithTimeGap(const std::string& sceneName, float timeGap, int downlaodState);
    void MoveScene();
    void ReplayGame();
};

}
