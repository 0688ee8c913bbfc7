/*
 * Serves what the dessert games have in common: logged access to their data, the customer of the
 * order, the countdown of the timed mode and the star sounds of an ending. The data getters log an
 * unset field and still hand it back, so their callers have to cope with it. The countdown lives
 * in a routine that StartTimer begins and StopTimer ends, and that tells DessertGameFramework when
 * time is up.
 */
#include "games/dessert/shared/dessert_parts.h"

#include "games/dessert/shared/dessert_framework.h"

#include <cmath>

namespace Quorbel::Dessert {

Ref<SoundData> DessertSounds::GetSoundData() const {
    if (!m_soundData)
        Log::Info("[Exception] Sound data is null");
    return m_soundData;
}

Ref<LocSoundData> DessertSounds::GetLocSoundData() const {
    if (!m_locSoundData)
        Log::Info("[Exception] Localized sound data is null");
    return m_locSoundData;
}

// Has to run before the picture first changes: ResetImage puts back the sprite noted here, and
// IsEmpty compares with the slot noted here.
void DessertDecoButton::TakePictures() {
    image = Child(0)->Get<Image>();
    imageSP = image->sprite;
    emprySP = Get<Image>()->sprite;
}
namespace {

// Returns the very field it was given, so that a getter can pass the reference on; a temporary
// would dangle. The caller works out `empty`, as a reference and a list are tested differently.
template <class T>
const T& Complained(const T& field, bool empty, const char* complaint) {
    if (empty)
        Log::Error(complaint);
    return field;
}

}

Ref<SoundData> DessertGameData::GetCommonSoundData() const {
    return Complained(common_soundData, !common_soundData, "common_soundData is null");
}
Ref<LocSoundData> DessertGameData::GetCommonLocSoundData() const {
    return Complained(common_locSoundData, !common_locSoundData, "common_locSoundData is null");
}
const List<Ref<SceneObject>>& DessertGameData::GetCommonEffects() const {
    return Complained(common_effects, common_effects.Empty(), "common_effects is null");
}
Ref<SceneObject> DessertGameData::GetEndingPrefab() const {
    return Complained(endingPrefab, !endingPrefab, "endingPrefab is null");
}

std::pair<int, const char*> ChSelector::CharacterOf(const std::optional<std::string>& selected) {
    // clang-format off
    static constexpr std::tuple<std::string_view, int, const char*> CHARACTERS[] = {
        {"tollo",   0, "ch_tollo_waiting"},
        {"nuvadel", 1, "ch_nuvadel_idle"},
        {"tamsel",  2, "side_2"},
        {"brumbo",  3, "ch_brumbo_idle"},
        {"rode",    4, "ch_gourmet_oct_idle"},
        {"daddy",   5, "ch_farnok_side"},
        {"grandpa", 6, "ch_plimset_side"},
        {"mommy",   7, "ch_zumbril_side"},
    };
    // clang-format on
    for (const auto& [name, index, state] : CHARACTERS) {
        if (Is(selected, name))
            return {index, state};
    }
    return {8, "ch_yusko_side"};
}

void ChSelector::ActiveCh() {
    const DessertRecord& record = Base_Dessert_iceCream::GameData::Data;
    if (!record.main_state)
        return;
    const auto [index, state] = CharacterOf(record.selected_ch);
    // An unknown customer has index 8, so a list of fewer than nine characters shows nobody for
    // it.
    if (index >= list_ch.Count())
        return;
    const Ref<SceneObject> character = list_ch[index];
    character->SetActive(true);
    if (character->ChildCount() == 0 || character->Child(0)->ChildCount() == 0)
        return;
    if (const auto animator = character->Child(0)->Child(0)->Get<Animator>())
        animator->Play(state);
}

// Neither this nor StopTimer resets `time`, so a restart counts on from what was left.
void GameTimer::StartTimer() {
    Child(0)->SetActive(true);
    corTimer = StartRoutine(CorTimer());
}

void GameTimer::StopTimer() {
    corTimer.Stop();
    Child(0)->SetActive(false);
}

std::string GameTimer::Display(float seconds) {
    const int whole = static_cast<int>(seconds);
    return Format("{:02}:{:02}", whole / 60, whole % 60);
}

Routine GameTimer::CorTimer() {
    while (true) {
        // Tested before the subtraction, so "00:00" stays up for a frame before the game hears of
        // it: 0.01 s less a frame of 0.02 s is -0.01, shown as 0, and the next pass ends the
        // countdown.
        if (time <= 0) {
            DessertGameFramework::instance->TimeOver();
            co_return;
        }
        time -= Time::Delta();
        if (time <= WARNING_TIME)
            timerText->color = {1, 0.9882353f, 0, 1};
        timerText->text = Display(Math::Max(time, 0.0f));
        co_await NextFrame();
    }
}

void EndingController::PlayStarSound() {
    if (!playedSound)
        Util::QBSoundManager::Instance()->PlaySound(starClip, 1);
}

// Setting `playedSound` also silences PlayStarSound, so no ordinary star rings after the last one.
void EndingController::PlayLastStarSound() {
    if (playedSound)
        return;
    playedSound = true;
    Util::QBSoundManager::Instance()->PlaySound(lastStarClip, 1);
}

}
