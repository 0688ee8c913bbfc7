#pragma once

#include "framework/framework.h"

#include <span>

namespace Quorbel::Cooking {

class KitchenHint;

/// The step whose check button comes next.
enum class PastaStep { Resources, Mix, Slice, Source, Topping, Fry, Ending };
using StepPasta = PastaStep;
/// The flame's band: too weak, small, the good one, too strong.
enum class FireState { curious, small, medium, big };
using PastaFireState = FireState;
/// Which dish the kitchen makes: the first special ingredient is chocolate in a pizza and spinach in pasta.
enum class GameState { None, Pizza, Pasta };

/// Where the pizza's kitchen and the pasta's differ, as values.
struct KitchenRules {
    const char* commonPath;               ///< Beginning of the music's name and of the flame's voices.
    const char* managerName;              ///< For warnings.
    float smallFrom, mediumFrom, bigFrom; ///< The flame strengths at which the bands begin.
    float floor;                          ///< The decay's floor once the good band has been reached.
    Vec3 weakHint;                        ///< Where the hint taps when the flame is too weak: the flame button.
    Vec3 drawFrom, drawTo;                ///< The ingredient step's drag hint.
    Vec3 dishHint;                        ///< The sauce and topping steps' first tap hint.
    Vec3 chosenToppingHint;               ///< Where the idle hint points once a topping is chosen.
    Vec3 endingPlace;                     ///< The dish's place in the default ending.
    const char* popupTitle;               ///< The special-ingredient popup's localized title.
    bool throughOldSounds;   ///< Every sound through QBSoundManager, at its own volume, rather than SoundPlayer.
    bool wrapsAfterEnding;   ///< A press at the ending goes back to the ingredients rather than staying.
    bool showsSauceBackdrop; ///< The sauce page brings its own background.
    bool mixShowsLastPart;   ///< Mixing shows the last child of the ingredient page.
    bool endsByItself;       ///< The ending sequence shows the ending screen; else a countdown presses on.
    bool tintsJellybeans;    ///< Jellybean toppings take one of four colours.
    bool logsEndingDish;     ///< The default ending names its dish in the log, as an error.
    float cooling;           ///< How much the flame loses each second while the dish cooks.
    bool cookingWaitsAFrame; ///< The cooking's clock starts a frame after its first tick.
};

/// A topping of a dish's table: the word in its pictures' names, the word in its voice's name, and the sound of a
/// placement, empty for the one whose every placement plays a jellybean sound of its own.
struct ToppingKind {
    const char* sprite;
    const char* word;
    const char* effect;
};

/// The cooking flow that the pizza and the pasta share: a step counter behind the check button, the ingredients
/// dragged into a bowl, the special-ingredient popup, mixing, toppings placed with undo and redo, the flame of the
/// oven or pan, and a default ending. What a dish does differently lies in its rules and in the overridable steps.
///
/// The scene is a canvas: UI positions are its units, and the pictures that sort among sprites stand at a scale of
/// about 100 under it, so that one of their units is 100 of the canvas's.
class KitchenGameManager : public BaseGameFramework {
public:
    static constexpr float SLIDER_STEP = 0.1f;
    static constexpr int STIRS_A_BUBBLE = 5, BUBBLES = 10;
    static constexpr float MAX_FIRE = 12, FIRE_TAP = 2;
    static constexpr float LIFTED_DRAG_Y = 350; ///< Screen pixels, while the whisk shows.
    static constexpr float DISABLED_GREY = 176.0f / 255;

    bool isTestMode = false;
    GameState gameState = GameState::None;
    Ref<::Quorbel::LocSoundData> LocSoundData;
    Ref<SoundData> CommonSoundData;
    Ref<::Quorbel::LocSpriteData> LocSpriteData;
    PastaStep nowStep = PastaStep::Slice;
    FireState curFireSate = FireState::curious;
    Ref<SceneObject> CheckBtn;
    Ref<SceneObject> LoadingObj;
    Ref<SpriteRenderer> bgSprite;
    List<Ref<Sprite>> bgList;
    List<Ref<TouchReciever>> touchs;
    Ref<Slider> CommonSlider;
    Ref<SoundClip> CheckSound, SliderHunitSound;
    Ref<SceneObject> PanObj, ToppingObj;
    Ref<SoundSource> AudioController;
    Ref<Camera> cam;
    Ref<SceneObject> Steps;
    std::string m_commonPath;
    Ref<SceneObject> ResourcePopup;
    Vec3 objPosition;
    List<bool> bowlBools;
    Ref<SceneObject> toolObj;
    int nowIndex = -2;
    int resourcesCount = 0, MaxR_Count = 3;
    std::string MixState;
    bool Spinach = false, Candy = false, Strawberry = false;
    Ref<SoundClip> BubbleSound, FxStraw, FxCandy, FxSpinach;
    Ref<SoundClip> m_spinachSound, m_candySound, m_strawSound;
    Ref<SceneObject> slice_board;
    Ref<SceneObject> MixParticle, BubbleParent;
    int m_mixCount = 0, m_bubbleStep = 0;
    bool isFusili = false;
    int m_choiceSource = -1, m_choiceTopping = -1;
    std::string m_combineName;
    Ref<SoundClip> toppingSound;
    Ref<SceneObject> m_toppinGroup, m_undoGroup;
    bool jellySound = false;
    int beforeJelly = 0;
    Ref<Animator> GVTAnim, PanAnim, FireAnim;
    Ref<SceneObject> FryToppingParent;
    float FryTime = 10, TimeUp = 0.8f, ShakeFast = 4;
    float FirePower = 0, MimPower = 0;
    Ref<SceneObject> BigSmoke;
    Ref<Slider> m_timeSlider;
    Ref<SceneObject> m_clockNeedle;
    float m_clockRotation = 0;
    bool m_clockVectorDis = false;
    RoutineHandle m_fryCor;
    bool m_fireOn = false, m_fireDone = false;
    std::string m_stepName;
    bool protectTutoSound = false;
    List<Ref<SceneObject>> EndingEmoji;
    Ref<SceneObject> EndingEmojiObj, EndingParticle, BurnEndingParticle;
    RoutineHandle m_autoMoveCor;
    Ref<Text> m_countText;
    Ref<SoundSource> m_nowSpeech;
    Ref<Animator> m_emojiAnim;
    Ref<SoundClip> m_endingTouchSound;
    CONTENT_FIELDS(KitchenGameManager, isTestMode, gameState, nowStep, curFireSate, CheckBtn, LoadingObj, bgSprite,
                   bgList, CommonSlider, CheckSound, SliderHunitSound, PanObj, ToppingObj, AudioController,
                   ResourcePopup, toolObj, MaxR_Count, BubbleSound, FxStraw, FxCandy, FxSpinach, slice_board,
                   MixParticle, GVTAnim, PanAnim, FireAnim, FryToppingParent, FryTime, TimeUp, ShakeFast, FirePower,
                   MimPower, BigSmoke, EndingEmoji, EndingEmojiObj, EndingParticle, BurnEndingParticle, m_countText)
    CONTENT_METHODS(KitchenGameManager, OnCheckBtn, ResourcePopupBtn, UndoBtn, RedoBtn, OnFireBtn, OnTouchReactionBtn,
                    OnSourceSelectBtn, OnToppingSelectBtn)

    /// The kitchen of the scene, which its check button, ingredients and toppings answer to.
    static inline PerRun<Ref<KitchenGameManager>> Running;

    explicit KitchenGameManager(const KitchenRules& rules) : m_rules(&rules) {}
    const KitchenRules& Rules() const { return *m_rules; }

    void InitGame() override;
    Routine OnGameIntro() override { co_return; }
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override { co_return; }

    // The steps that a dish replaces.
    virtual void Step3Awake();
    virtual void SourceAwake();
    virtual void OnSourceSelectBtn(int index) {}
    virtual void ToppingAwake();
    virtual void OnToppingSelectBtn(int index);
    virtual void FryAwake() {}
    /// The cooking, which a dish supplies (most through `CookUntilDone`); this one only yields once and ends.
    virtual Routine FryUpdate();
    /// What the cooking moves in each of its frames, before the flame cools.
    virtual void CookingFrame() {}
    virtual bool Cooked() const { return true; }
    virtual void EndingAwake();
    virtual Routine EndingSequence();

    // Bound to the scene's buttons.
    void OnCheckBtn();
    /// 0, 1, 2 toggle a special ingredient, 3 confirms, 4 skips.
    void ResourcePopupBtn(int index);
    void UndoBtn();
    void RedoBtn();
    void OnFireBtn();
    void OnTouchReactionBtn();

    // Sounds and pictures, by name.
    Ref<SoundClip> GetSound(const std::string& key) const;
    Ref<SoundClip> GetBgm(const std::string& key) const;
    Ref<SoundClip> GetLocalSound(const std::string& key);
    Ref<SoundClip> GetSound(const std::string& name, bool loc) const;
    /// Every sound of the game, at the volume its dish plays sounds at.
    void PlaySound(const Ref<SoundClip>& clip, float volume) const;
    /// A step's prompt, on `AudioController`, cutting the one before.
    void PlayPrompt(const Ref<SoundClip>& clip) const;
    virtual Ref<Sprite> CommonSprite(const std::string& name) const = 0;
    virtual Ref<Sprite> ToppingSprite(const std::string& name) const { return CommonSprite(name); }
    virtual Ref<KitchenHint> Hint() const = 0;
    /// The default sauce step's noodles in the pan, and the default ending's cooked and burnt dish.
    virtual Ref<Sprite> PanNoodleSprite(const std::string& name) const = 0;
    virtual Ref<Sprite> EndingDishSprite(const std::string& name) const = 0;
    /// On a sprite renderer or else a UI image.
    static void SetPicture(const Ref<SceneObject>& target, const Ref<Sprite>& sprite);

    void BackgroundSpriteChange(int index);
    void ResourcesSpriteChange(bool wellDone);
    void TouchReset();
    void ResetAutoMove();
    void FireAnimControl();
    /// Shows child 0 of the pressed button under "Buttons" and hides the others'.
    void HighlightButton(int index) const;
    /// The topmost placed topping's sorting order; absent without toppings.
    std::optional<int> TopToppingOrder() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual Task<> LoadKitchenData() = 0;
    Task<> SetAddressableBundle() override { co_await LoadKitchenData(); }

    Routine CheckBtnCor();
    Routine ResouecesTutorialCor();
    Routine corAutoMove();
    void ResourceAwake();
    void MixStageAwake();
    void ResourceUpdate();
    void ResourceMix(Ref<Collider2D> collider);
    void ToppingInstantiate(Touch touch);
    void OnBeginDrag(Touch touch, int index);
    void OnDrag(Touch touch, int index);
    void OnEndDrag(Touch touch, int index);
    void OnBowlEnter(Ref<Collider2D> collider);
    void OnBowlExit(Ref<Collider2D> collider);
    /// The active receivers of the scene, in hierarchy order.
    static List<Ref<TouchReciever>> ActiveReceivers();
    void WireDrag(const Ref<TouchReciever>& receiver, int index);
    Vec3 TouchWorld(Vec2 screen) const;
    /// The reaction voice of a result and the sound a tap on the face plays, by the default table.
    void ReactTo(int result);
    /// While `popup` shows, the finger taps each of `taps` in turn, staying that many `seconds` at each.
    Routine PopupHints(Ref<SceneObject> popup, List<Vec3> taps, List<float> seconds);
    /// The cooking of the pizza and the pasta: the clock ticks each time its sound ends and the flame cools each
    /// second, down to its floor, until the dish is `Cooked()`; then a bell, the step's own sound stops and the check
    /// button comes.
    Routine CookUntilDone();
    /// The finger stops, if there is one.
    void StopHint(bool isCheck = false) const;
    /// A topping's button as the pizza and the pasta answer it: the button lit, the finger paused and pointing at
    /// `hint` when it comes back, and the topping's sound, voice and pictures taken from `kinds`, of which an index
    /// past the end has none.
    void ChooseTopping(int index, std::span<const ToppingKind> kinds, Vec3 hint);
    /// The ending's sound and particles by the flame's band: smoke and a sad sound when burnt, confetti and a fanfare
    /// when cooked well, a sad sound when raw.
    void CheerTheEnding();
    /// A copy of the result's face shown over the canvas of the check button, `above` the rest in its sorting, whose
    /// animator plays at a tap.
    Ref<SceneObject> ShowEndingFace(const Ref<SceneObject>& face, int above);
    /// From now on a tap on the shown face plays its sound.
    void ListenToFace(const Ref<SceneObject>& shown);

    Ref<SoundClip> m_reactionVoice;

private:
    void OpenResourcePopup();
    void UpdateConfirmButton();

    const KitchenRules* m_rules;
};

}
