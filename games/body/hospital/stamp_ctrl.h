#pragma once

#include "games/body/hospital/hospital_base_game_framework.h"

namespace Quorbel::Hospital {

/// The big stamp of a doctor game's two turning points: it slides down, stamps, lets the game change the scene behind
/// it, and slides away. A stamp takes 5.5 s, and its callback comes 4.5 s in.
class StampCtrl : public Component {
public:
    static constexpr const char* SAD_STAMP = "ani_intro_stamp";
    static constexpr const char* WIN_STAMP = "ani_ending_stamp";
    static constexpr float AWAY_Y = 15;

    Ref<Animator> stampAnimator;
    CONTENT_FIELDS(StampCtrl, stampAnimator)

    /// `callback` may be empty.
    Routine PlaySadStamp(std::function<void()> callback);
    Routine PlayWinStamp(std::function<void()> callback);
    Routine PlayStamp(std::string animName, std::function<void()> callback);
};

/// On the stamp's animated object: its clips' events play the stamp's sounds and show its effect.
class StampAnimationEvent : public Component {
public:
    Ref<SoundClip> stampClip, printClip, print2Clip;
    Ref<SceneObject> fx_endingObj;
    CONTENT_FIELDS(StampAnimationEvent, stampClip, printClip, print2Clip, fx_endingObj)
    CONTENT_METHODS(StampAnimationEvent, PlayStampSound, PlayPrintSound, PlayPrint2Sound)

    KeptSound audioSource;

    void PlayStampSound();
    void PlayPrintSound();
    void PlayPrint2Sound();

protected:
    void OnDisable() override;

private:
    void Play(const Ref<SoundClip>& clip);
};

}
