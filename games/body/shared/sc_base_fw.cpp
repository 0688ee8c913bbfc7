/*
 * Sets up a game component and answers taps on stickers. The start runs the derived game's `Init`
 * before it registers with the scene manager, so touches arrive only once `Init` has run. The
 * layout is chosen at creation and again on each return from a pause.
 */
#include "games/body/shared/sc_base_fw.h"

#include "games/body/shared/sc_input_manager.h"
#include "games/body/shared/sc_scene_manager.h"

namespace Quorbel::MyBody {

void Restart(const Ref<Animator>& animator, std::string_view state) {
    animator->Rebind();
    animator->Play(state, 0);
}

void Sc_BaseFW::OnCreate() {
    UnloadUnusedAssets();
    Singletons::SetUnsyncedFrameRate(nFrameRate);
    ReSizeUI();
    // Groups set in the content win; these names fill in only for an empty list.
    if (lstStickerGroup.Empty())
        lstStickerGroup = {"Animal", "Toy", "Balloon", "Dessert", "Fruit", "Fish"};
}

void Sc_BaseFW::OnStart() {
    Init();
    Sc_SceneManager::Instance()->framework = Get<Sc_BaseFW>();
}

void Sc_BaseFW::OnPause(bool paused) {
    if (!paused)
        ReSizeUI();
}

void Sc_BaseFW::ReSizeUI() {
    // Clears the sticker references too, so `TouchBeganEvent` ignores taps until `stickerBtn` is
    // set again.
    ui = stickerObj = stickerBtn = nullptr;
    const Ref<SceneObject> wide = Scenes::Find("BaseUI"), wider = Scenes::Find("BaseUI3326");
    if (!wide || !wider)
        return;
    // The casts keep the ratio from being cut to a whole number. 1080 by 1920 gives 0.56 and takes
    // "BaseUI"; 1080 by 2400 gives 0.45 and takes the other.
    if (static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) >= 0.5f) {
        wider->SetActive(false);
        ui = wide;
    } else {
        wide->SetActive(false);
        ui = wider;
    }
}

void Sc_BaseFW::TouchBeganEvent() {
    if (!stickerBtn)
        return;
    stickerObj = Sc_SceneManager::Instance()->inputManager->OnClickObj2DByTag("Sticker");
    if (!stickerObj)
        return;
    for (const Ref<SceneObject>& shown : {closeBtn, mySticker, stickerBtn}) {
        if (shown)
            shown->SetActive(true);
    }
    if (stickerEffect) {
        stickerEffect->SetPosition(stickerObj->Position());
        stickerEffect->SetActive(true);
    }
    sceneState = SceneState::StampTime;
}

}
