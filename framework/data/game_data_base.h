#pragma once

#include "engine/scene/scene_object.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/shark_sound_data.h"

namespace Quorbel {

/// The base of a data asset that holds a game's activity and interface as templates.
class GameDataBase : public Asset {
public:
    Ref<SceneObject> m_activity;
    Ref<SceneObject> m_gameUI;
    Ref<SharkSoundData> m_soudData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(GameDataBase, m_activity, m_gameUI, m_soudData, m_locSoundData)

    Ref<SceneObject> GetActivityRoot() const { return m_activity; }
    Ref<SceneObject> GetGameUI() const { return m_gameUI; }
    Ref<SharkSoundData> GetSoundData() const { return m_soudData; }
    Ref<LocSoundData> GetLocSoudData() const { return m_locSoundData; }
};

}
