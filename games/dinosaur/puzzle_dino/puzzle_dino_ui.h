#pragma once

#include "games/dinosaur/puzzle_dino/game_puzzle_dino.h"

namespace Quorbel::Dev {

/// The step bar: icons joined by gauges. Its object carries the canvas group that the outro fades, and the first child
/// of its parent is the blue paper that the outro shows.
class PuzzleDinoUICtrl : public Component {
public:
    static constexpr int LAST_ADVANCE = 1; ///< The bar advances from steps 0 and 1 only.

    List<Ref<Image>> stateIconImgs;  ///< One a step; at least three.
    List<Ref<Image>> stateGaugeImgs; ///< Between them; at least two.
    CONTENT_FIELDS(PuzzleDinoUICtrl, stateIconImgs, stateGaugeImgs)

    int stateIndex = 0;

    void SetNextIcon();
};

/// Receives the animation events of the intro and of the transitions.
class PuzzleDinoAnimObj : public Component {
public:
    CONTENT_FIELDS(PuzzleDinoAnimObj)
    CONTENT_METHODS(PuzzleDinoAnimObj, PlaySmokeTrans, DisableTrans, SetObjActive, SoundHeart, SoundIntroBlank,
                    SoundIntroToolAppear)

    void PlaySmokeTrans();
    /// Hides this object: a transition's last event.
    void DisableTrans();
    /// 0 ends the intro: it hides the intro, shows the step bar and the dig, and starts the brush guide. 1 shows the
    /// puzzle board. Any other value does nothing.
    void SetObjActive(int index);
    void SoundHeart();
    void SoundIntroBlank();
    void SoundIntroToolAppear();
};

}
