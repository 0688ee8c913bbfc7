/*
 * Plays the shop's ending for a finished dessert as one routine, started with the scene. The
 * dessert's type from the record picks the star animation, the voice data and the list of praises,
 * so the content lists have to keep the order of the types.
 */
#include "games/dessert/shop/ending_scene_manager.h"

#include "games/dessert/shared/dessert_constants.h"
#include "games/dessert/shared/dessert_state.h"

namespace Quorbel::Dessert {
namespace {

constexpr int JUICE = 0, CUPCAKE = 1;

const std::string& Drawn(const List<std::string>& voices) {
    // Static, because the function returns a reference that must outlive the call even when there
    // is no voice to draw.
    static const std::string NONE;
    return voices.Empty() ? NONE : voices[Random::Int(0, voices.Count())];
}

}

// Exactly full counts double, but only once: a juice goes from 1 to 2, from 2 to 4, and then stays
// at 4. A cupcake goes from 0 to 3 and from 3 to 6.
float EndingSceneManager::RaisedStars(int gameType, float stars) {
    const float full = gameType == JUICE ? 2.0f : 3.0f;
    if (stars < full)
        return full;
    return stars == full ? full * 2 : stars;
}

void EndingSceneManager::OnStart() {
    StartRoutine(CorEnding());
}

Routine EndingSceneManager::CorEnding() {
    if (const auto result = QBResourceLoader::Load<SceneObject>(RESULT_OBJ))
        result->Copy();
    DessertRecord& record = DessertGameCakeAndJuiceData::Data;
    const int type = record.selected_game_type;
    const Ref<LocSoundData> voices = m_list_locData[type];
    const Ref<Animator> stars = list_endingCtrl[type == JUICE ? 1 : 0];
    stars->SetActive(true);
    stars->Play(type == JUICE ? "gvt_ending_2_stars_juice" : "gvt_ending_3_stars");
    voice_ending = Drawn(type == JUICE     ? voice_ending_juice
                         : type == CUPCAKE ? voice_ending_cupcake
                                           : voice_ending_icecream);
    record.main_getting_stars = RaisedStars(type, record.main_getting_stars);

    QBSoundManager::Instance()->PlaySound(m_soundData->GetSFXClip(completed), 1);
    QBSoundManager::Instance()->PlaySound(voices->GetLocAudioClip(voice_ending), 1);
    fireworks->SetActive(true);
    // The fireworks are visible at once; their sound follows after 2 s, and the shop loads 4 s
    // after that.
    co_await Seconds(CEREMONY_DELAY);
    QBSoundManager::Instance()->PlaySound(m_soundData->GetSFXClip(ending_fireworks), 1);
    co_await Seconds(RETURN_DELAY);
    Scenes::Load(Base_Dessert_iceCream::CommonConstant::DESSERT_MAIN_SCENE);
}

}
