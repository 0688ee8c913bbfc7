#pragma once

#include "games/tracing/lettering/board.h"
#include "games/tracing/lettering/lettering_data.h"

namespace Quorbel::Lettering {

inline constexpr const char* POINT_TAG = "TracingPoint";
inline constexpr const char* BACKGROUND_TAG = "Background";

/// Where the pointer is in the main camera's world.
Vec3 PointerPosition();
/// Does nothing when there is no object of that name.
void PointAtMainCamera(const char* canvasName);

struct TracingPrefabList {
    List<Ref<SceneObject>> point;
    RECORD_FIELDS(TracingPrefabList, point)
};

/// Shows a board's steps one at a time, saves which items are done, and plays the sounds that all steps share.
class LetterManager : public Component {
public:
    static constexpr const char* BG_CANVAS = "BGCanvas";
    static constexpr const char* PLAYABLE_CANVAS = "PlayableCanvas";
    static constexpr int NO_STEP = -1;

    static Ref<LetterManager> Find() { return Scenes::Find("LetterManager")->Get<LetterManager>(); }

    List<TracingPrefabList> letterPrefabs = {TracingPrefabList{}};
    Ref<SceneObject> gameObj;       ///< The parent of the current step.
    int tracingTypeIndex = NO_STEP; ///< The step that this launch began with.
    CONTENT_FIELDS(LetterManager, letterPrefabs, gameObj, tracingTypeIndex)
    CONTENT_METHODS(LetterManager, GoToNextStep, GoToPreviousStep, GoToTheTracing)

    int gameType = 0; ///< A Board::Index.
    int letterIndex = 0;
    Ref<SceneObject> currentTracePrefb;
    bool isStartGame = false; ///< False between two steps.

    void StartGame(int start, int board, const List<Ref<SceneObject>>& steps, Ref<SoundData> sounds,
                   Ref<LocSoundData> voices);
    void GoToNextStep();
    void GoToPreviousStep();
    void GoToTheTracing(int step);
    void SaveCompleteGameInfo() const;
    /// Past the last step, it moves `letterIndex` to the first item that is not done.
    bool CheckAllStepClear();
    bool IsEndGame() const { return m_isEndGame; }

    void SetBGList(const List<Ref<Texture>>& textures, Ref<Image> image);
    void SetCommonAppearAudio(Ref<SoundClip> s1, Ref<SoundClip> s2) { m_appearAudioClip = {s1, s2}; }
    void SetCommonToolAppearAudio(Ref<SoundClip> s1, Ref<SoundClip> s2) { m_toolAppearAudioClip = {s1, s2}; }
    void SetCommonEndingTouchAudio(Ref<SoundClip> s1, Ref<SoundClip> s2) { m_endingTouchAudioClip = {s1, s2}; }
    void SetCommonGameEndingAudio(const ClipList& s1, const ClipList& s2);
    void SetAreaOutAudio(Ref<SoundClip> clip) { m_areaOutAudioClip = clip; }
    void SetPencilTouchAudio(Ref<SoundClip> clip) { m_pencilTouchAudioClip = clip; }
    void SetPopupTex(Ref<Texture> texture) { popupTex = texture; }

    void PlayAppearSound() { PlayToEnd(m_appearAudioClip[Pass()]); }
    void PlayToolAppearSound() const;
    void PlayEndingTouchSound() { PlayToEnd(m_endingTouchAudioClip[Pass()]); }
    void PlayGameEndingTouchSound() { PlayToEnd(m_gameEndingAudioClip[Pass() * 2]); }
    void PlayOutOfAreaSound() { PlayToEnd(m_areaOutAudioClip); }
    void PlayPencilTouchSound();
    void PausePencilTouchSound() const { PauseTouchSound(); }
    void PlayToolTouchSound();
    void PauseTouchSound() const;
    /// Says the current item's name.
    void PlayTargetSound() const;
    /// Asks which animal it is.
    void PlayFirstTargetSound() const;
    void ChangeBGM(Ref<SoundClip> clip) const;

protected:
    void OnFrame() override;

private:
    const List<Ref<SceneObject>>& Steps() const { return letterPrefabs[0].point; }
    int Pass() const { return letterIndex % 2 == 0 ? 0 : 1; }
    /// Whether the music, the tool's sound and the background change from item to item.
    bool Alternates() const { return gameType == Board::NUMBERS || gameType == Board::SHAPES; }
    /// Which of the two tunes and tool sounds the step has: 0 or 1.
    int SoundSet() const;

    Routine CorNextStep();
    Routine CorPreviousStep();
    Routine CorOtherStep(int step);
    void RemoveStep();
    void ShowStep(bool pointsBackground = true);
    void SetBG();
    void UpdateMusic();
    Ref<SoundClip> MusicClip() const;
    void PlayVoice(const char* name) const;
    void PlayToEnd(Ref<SoundClip> clip);
    void PlayTouchSound(Ref<SoundClip> clip);

    bool m_isEndGame = false;
    Vec2 beganVec, endVec;
    Ref<SoundData> _soundList;
    Ref<LocSoundData> m_locSoundData;
    ClipList m_appearAudioClip, m_toolAppearAudioClip, m_endingTouchAudioClip, m_gameEndingAudioClip;
    Ref<SoundClip> m_areaOutAudioClip, m_pencilTouchAudioClip;
    Ref<SoundSource> m_touchAudioSource;
    Ref<Texture> popupTex;
    int bgmIndex = 0;
    List<Ref<Texture>> m_lstBGTex;
    Ref<Image> m_bgImage;
    int m_nBGIndex = 0;
};

}
