#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The voices of a car wash: each vehicle's name is the clip named after its key ("firetruck", "car" ...).
class MotorvaleWashGameData : public Asset {
public:
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(MotorvaleWashGameData, m_locSoundData)

    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] finding road game loc sound data is null")
};

/// The car wash as a game: it loads the vehicle's voices, hands the wash scene to `WashGameManager` and waits until the
/// last bubble is wiped away; the ending screen comes three seconds later.
class MotorvaleWashGameManager : public BaseGameFramework {
public:
    /// The first one made.
    static inline PerRun<Ref<MotorvaleWashGameManager>> Instance;
    Ref<MotorvaleWashGameData> m_washGameData;
    Ref<SceneObject> assetRefernce; ///< The wash scene's root, within the controller.
    CONTENT_FIELDS(MotorvaleWashGameManager, assetRefernce)

    Task<> SetAddressableBundle() override;
    void InitGame() override {}
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// The voice of that name, in the device's language.
    Ref<SoundClip> GetLocalSound(const std::string& key) const;

protected:
    void OnCreate() override;
};

}
