#pragma once

#include "games/dinosaur/puzzle_dino/puzzle_dino_data.h"
#include "games/dinosaur/shared/cover_brush.h"

namespace Quorbel::Dev {

class PuzzleDinoUICtrl;
class PuzzleDinoPaperItemCtrl;

/// A dig in four steps: the child brushes the sand off the site, picks up the bones that lie in the open, hammers the
/// rocks that hide the others, and drags the paper pieces out of the bag onto the blueprint. At the eighth piece the
/// blueprint fades and the dinosaur walks in and says its name.
///
/// The steps advance by counted calls of the step routine: one for every bone that leaves for the bag and one for every
/// rock that breaks, so the content digs four bones in the open and four under four rocks.
class GamePuzzleDino : public BaseGameFramework {
public:
    enum class GameState { Prepare, Brush, Getting, Hammer, Puzzle };

    static constexpr int PARTICLE_FRAME_INTERVAL = 10;
    static constexpr int HAMMER_STEP_CALL = 3;  ///< The fourth call of the step routine.
    static constexpr int PUZZLE_STEP_CALL = 11; ///< The twelfth.
    static constexpr int PIECES_TO_PLACE = 8;
    static constexpr Vec3 BRUSH_START{6, -5, 0};
    static constexpr float BRUSH_DUST_DEPTH = 10;

    float brushAlpha = 1, brushScale = 0.075f, targetAlphaValue = 0.05f;
    int alphaCheckFrameInterval = 30;
    Ref<Animator> smokeTransAnim, dustTransAnim, bagAnim, heartParticleAnim, guideAnim;
    Ref<SceneObject> stateUI, backgrounds, objectContainer, hammerParent, puzzleBoardTrans;
    List<Ref<SceneObject>> playableObjPos;
    CONTENT_FIELDS(GamePuzzleDino, brushAlpha, brushScale, targetAlphaValue, alphaCheckFrameInterval, smokeTransAnim,
                   dustTransAnim, bagAnim, heartParticleAnim, guideAnim, stateUI, backgrounds, objectContainer,
                   hammerParent, puzzleBoardTrans, playableObjPos)

    GameState gameState = GameState::Brush;
    RoutineHandle m_corTouchDelay;
    Ref<TouchEventSystem> touchEventSystem;
    Ref<PuzzleDinoData> data;
    Ref<SoundData> soundData;
    Ref<LocSoundData> locSoundData;
    Ref<Texture> coverTexture, alphaCheckTexture, boneTexture, groundTexture;
    Ref<PuzzleDinoUICtrl> uICtrl;
    Ref<SceneObject> bluePaper, introObj, brushTrans;
    Ref<Animator> brushAnim, hammerAnim, dinoAnim;
    Ref<ParticleEmitter> brushDustEffect;
    List<Ref<SceneObject>> bones, rocks;
    Ref<MeshRenderer> digQuad;
    Ref<TouchReciever> touchArea;
    Painter::Brush brush;
    Ref<SortingGroup> bagSG;
    RoutineHandle heartParticleAnimCor, hammerCor;
    Ref<Image> paperImg;
    Ref<SceneObject> paperItemParent, starParticleObj;
    List<Ref<PuzzleDinoPaperItemCtrl>> paperItems;
    bool isGameEnd = false;
    bool isTouchBan = false;
    bool isBrushEnd = false;
    int gettingBoneCnt = 0;

    const Ref<SoundData>& GetSoundData() const { return soundData; }
    const Ref<LocSoundData>& GetLocSoundData() const { return locSoundData; }
    bool IsGameEnd() const { return isGameEnd; }
    bool IsTouchBan() const { return isTouchBan; }

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void SetPlayableObj();
    void SetBrush();
    void SetPuzzlePaper();

    void NextStep();
    Routine CorNextStep();
    void ShowBrushGuide();
    Routine CorShowBrushGuide();
    void ShowBoneGuide();
    Routine CorShowBoneGuide();
    void ShowRockGuide();

    void PlayHeartParticle();
    void PlayHammer(Vec2 position);
    void Correct(Vec3 position);

    Routine CorOutro();
    Routine CorMoveDino();
    Routine CorPlayTouchSoundAsync();

    /// Plays an effect clip of the game's sounds at volume 1.
    void PlaySFX(const std::string& clip) const;

    const CoverBrushState& Brushing() const { return m_brushing; }

private:
    void OnBrushBegin(Touch touch);
    void OnBrushDrag(Touch touch);
    void OnBrushEnd(Touch touch);
    void PlayTouchSound();
    Routine CorHeart();
    Routine CorHammer(Vec2 position);
    /// The first shown object that carries a bone or rock controller, in the order of the places.
    template <class T>
    Ref<SceneObject> FirstShown() const;
    void ShowGuideAt(const Ref<SceneObject>& target);

    CoverBrushState m_brushing;
    Ref<SceneObject> m_dino; ///< Made from the data's template, on the board.
};

}
