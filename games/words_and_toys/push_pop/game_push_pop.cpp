/*
 * Loads the toy's data and keeps its two sound sets, which can be read only after the load.
 */
#include "games/words_and_toys/push_pop/game_push_pop.h"

namespace Quorbel::Dev {

Task<> GamePushPop::SetAddressableBundle() {
    m_pushPopData = co_await LoadGameData<PushPop::PushPopData>(DataKey::ByIndex().Unlogged().Released());
    m_soundData = m_pushPopData->GetSoundData();
    m_locSoundData = m_pushPopData->GetLocSoundData();
}

}
