#pragma once

#include "games/body/random_circle/my_body_random_cicle_data.h"
#include "games/body/random_circle/random_circle_board_manager.h"
#include "games/body/shared/my_body_scene_game.h"

namespace Quorbel::Dev {

/// The five-senses wheel as a game of the library: it loads the data, looks up the clips, places the scene and waits
/// until the wheel's third round is over.
class MybodyRandomCircleFramework : public MyBodySceneGameOf<MybodyRandomCircleFramework> {
public:
    Ref<MyBody::MyBodyRandomCicleData> m_MybodyCircleData;

    Ref<SoundClip> turnClip, touchClip, upClip, wrongClip, rightClip, stopClip, currentBGM;
    /// The result sounds of the areas.
    Ref<SoundClip> nose_sniff_Clip, eye_dingling_Clip, skin_hehe_Clip, ear_trumpet_Clip, tough_eat_Clip;

    Ref<MyBody::RandomCircleBoardManager> randomCircleManager;
    CONTENT_FIELDS(MybodyRandomCircleFramework)

    Task<> SetAddressableBundle() override;
    void SetupforBaseDatas();
    void GetMainSceneObject();
    void InitGame() override;
    Routine OnGameIntro() override;
};

}
