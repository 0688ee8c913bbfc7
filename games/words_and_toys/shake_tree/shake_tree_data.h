#pragma once

#include "framework/framework.h"

namespace Quorbel::Kapo::ShakeTree {

/// The data asset: the game's scene and its sounds.
class ShakeTreeDataContainer : public Asset {
public:
    Ref<SceneObject> m_sceneObject;
    Ref<SoundData> m_soundData;
    CONTENT_FIELDS(ShakeTreeDataContainer, m_sceneObject, m_soundData)

    CHECKED_GETTER(GetGameObj, m_sceneObject, "[Exception] ShakingTree is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] SoundData is null")
};

/// What the adapter, the manager, the tree and the fallen characters share. The adapter resets it when play begins.
class ShakeTreeData {
public:
    /// The tree takes input.
    static inline PerRun<bool> isGameStart;
    /// The tree may drop a character: false from a fall until that character has played out.
    static inline PerRun<bool> isShakeTree{true};
    /// Counted drags since the last fall.
    static inline PerRun<int> treeDragCount;
    /// A drag on the tree is in progress.
    static inline PerRun<bool> isDrag;

    // The effects of the sound data; the music is the adapter's.
    static constexpr const char* BGM = "bgm";
    static constexpr const char* APPEARING = "appearing";
    static constexpr const char* DOTORI = "dotori";
    static constexpr const char* DROP = "drop";
    static constexpr const char* DROPPEDALL = "dropped all";
    static constexpr const char* MONKEYDROPPED = "monkey dropped";
    static constexpr const char* MONKEYLEAVING = "monkey leaving";
    static constexpr const char* TOLLIVEXDROPPED = "tollivex dropped";
    static constexpr const char* TOLLIVEXWAVES = "tollivex waves";
    static constexpr const char* ROLLING = "rolling";
    static constexpr const char* SCROLLU = "scoll_u"; ///< Not played.
    static constexpr const char* SPIDERLEAVING = "spider leaving";
    static constexpr const char* SPIDER = "spider";
    static constexpr const char* SQUIRRELLEAVING = "squirrel leaving";
    static constexpr const char* TREEDOING = "tree doing";
    static constexpr const char* TREESWING = "tree swing";
    static constexpr const char* WINGWING = "wingwing";
    static constexpr const char* WORMDROPPED = "worm dropped";
    static constexpr const char* WORMLEAVING = "worm leaving";
    static constexpr const char* WORMRAISE = "worm raise"; ///< Not played.
};

}
