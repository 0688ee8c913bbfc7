#pragma once

#include "games/dessert/shared/dessert_constants.h"
#include "games/dessert/shared/dessert_parts.h"
#include "games/dessert/shared/dessert_utilities.h"

#include <array>

namespace Quorbel::Dessert {

enum class GAME_TYPE { JUICE = 0, CUPCAKE = 1, ICECREAM = 2, MINI_FRUIT = 3 };

/// How one copy of the dessert step flow differs from the others.
struct DessertFlow {
    int firstTransitionStep; ///< Steps from this index on come under the star transition.
    bool destroysLeftSteps;  ///< Else a step that is left is only hidden, to be shown again.
    bool hidesHintFinger;    ///< Each step change hides the finger of "hintBtn".
    bool ringsEffects;       ///< Effects but the two rising ones ring "star3".
    std::array<const char*, 7> decoVoices;
    std::array<const char*, 3> endingVoices;
};

/// The step flow that every dessert game stands on: in each step the child does one thing, and the check button or the
/// end of that action leads to the next, under a star transition. The game's manager makes or shows each step's
/// object and wires its touches; the flags keep a late touch from starting a second step change.
class DessertStepFramework : public BaseGameFramework {
public:
    GAME_TYPE game_type = GAME_TYPE::ICECREAM;
    int game_step = -1; ///< Raised by one in each pass of the step routine.
    Ref<Button> nextBtn;
    Ref<Animator> okBtn; ///< The check button's, with "btn_check_tap".
    Ref<SceneObject> currentStepObj;
    Ref<Camera> mainCam;
    Ref<Animator> trans_star;
    Ref<SoundSource> audioSource; ///< The voice of the moment, which a decoration voice cuts off.
    Ref<SceneObject> endingPrefab;
    Ref<Animator> tutorialAnim; ///< The step's hint, which a game whose content has one lists among its fields.

    bool IsTouchBen = false;  ///< Step handlers ignore touches while it is set.
    bool IsCollision = false; ///< The dragged thing lies on its target.
    bool IsSetNext = false;   ///< A step change is under way: the check button waits.
    bool IsGameEnd = false;   ///< Set once, when the dessert is done.
    int played_deco_sound_index = -1;
    CONTENT_FIELDS(DessertStepFramework)

    virtual void SetNextStep(float delay);
    virtual Routine CorSetNextStep(float delay);
    virtual Routine CorTransition();
    /// Shows or hides the check and next buttons together.
    virtual void ActiveNextBtn(bool active);
    /// Each manager attaches its current step's begin, drag and end handlers.
    virtual void SetTouchReciever(Ref<TouchReciever> touchReciever) {}
    /// To the world point under the finger, 10 in front of the camera.
    virtual void DragObj(Ref<SceneObject> objTrans);
    /// To the world point of a screen point (x, y) at depth z.
    virtual void DragObj(Ref<SceneObject> objTrans, Vec3 customPos);
    virtual Routine CorResetTouchBenWithDelay(float delay);
    /// Shows a common effect at a place, for its lifetime when `destroy` is set.
    virtual void PlayFx(const std::string& name, Vec3 pos, bool destroy);
    virtual void PlayEndingSound();
    /// A decoration voice, never the one before it.
    virtual void PlayDecoVoice();

    void ResetData();
    void ResetTouchBen() { IsSetNext = IsTouchBen = IsCollision = false; }
    GAME_TYPE GetGameType() const { return game_type; }
    /// Starts a routine that loads the bonus bubble game.
    void GoToBubbleGame();
    /// Shows the hint animation in that state, or hides it.
    void ShowTutorial(const std::string& state);
    void HideTutorial();
    /// Does `action` `delay` seconds from now.
    void Later(float delay, std::function<void()> action);

    /// Seconds an effect of that name lives; absent for a name that is no effect.
    static std::optional<float> EffectLifetime(const std::string& name);

    // The sounds of the running game, which each copy takes from its own data.
    virtual Ref<SoundClip> EffectClip(const std::string& name) const = 0;
    virtual Ref<SoundClip> VoiceClip(const std::string& name) const = 0;
    virtual Ref<SceneObject> EffectTemplate(const std::string& name) const = 0;
    virtual DessertRecord& Record() const = 0;

    Ref<SoundSource> PlayEffect(const std::string& name, float volume = 1) const;
    Ref<SoundSource> PlayVoice(const std::string& name) const;

protected:
    explicit DessertStepFramework(DessertFlow flow) : m_flow(flow) {}

    /// The first steps of every set-up: the camera, and the record cleared of the last game's results.
    void StartNewGame();
    /// The first steps of every ending: a basket less, a game more, the ending's sounds.
    void CountEnding();

    DessertFlow m_flow;

private:
    Routine CorGoToBubbleGame();
};

/// The ice cream's copy of the flow. It finds its interface through the `DessertUiRoot`, takes its sounds, effects
/// and ending from the common dessert data, and can run against the shop's clock.
class DessertGameFramework : public DessertStepFramework {
public:
    /// The running dessert game, which the step objects, the timer and the scoop reach.
    static inline PerRun<Ref<DessertGameFramework>> instance;

    Ref<SceneObject> dim;
    Ref<SceneObject> coreUICanvas;
    Ref<SoundData> common_soundData;
    Ref<LocSoundData> common_locSoundData;
    List<Ref<SceneObject>> common_effects;
    bool completedDeco = false; ///< The first shelf of the decoration step is done.
    bool IsTimeOver = false;
    CONTENT_FIELDS(DessertGameFramework)

    static constexpr std::array<const char*, 7> voice_list_topping = {
        "08.juice_awesome", "08.juice_crunchy",     "08.juice_fantastic", "08.juice_glittering",
        "08.juice_oh yes",  "08.juice_so colorful", "08.juice_so unique"};
    static constexpr std::array<const char*, 3> voice_list_ending = {
        "10.icecream_ready to be served", "10.icecream_sweet icecream", "10.icecream_yummy icecream"};

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void GetCoreUI();
    /// Called by the timer when the time is up.
    void TimeOver();
    /// Points of the dessert against the customer's order.
    int GetScore() const;

    Ref<SceneObject> GetEffectObj(const std::string& objName) const;
    Ref<SoundSource> PlayCommonAudio(const std::string& audioName, float volum) const;
    Ref<SoundSource> PlayCommonLocalAudio(const std::string& audioName) const;

    Ref<SoundClip> EffectClip(const std::string& name) const override;
    Ref<SoundClip> VoiceClip(const std::string& name) const override;
    Ref<SceneObject> EffectTemplate(const std::string& name) const override { return GetEffectObj(name); }
    DessertRecord& Record() const override { return Base_Dessert_iceCream::GameData::Data; }

protected:
    DessertGameFramework();
};

}
