#pragma once

#include "framework/framework.h"

namespace Quorbel::Cooking {

/// What the taco's and the sandwich's data hold alike: voices by language, music and effects, and pictures with words.
class CookingGameData : public Asset {
public:
    Ref<LocSoundData> m_locSoundData;
    Ref<SoundData> m_soundData;
    Ref<LocSpriteData> m_locSpriteData;
    CONTENT_FIELDS(CookingGameData, m_locSoundData, m_soundData, m_locSpriteData)

    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Cooking voice data is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Cooking sound data is null")
    CHECKED_GETTER(GetLocSpriteData, m_locSpriteData, "[Exception] Cooking picture data is null")
};

/// The backbone that the taco and the sandwich share: the look-ups in the game's data, the green check button that
/// ends a step, and the idle timer that asks for a spoken hint once `idleTime` seconds pass without a touch while
/// `isFreeTime` holds. A game derives a flow of its own from it and says how its steps follow one another.
///
/// The check button is the object "Check" of "Canvas_UI" unless content sets it; its child "CheckBtn" takes the press
/// (bound to `DoNextStep`) and pulses, and the first child of that is shown with it.
class CookingGameManager : public BaseGameFramework {
public:
    static constexpr float IDLE_SECONDS = 3;
    static constexpr float PULSE_DELAY = 3;
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_SECONDS = 0.5f;

    float elapsedTime = 0; ///< Idle seconds so far.
    RoutineHandle checkBtnCoroutine;
    Ref<SceneObject> checkBtn;
    bool isFreeTime = false; ///< Content's: the idle timer runs only while it holds.
    float idleTime = IDLE_SECONDS;
    bool isIdle = false; ///< A hint has been asked for since the timer was last reset.
    /// The voice line that is playing now; the next look-up of a voice cuts it.
    Ref<SoundSource> m_nowSpeech;
    CONTENT_FIELDS(CookingGameManager, checkBtn, isFreeTime)
    CONTENT_METHODS(CookingGameManager, DoNextStep)

    /// The step is done. The base says "ok".
    virtual void DoNextStep();
    /// Called once by the idle timer each time it runs out.
    virtual void ShowTutoAudio() {}
    void ResetTimer();

    /// Shows the button, stops the finger hint and pulses the button after a while.
    virtual void ShowCheckBtn();
    virtual void ShowNoAniCheckBtn();
    void HideCheckBtn();
    void MixManagerCheckBtnAnim();

    /// The device language's voice of that name; stops the voice line before it. Absent while no data is loaded.
    Ref<SoundClip> GetLocalSound(const std::string& key);
    Ref<SoundClip> GetSound(const std::string& key) const;
    Ref<SoundClip> GetBgm(const std::string& key) const;
    /// The device language's picture of that name; absent while no data is loaded.
    Ref<Sprite> GetLocalSprite(const std::string& key) const;

    /// Plays one of the game's effects at full volume.
    void PlayEffect(const std::string& name) const;
    /// Plays a voice line, keeping it as the line that the next one cuts.
    void Speak(const std::string& name);
    /// A voice line to its end, for a routine to wait on; it cuts the line before but is not kept.
    Routine SpeakAndWait(std::string name);
    /// Whether the line that `Speak` began is still playing. The idle timer waits while it does, so that a hint
    /// never cuts what is being said.
    virtual bool IsSpeaking() const;

protected:
    /// The loaded data; absent before the load.
    virtual Ref<CookingGameData> CookingData() const = 0;
    /// Finds the check button, and puts its canvas over everything.
    void FindCheckButton();
    /// The button's "CheckBtn", which takes the press and pulses.
    Ref<SceneObject> CheckFace() const;
    void ShowCheckButton();
    /// At the start of the pulse, 3 s after the button is shown.
    virtual void OnPulse() {}

    void OnFrame() override;

private:
    Routine corCheckBtnAnim();

    Ref<SoundClip> m_nowSpeechClip; ///< What `m_nowSpeech` was given: a pooled source may play others later.
};

}
