#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// A picture with words on it, taken by name from the running taco's data in the device's language, each time it is
/// shown and when "ChangeLanguageEvent" comes. While no taco data is loaded it shows nothing.
class SelectLanguageImg : public Component {
public:
    std::string resName;
    Ref<Image> img;
    CONTENT_FIELDS(SelectLanguageImg, resName)

    void GetSprite();
    void ChangeLanguageEvent() { GetSprite(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
};

}
