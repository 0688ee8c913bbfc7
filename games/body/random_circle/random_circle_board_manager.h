#pragma once

#include "games/body/shared/sc_base_fw.h"

namespace Quorbel::MyBody {

/// The wheel of the five senses, its cards and its rounds. A tap spins the wheel, which stops on an area chosen in
/// advance; two cards slide in, and the child taps the one of that area. Three rounds, each with another area.
///
/// Areas, in the order of the wheel's picture and of every list: 0 hands, 1 nose, 2 eyes, 3 ears, 4 mouth.
class RandomCircleBoardManager : public Sc_BaseFW {
public:
    static constexpr int nBoardAreaCount = 5;
    static constexpr int nRotateCount = 8;
    static constexpr int ROUNDS = 3;
    static constexpr float AREA_DEGREES = 360.0f / nBoardAreaCount;

    List<Ref<SceneObject>> lstAnswerObjsL, lstAnswerObjsR, lstAnswerResults;
    List<int> lstBeforeTargetIndex;
    /// The areas that may be offered beside each target.
    Map<int, List<int>> diAnswerIndex;
    Ref<SceneObject> circleBoard, answerBar, effectCorrect, guidPointer;
    Ref<Animator> answerAni, barAni, effectAni, arrowAni;
    int nTargetBoardIndex = -1;
    int nNonTargetBoardIndex = -1;
    int gameCount = ROUNDS; ///< Rounds left.
    CONTENT_FIELDS(RandomCircleBoardManager)
    CONTENT_METHODS(RandomCircleBoardManager, PlayLocSoundwithNar)

    /// The first call builds the game; every call prepares a round.
    void InitGame();
    void Init() override { InitGame(); }
    void ResetFW() override;
    void TouchBeganEvent() override;
    bool CheckAnswer(const std::string& cmpName) const;
    void ActiveAnswer();
    void FinishGame();
    /// The target's area narration, for the content's animations.
    void PlayLocSoundwithNar();

    /// The face part of each area.
    static const char* FacePartName(int area);

private:
    void BuildGame();
    void ChooseTarget();
    Routine CorGuide();
    Routine CorSpin();
    Routine CorTrayIn();
    Routine CorRightAnswer(Ref<SceneObject> card);
    Routine CorResult();
    void TurnWheel(float degrees) const;

    bool m_built = false;
};

}
