#pragma once

#include "games/body/shared/my_body_game_data_container.h"

namespace Quorbel::Dev {

/// Runs a body game that plays by itself as a game of the library: it places the game's scene under
/// `_gamePlayingPrefabParentObj`, lends it the clip lists of the data, plays the music named in `BGMName`, and shows
/// the success ending a second after the game raises its adapter's end flag. The four adapters differ only in their
/// flag, their instance and whether they hold a voice list.
class MyBodyAdapter : public BaseGameFramework {
public:
    Ref<SceneObject> _gamePlayingPrefabParentObj;
    std::string BGMName; ///< Empty: no music.
    Ref<MyBody::MyBodyGameDataContainer> m_dataContainer;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData; ///< Not taken by an adapter without voices.
    List<Ref<SoundClip>> m_lstSoundDataList;
    List<Ref<SoundClip>> m_lstLocSoundDataList;
    CONTENT_FIELDS(MyBodyAdapter, _gamePlayingPrefabParentObj, BGMName)

    const List<Ref<SoundClip>>& LSTSoundDataList() const { return m_lstSoundDataList; }

    Task<> SetAddressableBundle() override;
    /// The game's scene reads the lists through the adapter's instance as it is made, so those come first.
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

protected:
    virtual bool HasVoiceList() const { return true; }
    virtual void BecomeInstance() = 0;
    virtual bool& EndFlag() const = 0;
};

/// One adapter class with its own end flag and instance.
template <class Self, bool VOICES = true>
class MyBodyAdapterOf : public MyBodyAdapter {
public:
    /// Raised by the game at its end; cleared by `InitGame`.
    static inline PerRun<bool> isGameEnd;
    /// The running adapter; it stays after the game.
    static Ref<Self> Instance() { return *_instance; }

    const List<Ref<SoundClip>>& LSTLocSoundDataList() const
        requires VOICES
    {
        return m_lstLocSoundDataList;
    }

protected:
    bool HasVoiceList() const override { return VOICES; }
    void BecomeInstance() override { _instance = Ref<Self>(static_cast<Self*>(this)); }
    bool& EndFlag() const override { return *isGameEnd; }

private:
    static inline PerRun<Ref<Self>> _instance;
};

/// The digestion game's adapter.
class MyBodyDigestGameFramework : public MyBodyAdapterOf<MyBodyDigestGameFramework> {
public:
    CONTENT_FIELDS(MyBodyDigestGameFramework)
};

/// The feeding game's adapter.
class MybodyEatFoodGameFramework : public MyBodyAdapterOf<MybodyEatFoodGameFramework> {
public:
    CONTENT_FIELDS(MybodyEatFoodGameFramework)
};

/// The heart run's adapter.
class MyBodyHeartRunGameFramework : public MyBodyAdapterOf<MyBodyHeartRunGameFramework> {
public:
    CONTENT_FIELDS(MyBodyHeartRunGameFramework)
};

/// The skeleton puzzle's adapter, which has no voices.
class MybodySkeletonPuzzleGameFramework : public MyBodyAdapterOf<MybodySkeletonPuzzleGameFramework, false> {
public:
    CONTENT_FIELDS(MybodySkeletonPuzzleGameFramework)
};

}
