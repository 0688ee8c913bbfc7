#pragma once

#include "framework/framework.h"

namespace Quorbel::FrogPrince {

/// Every clip of the frog prince game is an effect of `m_soundData`, and its music comes from the same asset.
class PrincessFrogPrinceGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(PrincessFrogPrinceGameData, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] finding road game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] finding road game loc sound data is null")
};

/// A princess stands with her back turned while a prince creeps up. While the child holds a finger down he is a frog,
/// and when the finger lifts he is the prince again. She looks back three times, each sooner than the last, and must
/// see a frog; the prince caught ends the play at once. Two good turns or more end it happily.
class PrincessFrogPrinceGame : public BaseGameFramework {
public:
    /// How often the tutorial has been shown; it is shown on the first five starts.
    static constexpr const char* TUTORIAL_KEY = "tutorial";
    static constexpr int TUTORIAL_SHOWINGS = 5;

    Ref<PrincessFrogPrinceGameData> _princessFrogPrinceGameData;
    Ref<LocSoundData> locSoundData;
    Ref<SoundData> soundData;
    Ref<TouchReciever> touch; ///< Over the whole play area.
    Ref<SceneObject> bangObj; ///< The mark shown before she turns.
    /// Opening, tutorial, game, happy end, sad end.
    List<Ref<SceneObject>> gameStep;
    Ref<Animator> princessAnim, princeAnim;
    bool isfrog = false;
    bool isEnd = false; ///< A turn is being judged: touches change nothing.
    int success = 0;
    bool nowTouch = false;
    CONTENT_FIELDS(PrincessFrogPrinceGame, touch, bangObj, gameStep)

    /// The saved count, 0 to 5; anything else there reads as 0, after a warning.
    static int TutorialShown();

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void OnDragBegin();
    void OnDragEnd();

protected:
    void OnCreate() override;

private:
    void PlayEffect(const std::string& name) const;
    /// Whether the finger may change the prince now.
    bool Listening() const;
    void TakeActors(const Ref<SceneObject>& scene);
};

}
