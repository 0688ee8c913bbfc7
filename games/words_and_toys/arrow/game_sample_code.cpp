/*
 * Loads the archery game's data and keeps its sound sets for the getters to hand out once loading
 * is done.
 */
#include "games/words_and_toys/arrow/game_sample_code.h"

namespace Quorbel::Sample {

Task<> GameSampleCode::SetAddressableBundle() {
    m_data = co_await LoadGameData<Archery::ShootArrowData>(DataKey::ByResKey().Released());
    soundData = m_data->GetSoundData();
    locSoundData = m_data->GetLocSoundData();
}

void GameSampleCode::InitGame() {
    touchEventSystem = Get<TouchEventSystem>();
}

}
