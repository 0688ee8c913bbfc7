#pragma once

#include "games/tracing/lettering/letter_manager.h"

namespace Quorbel::Lettering {

/// The child traces a board of letters, numbers, animals or shapes, over as many launches as it takes.
class GameLettering : public BaseGameFramework {
public:
    Ref<SceneObject> m_PanelCanvas; ///< Carries the board button's manager.
    Ref<Image> m_bgSprite;
    CONTENT_FIELDS(GameLettering, m_PanelCanvas, m_bgSprite)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

private:
    int ChooseBoardAndStart();

    Ref<LetteringData> m_letteringData;
    std::string gameType;
    int themeIndex = 0;
    Ref<SoundData> soundList;
    Ref<LocSoundData> m_locSoundData;
    Ref<LetterManager> m_letterManager;
};

}
