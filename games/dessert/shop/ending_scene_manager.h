#pragma once

#include "framework/framework.h"

namespace Quorbel::Dessert {

/// The shop's own scene for a finished dessert: a result, stars by the dessert's type, a spoken praise and fireworks;
/// then back to the shop. It reads the dessert's type and raises its stars in the cupcake-and-juice record.
class EndingSceneManager : public Component {
public:
    static constexpr const char* RESULT_OBJ = "EndingPrefab/ResultObj";
    static constexpr float CEREMONY_DELAY = 2;
    static constexpr float RETURN_DELAY = 4;

    List<Ref<Animator>> list_endingCtrl; ///< Stars for the cupcake and the ice cream, then for the juice.
    Ref<SceneObject> fireworks;
    Ref<SoundData> m_soundData;
    List<Ref<LocSoundData>> m_list_locData; ///< By dessert type: juice, cupcake, ice cream.
    std::string completed = "completed";
    std::string ending_fireworks = "ending ceremony";
    List<std::string> voice_ending_juice, voice_ending_cupcake, voice_ending_icecream;
    CONTENT_FIELDS(EndingSceneManager, list_endingCtrl, fireworks, m_soundData, m_list_locData, completed,
                   ending_fireworks, voice_ending_juice, voice_ending_cupcake, voice_ending_icecream)

    std::string voice_ending; ///< The praise of this ending.

    /// The stars after the ending: a cupcake or an ice cream at least 3 and twice 3, a juice at least 2 and twice 2.
    static float RaisedStars(int gameType, float stars);

protected:
    void OnStart() override;

private:
    Routine CorEnding();
};

}
