#pragma once

#include "games/words_and_toys/shake_tree/shake_tree_data.h"

namespace Quorbel::Dev {

/// Runs the shake-the-tree scene, which plays by itself, as a game of the library: it places the scene, lends it the
/// sounds of the data asset, and shows the success ending once the scene says it is over.
class ShakeTreeGameFramework : public BaseGameFramework {
public:
    /// The scene sets it after its third fallen character; false from `InitGame`.
    static inline PerRun<bool> isGameEnd;
    /// The running adapter. It stays after the game, until the next `InitGame`.
    static Ref<ShakeTreeGameFramework> Instance() { return *_instance; }

    Ref<SceneObject> _gamePlayingPrefabParentObj;
    CONTENT_FIELDS(ShakeTreeGameFramework, _gamePlayingPrefabParentObj)

    Ref<Kapo::ShakeTree::ShakeTreeDataContainer> m_dataContainer;
    Ref<SoundData> m_soundData;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// The effect of that name at full volume; absent when there is no such clip. The source is the caller's only
    /// until the sound ends.
    Ref<SoundSource> PlaySFXClip(const std::string& clipname, bool loop);
    void PauseClip(Ref<SoundSource> source);

private:
    static inline PerRun<Ref<ShakeTreeGameFramework>> _instance;
};

}

namespace Quorbel::Kapo::ShakeTree {

/// Goes on a character that has fallen from the tree: once its animation is nearly over, the character leaves and the
/// tree may be shaken again.
class CharacterLifeManager : public Component {
public:
    CONTENT_FIELDS(CharacterLifeManager)

protected:
    void OnStart() override;

private:
    Routine CorWatchLife(Ref<Animator> animator);
};

}
