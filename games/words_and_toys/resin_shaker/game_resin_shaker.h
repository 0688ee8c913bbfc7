#pragma once

#include "games/words_and_toys/resin_shaker/resin_shake_data.h"

namespace Quorbel::ResinShaker {

inline Vec2 PointerInWorld(const Ref<Camera>& camera, const Touch& touch) {
    return camera->ScreenToWorld({touch.position.x, touch.position.y, 100});
}

/// The child makes a charm on four screens that slide past: picks a shape, fills it with the letters of a word and
/// with decorations, bakes it and shakes it. The shaker is copied from each screen to the next, parts and all.
class GameResinShaker : public BaseGameFramework {
public:
    enum class GameStep { SELECT, PARTS, BAKE, SHAKE, END };

    static Ref<GameResinShaker> Instance();
    /// -1 for anything but "a" to "z".
    static int GetAlphabetIdx(const std::string& letter);
    static int DecoCount(int wordLength, ShakerType shape);

    float screenGap = 30;
    List<Ref<Resin_ShakerSelector>> listSelectors;
    Ref<SceneObject> partsGuide, fx_light, bakeGuide, shakeGuide, fx_shake, fx_pop;
    float shakePower = 100;   ///< The highest speed that a shake gives a part.
    float shakeRange = 1.25f; ///< The acceleration that is a shake, in units of gravity.
    float shakeDis = 3;       ///< The length of a swipe that is one.
    CONTENT_FIELDS(GameResinShaker, screenGap, listSelectors, partsGuide, fx_light, bakeGuide, shakeGuide, fx_shake,
                   fx_pop, shakePower, shakeRange, shakeDis)
    CONTENT_METHODS(GameResinShaker, PlayInduceVoice, StopInduceVoice, StopHint)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetSelector(int type);
    /// Goes on to the next screen, unless a change is under way or this one is not done.
    Routine CorSetNext();
    Routine CorStopPartsGuide();
    /// Starts the wait for the drag prompt afresh.
    void PlayInduceVoice();
    void StopInduceVoice() { induceCoroutine.Stop(); }
    void StopHint();

    void PlayEffect(const std::string& name) const;
    void PlayLoudEffect(const std::string& name) const;
    void PlayVoice(const std::string& name) const;

    GameStep _GameStep() const { return _gameStep; }
    Ref<Quorbel::SoundData> SoundData() const { return m_soundData; }
    Ref<Quorbel::LocSoundData> LocSoundData() const { return m_locSoundData; }
    bool IsChangingScreen() const { return nextBtnClicked; }
    const std::string& SelectedWord() const { return selectedWord; }

protected:
    void OnFrame() override;

private:
    using Names = ResinShakerSoundNames;

    void PlaceWalls();
    Routine CorCreateShaker(int stepNum);
    void LoosenParts();
    void CreateWordDisplay();
    Routine CorSetWord();
    Routine CorSwipeScreen();
    Routine CorPartsGuide();
    Routine CorPlayInduceVoice();

    void OnBakeTouch();
    Routine CorBake(Ref<Resin_ShakerController> baking);

    void OnShakeTouchBegin(const Touch& touch);
    void OnShakeTouchDrag(const Touch& touch);
    void ShakeParts();
    void ShakeEnd();
    void StopShakeVoice();
    Routine CorCheckDeviceShake();
    Routine CorResetShaking();
    Routine CorPlayShakeSound();
    Routine CorPlayShakeVoiceSound();

    static inline PerRun<Ref<GameResinShaker>> instance;

    GameStep _gameStep = GameStep::SELECT;
    Ref<TouchEventSystem> m_touchEventSystem;
    Ref<ResinShakeData> m_resinShakerData;
    Ref<Quorbel::SoundData> m_soundData;
    Ref<Quorbel::LocSoundData> m_locSoundData;

    Ref<SceneObject> wordObj; ///< Holds all the screens.
    bool nextBtnClicked = false;
    Ref<Resin_ShakerController> shaker; ///< The one on the current screen.
    int selectedShaker = -1;

    List<std::string> listWords;
    Ref<Resin_PartsController> partsAlphabet, partsDeco;
    List<Ref<Sprite>> listSpritesAlphabet_100, listSpritesAlphabet_90, listSpritesAlphabet_70;
    List<Ref<Sprite>> listSpritesDeco_100, listSpritesDeco_80;
    Ref<SceneObject> fx_drop;
    List<Ref<Resin_ShakerController>> listShakers;
    RoutineHandle partsGuideCoroutine, induceCoroutine;
    Vec2 randPos;
    std::string selectedWord;
    int selectedWordIndex = 0;
    float wallPosX = 0, wallPosY = 0;

    List<Ref<Resin_PartsController>> listAlphabet; ///< They go with the second screen,
    List<Ref<Sprite>> m_wordSprites;               ///< so their pictures are kept for the word display.
    Ref<SceneObject> imageObjectPrefab, imageObjectParent;
    List<Ref<Sprite>> listImageObjects;
    List<Ref<SceneObject>> listLetters;
    Ref<SceneObject> letters;
    List<Ref<Resin_PartsController>> listParts;

    Ref<TouchReciever> bakeTouchPad, shakeTouchPad;
    Ref<Camera> mainCam;
    Vec2 firstTouch, secondTouch;
    RoutineHandle partsShakeCoroutine, shakeSoundCoroutine;
    Ref<Animator> shakerAnim;
    Ref<SceneObject> progressbarHolder;
    Ref<Image> progressbar;
    bool isShaked = false, waitReset = false;
    int shakeCnt = 0;
    bool isSoundPlayed = false, isFirstShake = false;
};

}
