/*
 * Looks the sprite up again at each showing and language message, and puts it on the image cached
 * in OnCreate.
 */
#include "games/cooking/taco/select_language_img.h"

#include "games/cooking/shared/language_images.h"
#include "games/cooking/taco/taco_flow.h"

namespace Quorbel::Cooking {

void SelectLanguageImg::OnCreate() {
    img = Get<Image>();
}

void SelectLanguageImg::OnStart() {
    Msg::Add(LanguageImage::CHANGE_LANGUAGE_EVENT, &SelectLanguageImg::ChangeLanguageEvent, this);
}

void SelectLanguageImg::OnEnable() {
    GetSprite();
}

void SelectLanguageImg::GetSprite() {
    if (!img)
        return;
    const Ref<Sprite> sprite =
        TacoBaseGameManager::Instance ? TacoBaseGameManager::Instance->GetLocalSprite(resName) : nullptr;
    // Without a sprite the image keeps the picture and the enabled state it had.
    if (!sprite)
        return;
    img->sprite = sprite;
    img->SetNativeSize();
    img->SetEnabled(true);
}

}
