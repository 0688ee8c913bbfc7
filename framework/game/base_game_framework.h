#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "framework/data/data_key.h"

namespace Quorbel::Dev {

/// The base of every game: the one such component on its controller. `GamePlayer` awaits `SetAddressableBundle`, calls
/// `InitGame`, and runs the four phases, each to its end.
class BaseGameFramework : public Component {
public:
    /// For a game's tutorial hint; the base never touches it.
    RoutineHandle m_tutorialCor;
    /// The ending screen, once `ShowEnding` has made it.
    Ref<SceneObject> ending;
    /// The load of the data asset, released when the game is destroyed.
    LoadHandle gameDataHandle;
    CONTENT_FIELDS(BaseGameFramework)

    /// Loads the game's data. The base loads nothing, and takes a frame over it.
    virtual Task<> SetAddressableBundle();
    /// Shows one of the two success endings or the failure ending, and tells the host that the play is over.
    virtual void ShowEnding(bool isCompleted);
    virtual void InitGame() = 0;
    virtual Routine OnGameIntro() = 0;
    virtual Routine OnGameLoop() = 0;
    virtual Routine OnGameOutro() = 0;
    virtual Routine OnGameEnding() = 0;

    void OccuredError() {}

    /// A game that overrides this calls it too.
    void OnDestroy() override;

protected:
    /// Plays the ending's sound once no line of the game is heard, or after a few seconds: two voices never talk at
    /// once.
    Routine PlayEndingSound(Ref<SoundClip> clip, bool isCompleted);

    /// Logs the key, loads its asset and, unless the key is `Released`, keeps the load in `gameDataHandle`.
    template <class T>
    Task<Ref<T>> LoadGameData(DataKey key) {
        Ref<T> data = co_await LoadDataAsset<T>(key);
        if (key.IsKept())
            gameDataHandle = LoadHandle(data);
        co_return data;
    }
};

}

namespace Quorbel {

using Dev::BaseGameFramework;

}
