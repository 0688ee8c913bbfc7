#pragma once

#include "games/makeover/shared/makeover_engine.h"

namespace Quorbel::Dev {

/// What the dinosaur's two makeovers do once colours and items are chosen: the check button after the last colour, the
/// chosen item shown on the character, and the ending in which the dinosaur shows them off and answers taps. The
/// makeover game itself never gets that far; the nail salon does. Slots that hold nothing, or that the play's store
/// does not have, show nothing.
class BrumboShowOff {
public:
    static constexpr float ENDING_BEAT = 0.8334f;

    /// The dinosaur both makeovers set up before the engine's own start: its colours, its kind and its idle and curious
    /// animations.
    static void SetUpCharacter(MakeoverStageEngine& game);
    /// Where the dinosaur stands, and how large, when it is spawned for the greeting; nothing in any later stage.
    static void PlaceForGreeting(MakeoverStageEngine& game);
    /// Puts the stage's canvas on the UI layer, over the backdrop.
    static void PutOnUiLayer(const Ref<SceneObject>& stage);

    std::string m_endingTap = "ending_tap_0";
    int m_colorChoiceCount = 0;

    /// After the engine has coloured a part.
    void ColorChosen(MakeoverStageEngine& game);
    /// After the engine has stored an item: shows it on the character a frame later.
    void ItemChosen(MakeoverStageEngine& game, const Ref<ButtonInfo>& btn);
    static Routine ItemOneUpdate(int index, List<Element> parent);
    /// The ending on `character`: its animation, its items and colours, the voices and the taps.
    void ShowOff(MakeoverStageEngine& game, const Ref<SceneObject>& character, bool hideButton);
    Routine BrumboEndingSpeech(Ref<MakeoverStageEngine> game);
    void EndingTouch(MakeoverStageEngine& game);

private:
    Ref<Animator> m_endingAnimator;
};

}
