#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// A picture with words on it, in the device's language: one of four set in content. It sets itself again when
/// "ChangeLanguageEvent" comes on the bus.
class LanguageImage : public Component {
public:
    static constexpr const char* CHANGE_LANGUAGE_EVENT = "ChangeLanguageEvent";

    Ref<Sprite> enSpr, esSpr, ptSpr, koSpr;
    Ref<Image> img;
    CONTENT_FIELDS(LanguageImage, enSpr, esSpr, ptSpr, koSpr)

    /// English stands in for every language but the other three.
    void SetSpr();

protected:
    void OnStart() override;
};

}
