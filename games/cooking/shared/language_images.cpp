/*
 * The start and the bus message both end in SetSpr, which reads the device's language afresh and
 * swaps the sprite on the image cached at start.
 */
#include "games/cooking/shared/language_images.h"

namespace Quorbel::Cooking {

void LanguageImage::OnStart() {
    img = Get<Image>();
    Msg::Add(CHANGE_LANGUAGE_EVENT, &LanguageImage::SetSpr, this);
    SetSpr();
}

void LanguageImage::SetSpr() {
    if (!img)
        return;
    switch (Device::SystemLanguage()) {
    case Language::Spanish:
        img->sprite = esSpr;
        break;
    case Language::Portuguese:
        img->sprite = ptSpr;
        break;
    case Language::Korean:
        img->sprite = koSpr;
        break;
    default:
        img->sprite = enSpr;
        break;
    }
    // Resized after the swap, as the four pictures may differ in size.
    img->SetNativeSize();
}

}
