#pragma once

#include "games/cooking/taco/taco_flow.h"

namespace Quorbel::Cooking {

/// The taco's flow through its ten steps. Each step but the last is a page named "Step" followed by its number: the
/// first is in the scene from the start, the others wait hidden under `canvasTrs` until their step comes, when they
/// are shown and moved onto their canvas (steps 2 to 7 onto the overlay, 8 and 9 onto the camera's). The last step
/// shows the ending canvas over the ninth page.
///
/// The idle timer speaks the hint of `curStepType`, which the pages set when they offer something to do; a hint is
/// spoken once, and the phase then becomes `None` until a page sets it again. The timer waits while a line is spoken.
class TacoSceneManager : public TacoBaseGameManager {
public:
    static constexpr int CAMERA_PAGES_FROM = int(TacoStepType::Source);
    static constexpr float SECOND_PART_SECONDS = 2;

    /// Outlives the scene; the pages set it.
    static inline PerRun<TacoEveryStepType> curStepType{TacoEveryStepType::Mix};

    Ref<SceneObject> canvasTrs; ///< Holds the pages of steps 2 to 9.
    RoutineHandle PlayVoiceFiveTimesCor;
    CONTENT_FIELDS(TacoSceneManager, canvasTrs)

    /// Starts the music.
    void InitGame() override;
    void DoNextStep() override;
    void LoadStep();
    void ShowTutoAudio() override;
    /// The ingredients' hint: what to do, and then, if the child stays still 2 s more, whether anything is missing.
    Routine PlayVoiceFiveTimes();

protected:
    void OnDisable() override;
    bool IsSpeaking() const override;

private:
    void LoadStepObj();
    Routine ShowTutoAudioWait(TacoEveryStepType phase);

    List<std::string> m_pullLines{"02.taco_again grab", "02.taco_give it try", "02.taco_pull once more",
                                  "02.taco_pull string"};
};

}
