#pragma once

#include "games/words_and_toys/push_pop/push_pop_data.h"

namespace Quorbel::Dev {

/// Loads its data and does nothing else: whatever the child sees and does is in its content.
class GamePushPop : public BaseGameFramework {
public:
    CONTENT_FIELDS(GamePushPop)

    Task<> SetAddressableBundle() override;
    void InitGame() override {}
    Routine OnGameIntro() override { co_return; }
    Routine OnGameLoop() override { co_return; }
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override { co_return; }

private:
    Ref<PushPop::PushPopData> m_pushPopData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    TalkingSoundNames m_soundNames;
};

}
