#pragma once

#include "games/words_and_toys/talking/game_talking_series.h"

namespace Quorbel::Talking {

/// Pages that hold the game still the first time it is played on a device. Later it closes as soon as it is made.
class TutorialPopup : public Component {
public:
    /// The saved key that says the pages have been shown.
    static constexpr const char* KAPO_TALKING_TUTORIAL_SHOW = "KAPO_TALKING_TUTORIAL_SHOW";

    List<Ref<SceneObject>> m_lstPage;
    Ref<Button> m_btnNext;
    CONTENT_FIELDS(TutorialPopup, m_lstPage, m_btnNext)

    void ShowTutorial();
    void OnClickNext();
    void EndTutorial();

protected:
    void OnCreate() override;

private:
    int m_pageCount = 0;
    int m_currentPage = 0;
    Ref<Dev::GameTalkingSeries> m_gameTalkingSeries;
};

}
