#pragma once

#include "games/body/shared/my_body_game_data_container.h"

namespace Quorbel::Dev {

/// A body game of the library whose scene's own manager plays it, as in the brain maze and the five-senses wheel: it
/// takes the sounds and a copy of the scene from its data, and shows the success ending once the manager raises
/// `IsGameEnd`.
class MyBodySceneGame : public BaseGameFramework {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> mainGameCanvas;
    bool IsGameEnd = false;
    CONTENT_FIELDS(MyBodySceneGame)

    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

protected:
    void TakeSounds(const Ref<MyBody::MyBodyGameDataContainer>& data);
    /// Into `mainGameCanvas`.
    void CopyScene(const Ref<MyBody::MyBodyGameDataContainer>& data);
};

/// One such game class, with its instance.
template <class Self>
class MyBodySceneGameOf : public MyBodySceneGame {
public:
    /// The running game: the first of its kind to be created.
    static Ref<Self> Instance() { return *instance; }

protected:
    void OnCreate() override {
        if (!*instance)
            instance = Ref<Self>(static_cast<Self*>(this));
    }

private:
    static inline PerRun<Ref<Self>> instance;
};

}
