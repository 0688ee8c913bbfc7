/*
 * Ties the car runner together: the items on the road and the scenery find the game through
 * Instance(), ask it whether the world is moving, and the items report what the car has hit. A hit
 * ends in EndTutorial, IncreaseGauge, SuccessCar or WrongCar, which is how results get from the
 * road back to the game. The index of the wanted item and the isPlaying and isGameEnd flags are
 * the state these parts share.
 */
#pragma once

#include "games/running/car/road_items.h"
#include "games/running/car/run_b_data.h"
#include "games/running/car/scenery.h"

namespace Quorbel::RunB {

class RunB_CarController : public Component {
public:
    List<Ref<SpriteRenderer>> listFxSR;
    CONTENT_FIELDS(RunB_CarController, listFxSR)

    void SetFxColor(Color color);
};

/// The child swipes a car between three lanes to drive into the item in its speech bubble, five times over. Bumps
/// lower a gauge, and an empty one loses the game.
class GameRunB : public BaseGameFramework {
public:
    static constexpr int TARGET_NUMBER = 5;
    static constexpr float GAUGE_GAP = 0.08f;
    // The scenery searches the type for the words "shape" and "color", while IsShapeVersion()
    // compares the whole string, so a changed value must keep its word.
    static constexpr const char* GAME_TYPE_SHAPE = "running_car_shape";
    static constexpr const char* GAME_TYPE_COLOR = "running_car_color";

    static Ref<GameRunB> Instance();

    Ref<SceneObject> fx_item; ///< Shown where the wanted item is taken.
    CONTENT_FIELDS(GameRunB, fx_item)

    List<Ref<SceneObject>> listBgObj, listBgBack, listBgFloor, listBgCloud, listBgCloudTop, listBgCloserange,
        listBgDistant;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override;

    /// Starts the next turn or, after the last, the run to the finish.
    void StartGame();
    // The taken item calls this before it destroys itself, so it still exists during the call.
    void SuccessCar();
    void WrongCar();
    void IncreaseGauge();
    void EndTutorial();
    void PlayEffect(const std::string& name) const;

    Ref<Quorbel::SoundData> SoundData() const { return m_soundData; }
    Ref<Quorbel::LocSoundData> LocSoundData() const { return m_locSoundData; }
    const List<Ref<SceneObject>>& ListTarget() const { return m_listTarget; }
    // Ends the scenery's spawning loops and keeps its pieces from wrapping or being removed, yet
    // they go on moving while IsPlaying() holds.
    bool IsGameEnd() const { return isGameEnd; }
    // Is -1 at first, which is no list position. The spawner uses it as an index into
    // ListTarget(), so it must be set before waves or bonuses are sent.
    int TargetIndex() const { return targetIndex; }
    const std::string& CurrentType() const { return currentType; }
    /// Whether the world scrolls and the items move.
    bool IsPlaying() const { return isPlaying; }
    // Clearing it halts the items, the scenery and the SecondsOfPlay clocks together, so the
    // spacing of the scenery survives a pause.
    void SetIsPlaying(bool playing) { isPlaying = playing; }
    bool IsTutorial() const { return isTutorial; }
    void SetIsTutorial(bool tutorial) { isTutorial = tutorial; }
    bool CanMove() const { return canMove; }

private:
    bool IsShapeVersion() const { return currentType == GAME_TYPE_SHAPE; }
    Ref<SceneObject> Tip() const { return Child(0); }

    void InitScenery();
    void InitCar();
    void InitTouch();
    void OnSwipe();
    Routine CorMoveCar(bool up);
    Routine CorSetCarQuizImg(bool show);
    Routine CorSuccess();
    Routine CorPopupMove(Ref<SceneObject> popup);
    void ChangeCar();
    Routine CorRecover(bool gaugeEmpty);
    Routine CorEndGame();

    static inline PerRun<Ref<GameRunB>> instance;

    Ref<RunBData> m_runBData;
    Ref<Quorbel::SoundData> m_soundData;
    Ref<Quorbel::LocSoundData> m_locSoundData;
    List<Ref<SceneObject>> m_listTarget, m_listQuizItemPopup;
    List<Ref<Sprite>> m_listQuizItem, m_listSticker;

    Ref<Camera> mainCam;
    Ref<SceneObject> car, carQuiz, colorCarGroup1, colorCarGroup2;
    Ref<Animator> carAnim;
    Ref<BoxCollider2D> carColl;
    Ref<SpriteRenderer> carQuizItem, carSticker;
    Ref<RunB_CarController> carController;
    Ref<SortingGroup> carSG;
    Ref<RunB_Spawner> spawner;
    Ref<RunB_BgController> bgController;
    Ref<SceneObject> gaugeBarHolder, gaugeBarBg;
    Ref<Image> gaugeBarImage;

    bool isPlaying = false, isGameEnd = false, isTutorial = false, canMove = false, isGameOver = false;
    Vec2 touchFirst, touchSecond, carStartPos;
    int moveCnt = 0; ///< The lane: -1 is the lower, 1 the upper.
    List<int> listTargetSeq;
    int curSeq = 0;
    int targetIndex = -1;
    std::string currentType;
};

}
