/*
 * A minimal game that loads its data, fetches its touch system and then passes through every stage
 * without play.
 */
#pragma once

#include "games/words_and_toys/arrow/shoot_arrow_data.h"

namespace Quorbel::Sample {

/// The bare shape of a game, to start a new one from.
class GameSampleCode : public BaseGameFramework {
public:
    CONTENT_FIELDS(GameSampleCode)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    // Each stage waits a single frame, which also makes its body a coroutine, as the Routine
    // return type needs.
    Routine OnGameIntro() override { co_await NextFrame(); }
    Routine OnGameLoop() override { co_await NextFrame(); }
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override { co_await NextFrame(); }

    // Empty until SetAddressableBundle has finished.
    Ref<Quorbel::SoundData> SoundData() const { return soundData; }
    Ref<Quorbel::LocSoundData> LocSoundData() const { return locSoundData; }

protected:
    void OnStart() override {}
    void OnFrame() override {}

private:
    Ref<Archery::ShootArrowData> m_data;
    Ref<Quorbel::SoundData> soundData;
    Ref<Quorbel::LocSoundData> locSoundData;
    Ref<TouchEventSystem> touchEventSystem;
};

}
