#pragma once

#include "engine/render/sprite.h"
#include "framework/sound/clip_lists.h"
#include "framework/sound/localized_lists.h"

namespace Quorbel {

/// Pictures that differ with the device's language.
class LocSpriteData : public Asset, public LocalizedLists<Sprite> {
public:
    CONTENT_FIELDS(LocSpriteData, m_lstEN, m_lstKO, m_lstZH, m_lstJA, m_lstES, m_lstPT)

    /// A miss is logged and gives an absent sprite.
    Ref<Sprite> GetLocSpriteClip(const std::string& spriteName) const {
        return FindByName(DeviceList(), spriteName, false);
    }
    Ref<Sprite> GetLocSpriteClip(int index) const { return DeviceList()[index]; }
};

}
