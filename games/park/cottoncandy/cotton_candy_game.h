#pragma once

#include "games/park/cottoncandy/cotton_candy_data.h"
#include "games/park/shared/park_game.h"

namespace Quorbel::CottonCandy {

/// The screens that are left, the current one first.
struct ShapeColorQueue {
    List<Ref<SceneObject>> queue;
    RECORD_FIELDS(ShapeColorQueue, queue)

    Ref<SceneObject> Peek() const { return queue.Empty() ? Ref<SceneObject>() : queue[0]; }
    void Dequeue() {
        if (!queue.Empty())
            queue.RemoveAt(0);
    }
    int Count() const { return queue.Count(); }
};

/// Four screens: a customer orders, the child picks a shape and a colour, spins the candy, and hands it over.
class CottonCandyGame : public Park::ParkGame<CottonCandyGame, CottonCandyGameData> {
public:
    static constexpr int CHOICE_COUNT = 5; ///< Of shapes, and of colours.
    static constexpr int CUSTOMER_COUNT = 3;
    static constexpr int NO_CHOICE = 100;
    /// Each screen by the length of the queue while it is current.
    enum Step { HAND_OVER = 1, SPIN, MACHINE, ORDER };

    Ref<SceneObject> sceneChangeObject;
    ShapeColorQueue _stepObjQueue;
    CONTENT_FIELDS(CottonCandyGame, sceneChangeObject, _stepObjQueue)
    CONTENT_METHODS(CottonCandyGame, StepTwoSelectButton, StepTwoOkButton)

    bool stepTwoShape = false;  ///< The shape is settled, and the colour is being chosen.
    bool stepTwoChoice = false; ///< Something is chosen in this stage.
    bool nowStepChange = false;
    int choiceShapeIndex = NO_CHOICE, choiceColorIndex = NO_CHOICE;
    List<int> _shapeColorIndex = {0, 0}; ///< The order.

    CottonCandyGame() : ParkGame({CottonCandyGameSoundNames::BGM, CottonCandyGameSoundNames::ENDING_HAPPY}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;

    void StepTwoSelectButton(Ref<SceneObject> button);
    void StepTwoOkButton();
    /// Start it on the game: it hides the current screen, which would stop a routine of anything there.
    Routine StepChangeCor(float firstWait);

private:
    void SetUpPlay() override;
    Ref<SceneObject> OnScreen(std::initializer_list<int> path) const;
    Ref<SceneObject> LookOf(int button, int look) const;
    void ChooseShape(int shape);
    void ChooseColor(int color);
    void SetUpMachine();
    void SetUpSpin();
    void SetUpHandOver();

    void CuttonSpriteSet(Ref<SceneObject> holder, int shape, int color) const;
    void CuttonColorSet(Ref<SceneObject> holder, int shape, int color, bool glow) const;
    void QVXEndingCuttonSetting(Ref<SceneObject> holder) const;
    void ShowCandy(Ref<SceneObject> candy, Ref<SceneObject> glow, int shape, int color) const;

    int _charIndex = 0;
    float _induceTime = 100; ///< When the next button hint may come.
};

/// The stick, which gathers candy while it is held over the machine.
class CottonCandyTouchSystem : public TouchFramework {
public:
    Ref<Slider> slider;
    float progressTime = 1; ///< Seconds of spinning that fill the bar.
    CONTENT_FIELDS(CottonCandyTouchSystem, slider, progressTime)

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;

private:
    void OnEnable() override;
    void Spin();

    Ref<Animator> anim;
    int step = 1; ///< The next growth.
    float _nextValue = 0, _soundValue = 0;
    bool _nowTouch = false;
    bool _gameDone = false;
};

}
