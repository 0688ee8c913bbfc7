#pragma once

#include "games/park/shared/park_game.h"

namespace Quorbel::LionCircus {

class LionCircusGameData : public BaseActivityData {
public:
    /// Three templates, each named with its voice and "_" first.
    List<Ref<SceneObject>> shapeObjects;
    CONTENT_FIELDS(LionCircusGameData, shapeObjects)
};

class LionCircusGameSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_game8";
    static constexpr const char* WRONG = "boing1";
    static constexpr const char* CLAP = "clap";
    static constexpr const char* CORRECT = "rainbow";
    static constexpr const char* ENDING_SOUND = "ending_game8";
};

struct LionCircusGameAnimNames {
    static constexpr const char* LION_JUMP = "ch_lion_jump_round0"; ///< And the number of steps done.
    static constexpr const char* MAGICIAN_CORRECT = "ch_magician_correct";
    static constexpr const char* MAGICIAN_IDLE = "ch_magician_idle";
    static constexpr const char* BOX_CORRECT = "select_box_correct";
    static constexpr const char* BOX_WRONG = "select_box_wrong";
    static constexpr const char* BOX_SCALE = "select_box_scale";
    static constexpr const char* BOX_STOP = "Start";
    static constexpr const char* MAGICIAN_TOUCH = "ch_magician_touch";
    static constexpr const char* NEXT_ROUND = "ani_bg_curtain_round02";
    static constexpr const char* NEXT_ROUND_LION = "ch_lion_idle_round02";
};

/// The child taps the box whose shape completes a pattern: first A B A B, then A B C A B C.
class LionCircusGame : public Park::ParkGame<LionCircusGame, LionCircusGameData> {
public:
    static constexpr int SHAPE_COUNT = 3;
    static constexpr int LAST_STEP = 1;

    List<float> scales;               ///< Of the pattern's shapes, for each step.
    List<Ref<SceneObject>> Particles; ///< One for the chosen box, one for the completed slot.
    CONTENT_FIELDS(LionCircusGame, scales, Particles)

    LionCircusGame() : ParkGame({LionCircusGameSoundNames::BGM, LionCircusGameSoundNames::ENDING_SOUND}) {}

    Routine OnGameIntro() override;
    Routine OnGameLoop() override { return WaitForSteps(&_gameStep, LAST_STEP, 7.1f); }

    void TouchButton(Ref<SceneObject> box);

private:
    /// Children of the stage, which is the game's child 2.
    enum Place { LION, MAGICIANS, BOARDS, BOXES = 4, CURTAIN = 6, PROPS = 9, FINALE };
    static constexpr int NONE_EXCLUDED = 5;

    void SetUpPlay() override;
    Ref<SceneObject> OnStage(int place) const { return Child(2)->Child(place); }
    bool TakesTouches() const { return !_buttonCor && _gameStep <= LAST_STEP && !_touch; }
    void TouchMagician();
    /// Lays out this step's pattern and offers. Returns the seconds that the board's animation takes.
    float SetHint();
    Ref<SceneObject> PutShape(int index, const Ref<SceneObject>& holder) const;
    Routine StageStartCor();
    Routine ButtonCor(bool correct, Ref<SceneObject> box);
    void Reveal(const Ref<SceneObject>& board, const Ref<SceneObject>& box);
    void NextRound(const Ref<SceneObject>& board, const Ref<SceneObject>& box);

    List<Ref<SceneObject>> _hintParents, _buttons, _shapeObjects;
    Ref<Animator> _lionAnim, _magicianAnim;
    List<std::string> _shapeSoundName;
    List<int> _randomIndex = {0, 1, 2};
    int _excludeIndex = 0;
    int _correctIndex = 0;
    int _gameStep = 0;
    RoutineHandle _buttonCor;
    bool _touch = false; ///< A finger is down on a box or the magician.
};

}
