#pragma once

#include "framework/game/base_game_framework.h"

namespace Quorbel::Dev {

/// The component of the scene "Activity": loads the controller that the run settings name, and plays its game once.
class GamePlayer : public Component {
public:
    static constexpr const char* GAME_CONTROLLER_KEY = "gamecontroller_";

    CONTENT_FIELDS(GamePlayer)

    Task<> LoadGameBundleUsingAdressable();
    static std::string GetAdressableGameKey();
    /// Finds the game component, and throws when there is none. With true it also runs it and tells the host.
    void LoadGame(bool isRunGameImmediately);
    Task<> RunGame();
    Routine CorRunGame();

    /// Absent until the controller has loaded.
    Ref<BaseGameFramework> Game() const { return m_gameFramework; }
    /// Whether the game has been set up and its intro has begun.
    bool HasBegun() const { return static_cast<bool>(m_gameCoroutine); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> LoadBuiltInGame();
    void Play(const Ref<SceneObject>& controller);

    Ref<SceneObject> m_gameRoot;
    Ref<BaseGameFramework> m_gameFramework;
    List<Ref<Object>> m_endings;
    RoutineHandle m_gameCoroutine;
};

}

namespace Quorbel {

using Dev::GamePlayer;

}
