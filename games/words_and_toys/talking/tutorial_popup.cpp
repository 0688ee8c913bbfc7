/*
 * Walks the player through the pages and holds the game frozen meanwhile. OnCreate reports the
 * pop-up open, freezes the game and leaves the pages hidden, so ShowTutorial must be called for
 * the first to appear. Each click then swaps one page for the next, and the last one ends in
 * EndTutorial, which reverses the report and the freeze.
 */
#include "games/words_and_toys/talking/tutorial_popup.h"

#include "host/launch/sdk_manager.h"

namespace Quorbel::Talking {

constexpr int POPUP_OPEN = 0, POPUP_CLOSED = 1;

void TutorialPopup::OnCreate() {
    m_gameTalkingSeries = Scenes::FindComponent<Dev::GameTalkingSeries>();
    SDKManager::NotifyPopupStatus(POPUP_OPEN);
    if (m_gameTalkingSeries)
        m_gameTalkingSeries->SetFreezGame(true);
    // This returns with m_pageCount still 0, so a later ShowTutorial or click does nothing.
    if (Store::HasKey(KAPO_TALKING_TUTORIAL_SHOW))
        return EndTutorial();

    // Saved before the first page is seen, so leaving halfway still counts as shown.
    Store::SetInt(KAPO_TALKING_TUTORIAL_SHOW, 1);
    Store::Save();
    m_btnNext->onClick.Clear();
    m_btnNext->onClick.Add(this, [this] { OnClickNext(); });
    m_pageCount = m_lstPage.Count();
    m_currentPage = 0;
    for (const Ref<SceneObject>& page : m_lstPage)
        page->SetActive(false);
}

void TutorialPopup::ShowTutorial() {
    if (m_currentPage < m_pageCount)
        m_lstPage[m_currentPage]->SetActive(true);
}

void TutorialPopup::OnClickNext() {
    // A second finger can click in the frame that closes the last page.
    if (m_currentPage >= m_pageCount)
        return;
    if (m_gameTalkingSeries)
        m_gameTalkingSeries->ClickBtnComonSound();
    m_lstPage[m_currentPage++]->SetActive(false);
    if (m_currentPage < m_pageCount)
        ShowTutorial();
    else
        EndTutorial();
}

void TutorialPopup::EndTutorial() {
    SDKManager::NotifyPopupStatus(POPUP_CLOSED);
    if (m_gameTalkingSeries)
        m_gameTalkingSeries->SetFreezGame(false);
    Owner()->Destroy();
}

}
