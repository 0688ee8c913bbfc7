#pragma once

#include "framework/framework.h"

namespace Quorbel::Talking {

/// One topic's character, scenery, foods and sounds.
class TalkingData : public Asset {
public:
    std::string m_talkingName;
    Ref<SceneObject> m_player; ///< Its first child has the animator.
    Ref<Texture> m_background;
    Ref<Texture> m_micIcon;
    List<Ref<Texture>> m_lstFoodListImages; ///< One for each food button, in their order.
    List<Ref<SceneObject>> m_lstFX;         ///< Shown by the character's clip events.
    Ref<SceneObject> m_waveFX;
    Ref<SceneObject> m_bgTouchFX; ///< Its first child has an animator, whose end removes it.
    Ref<SoundMixer> m_audioMixer;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData; ///< The menus' voices, and the songs.
    CONTENT_FIELDS(TalkingData, m_talkingName, m_player, m_background, m_micIcon, m_lstFoodListImages, m_lstFX,
                   m_waveFX, m_bgTouchFX, m_audioMixer, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetTalkingName, m_talkingName, "[Exception] talking name is null or empty")
    CHECKED_GETTER(GetPlayer, m_player, "[Exception] talking player is null")
    CHECKED_GETTER(GetBackground, m_background, "[Exception] talking background is null")
    CHECKED_GETTER(GetMicIcon, m_micIcon, "[Exception] talking mic icon is null")
    CHECKED_GETTER(GetFoodList, m_lstFoodListImages, "[Exception] talking food list is null")
    CHECKED_GETTER(GetFXList, m_lstFX, "[Exception] talking fx list is null")
    CHECKED_GETTER(GetWaveFX, m_waveFX, "[Exception] talking wave fx is null")
    CHECKED_GETTER(GetBGTouchFX, m_bgTouchFX, "[Exception] talking bg touch fx is null")
    CHECKED_GETTER(GetAudioMixer, m_audioMixer, "[Exception] talking audiomixer is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Talking sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Talking loc sound data is null")
};

}
