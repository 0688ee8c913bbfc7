#pragma once

#include "framework/framework.h"

namespace Quorbel::VehicleTown {

/// The data of the garage quiz and of the vehicle-town mini-games: the quiz or the mini-game itself as a template,
/// with its sounds and voices.
class MotorValeQuizGameData : public Asset {
public:
    Ref<SceneObject> quizSceneObject;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(MotorValeQuizGameData, quizSceneObject, m_soundData, m_locSoundData)

    const Ref<SceneObject>& GetQuizSceneObject() const { return quizSceneObject; }
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
};

}
