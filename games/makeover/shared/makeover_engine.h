#pragma once

#include "games/makeover/shared/makeover_store.h"
#include "games/makeover/shared/makeover_tools.h"

namespace Quorbel::Dev {

/// The active object of that name; throws when the scene has none.
Ref<SceneObject> Required(std::string_view name);

/// What a play stage does: which tools it wires, which set-up it runs and which update the loop calls.
enum class StageWork { None, Wash, Care, Colour, Items };

/// Where the makeovers differ. Each engine fills one in its constructor; the rules themselves are written once.
struct MakeoverPolicy {
    enum class Pause { Second, Frame, AtOnce };
    enum class EndingWait { CallsEnding, Forgets, ThenSequence };
    enum class Characters { Scene, ByKey, Nail };
    enum class EndingButton { Aside, Hidden, Untouched };

    /// The work of stages 0 to 4; the loop runs while the stage's work is not `None`.
    StageWork work[5] = {StageWork::None, StageWork::Wash, StageWork::Care, StageWork::None, StageWork::None};
    /// The highest stage that shows a stage object.
    int lastShownStage = 4;
    /// The highest stage after which the next stage's object is prepared and the stage counts as up.
    int lastPreparedStage = 3;
    /// True where a key without an object leaves the prepared object as it was (so later stages show it again).
    bool keepPreparedOnMiss = true;
    /// Stages whose object is raised by 100 units.
    bool raised[5] = {false, false, false, true, true};
    /// Whether the object of the stage before is destroyed rather than hidden.
    bool destroysStage = false;
    /// Whether the stage key is the prefix and the number, or the number alone.
    bool prefixedKeys = true;
    Characters characters = Characters::Scene;
    /// Whether each stage and character is a fresh copy of the template of its key, made under the engine's object
    /// (a character whenever none is on stage): the stage object then goes when its stage ends, whatever
    /// `destroysStage` says, and a key without a template fails the stage change.
    bool copiesTemplates = false;
    /// The stage at which the ending wait starts (none at `None`), and what it does.
    MakeoverStage endingWaitStage = MakeoverStage::Stage03;
    EndingWait endingWait = EndingWait::CallsEnding;
    Pause stagePause = Pause::Second;
    /// Stages at which the check button hides the stage object before its wait.
    bool hidesOnCheck[5] = {false, false, true, false, false};
    /// The stage at which the check button comes up without its sound.
    MakeoverStage quietClearStage = MakeoverStage::Stage04;
    /// What the ending does with the check button: moves it aside and clears the stage, hides it and clears the
    /// stage, or leaves it be.
    EndingButton endingButton = EndingButton::Aside;
    bool hidesButtonAtStart = false;
    /// The greeting: whether it shows and then destroys the guide, and the voice that follows the first.
    bool greetingGuide = true;
    std::string greetingTutorialVoice;
    /// Seconds from the end of the loop to the ending screen, and whether the ending voice's length is added.
    float endingSeconds = 1;
    bool endingAddsSpeech = false;
    /// Whether the engine shows the ending screen itself.
    bool showsEndingScreen = true;
    /// In the care stage, the tool whose holding starts the drying prompt; the curious prompt also watches the other.
    int careTool = 1;
    /// Whether the care tool's value is its `price` rather than its `speedGrade`, and the loop that a value above 0
    /// plays while the tool is held.
    bool pricedTools = false;
    std::string fastToolSound = "FastTool";
    bool careVoice = true;
    /// Whether holding the care tool long brings its own prompt, and whether that prompt speaks.
    bool dryPrompt = true;
    bool dryPromptSpeaks = true;
    /// Where the finger taps to show the item pages.
    Vec3 itemTutorialAt{400, 480, 0};
    /// The stage objects and the characters that the keys "0", "1" ... name, by their number: with {0, 3, 4}, key
    /// "1" names `stage3`. A key past the list names none.
    std::vector<int> stageSlots = {0, 1, 2, 3, 4}, characterSlots = {0, 1, 2, 3, 4};
};

/// The stage engine of the makeovers: it walks one character through greeting, wash, a care step, colours, items and
/// ending behind a check button, with spoken prompts, looping tool sounds, a tutorial finger and idle prompts. It draws
/// nothing: stages, character, tools, bar and buttons are objects of the scene. Each makeover is an engine with its
/// own `MakeoverPolicy`, and each game overrides the stage hooks it needs.
///
/// Stage objects, characters and touch targets are found when a stage starts: every active `TouchReciever` of the
/// scene, in hierarchy order, so that target 0 is the shampoo and target 1 the shower (at the care stage the two
/// tools), and the check button must be hidden then.
class MakeoverStageEngine : public BaseGameFramework {
public:
    MakeoverStage m_currentMakeoverStage = MakeoverStage::None;
    MakeoverCharacterType m_makeoverCharacterType = MakeoverCharacterType::Empty;
    Ref<SceneObject> m_gvt;     ///< The guide of the greeting, destroyed after it.
    Ref<SceneObject> img_table; ///< Destroyed after the greeting, where a makeover has one.
    Ref<TutorialTouch> m_TTouch;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_speechData;
    Ref<SoundSource> m_nowSound, m_nowSpeech;
    Ref<SceneObject> m_mainCharater, m_preLoadNextCharater;
    Ref<SceneObject> m_mainCharater0, m_mainCharater1, m_mainCharater2, m_mainCharater3, m_mainCharater4;
    Ref<SceneObject> m_mainCharater_ending;
    Ref<SceneObject> m_currentStage, m_preLoadNextStage;
    List<Ref<SceneObject>> m_lines; ///< One outline a colour part.
    Ref<SceneObject> m_objectPrt;   ///< The parent of the colour buttons.
    List<std::string> colorhex;     ///< "#RRGGBB" by button index.
    std::string m_baseAddresskey, m_characterAddresskey;
    std::string m_idle, m_curious, m_step02Induce, m_react;
    float m_washValue = 55; ///< The first 0.4 of the wash bar takes 0.4 times this many filled bubble spots.
    float speechLength = 0;
    float delay = 0;
    Ref<TouchReciever> NextButton;
    List<Ref<TouchReciever>> m_touchRecievers;
    Ref<Camera> cam;
    Ref<Slider> m_bar;
    List<Ref<WashTrigger>> m_bubbleGroup;
    Ref<Animator> m_anim_1;
    bool m_nowWash = false, m_nowMotion = false, m_lineState = false, InduceMotion = false, m_step = false;
    bool itemPageDis = false;
    List<bool> m_isChanged;
    bool isGameStart = false, m_stageSpawned = false, EnoughBubble = false, NowFast = false;
    Ref<Image> m_bg;
    List<Ref<SpriteRenderer>> m_sprites;
    List<Ref<Sprite>> m_bgSprites; ///< [0] wash, [1] colours, [2] items, [3] ending.
    List<Ref<Sprite>> Sprite_Set_1, Sprite_Set_2, Sprite_Set_3, Sprite_Set_4, Sprite_Set_5, Sprite_Set_6;
    RoutineHandle m_dryCoroutine, m_tutorialCor_2, m_speechCor, m_soundCoroutine, m_corShowAds, m_corEndingWait;
    Ref<SceneObject> stage0, stage1, stage2, stage3, stage4;
    Ref<SceneObject> m_itemPanel, m_clothesPanel, m_acsrBntParents, m_clothesBntParents;
    std::string listName_01, listName_02;
    Ref<Image> m_pageOneButtonImage, m_pageTwoButtonImage;
    List<Ref<Sprite>> m_pageSprite;
    CONTENT_FIELDS(MakeoverStageEngine, m_gvt, img_table, m_TTouch, m_mainCharater, m_preLoadNextCharater,
                   m_mainCharater0, m_mainCharater1, m_mainCharater2, m_mainCharater3, m_mainCharater4,
                   m_mainCharater_ending, m_lines, m_objectPrt, colorhex, m_baseAddresskey, m_characterAddresskey,
                   m_washValue, NextButton, m_isChanged, m_bg, m_sprites, m_bgSprites, Sprite_Set_1, Sprite_Set_2,
                   Sprite_Set_3, Sprite_Set_4, Sprite_Set_5, Sprite_Set_6, stage0, stage1, stage2, stage3, stage4,
                   m_pageSprite)

    MakeoverStage CurrentMakeoverStage() const { return m_currentMakeoverStage; }
    /// A stage change, done whole when this returns.
    void SetCurrentMakeoverStage(MakeoverStage stage);
    /// The change to the stage after the current one.
    void NextMakeoverStage();
    const Ref<SoundData>& soundData() const { return m_soundData; }
    const MakeoverPolicy& Policy() const { return m_policy; }

    // The life of a game.
    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override;

    // The stage hooks, in the order the makeovers override them.
    virtual void AwakeStage01();
    virtual Routine StartMotion(Vec3 pos);
    virtual void AwakeStage02();
    virtual void AwakeStage03();
    virtual void AwakeStage04();
    virtual void Ending();
    virtual void UpdateStage01();
    virtual void UpdateStage02();
    virtual void Update02Exception() {}
    virtual void UpdateStage03();
    virtual void UpdateStage04() {}
    virtual void OnChangeMode(MakeoverStage state);
    virtual void CharacterSpwanEvent() {}
    virtual void NextMotion();
    virtual void NextProcess();
    virtual void Wash();
    virtual void WashStep01Exception() {}
    virtual void WashStep02Exception() {}
    virtual void Dry(std::string name) {}
    virtual void DryAnimationStart() {}
    virtual void DryAnimationEnd() {}
    virtual Routine BehaviorInduce();
    virtual void OnColorButton(Ref<ButtonInfo> btn);
    virtual void ColorPolish(Ref<ButtonInfo> btn) {}
    virtual void OnItemBtn(Ref<ButtonInfo> btn);
    virtual void ItemBtnAction(Ref<ButtonInfo> btn) {}
    /// A nail has lost a row to that drill. Only the dinosaur's makeover listens.
    virtual void Dril(std::string toolName) {}

    // Where the copies keep their stage objects, characters and choices.
    virtual Ref<SceneObject> GetStageByKey(const std::string& key) const;
    virtual Ref<SceneObject> GetCharacterByKey(const std::string& key) const;
    /// The slots of the play's choice store.
    virtual List<int>& Choices() const;
    virtual void DataUpdate(int index, int page) const;

    bool UpdateGameLogic();
    void StepSpwanEvent();
    Routine OnNextButton(Touch touch);
    void StageClear();
    void OnBeginDrag(Touch touch, int index, int speedGrade);
    void OnDrag(Touch touch, int index);
    void OnEndDrag(Touch touch, int index);
    void TouchReset();
    void Stage01_Check();
    void WashMotionStart();
    Routine NowWash();
    Routine IdleCatch();
    Routine DryInduce();
    Routine BlinkMotion();
    void TutorialSkip();
    void LoopSoundDetect(std::string clipName, float loopDelay);
    Routine PlaySoundloop(Ref<SoundClip> clip, float loopDelay);
    void StopLoopSound();
    float PlaySpeechOrder(const std::string& clip, int order, float vol = 1);
    float PlaySpeechRamdon(const std::string& clip, int range);
    Routine SpeechOrderCor(std::string clip, int order);
    /// The pause between stages; `index` 1 runs the ending first. The other three are taken and ignored.
    Routine CorStagePause(int index, int unused1 = 0, int unused2 = 0, int unused3 = 0);
    Routine CorShowAds(int index) { return CorStagePause(index); }
    Routine CorWaitEnding();
    Routine CorPlayEndingSequence();
    /// Stops the voice routine and the voice, and forgets both.
    void StopSpeech();
    /// Whether the check button has been pressed and its stage has not yet moved on.
    bool CheckPending() const { return m_checkPending; }

    // The colour and item stages.
    /// A part of the character touched at the colour stage.
    virtual void ChoicePaintLocation(int num);
    Routine ChoiceEffect(int num);
    Routine Step03Tutorial(int btnCount, int blinkCount);
    Routine BlinkTutorial(int btnCount, int blinkCount);
    Routine Stage04Tutorial();
    void OnPageButton(int page);
    void UpdatePage();
    void ScrollBarEvent();

    /// The tools of the stage: target i's `ToolObject`, absent where it has none.
    Ref<ToolObject> ToolAt(int index) const;
    bool IsHeld(int index) const;
    /// The colour sprites of part `page`.
    const List<Ref<Sprite>>& SpriteSet(int page) const;

protected:
    void OnDestroy() override;
    MakeoverPolicy m_policy;

    /// The stage's voices come up at these points; a copy that speaks elsewhere leaves them out.
    virtual Routine Intro();
    /// The data asset's two lists.
    virtual Task<> LoadMakeoverData();
    /// Takes the sounds and the voices of a data asset just loaded, and gives the asset back.
    template <class Data>
    const Ref<Data>& TakeSounds(const Ref<Data>& data) {
        m_soundData = data->GetSoundData();
        m_speechData = data->GetLocSoundData();
        return data;
    }
    std::string StageKey(int stage) const;
    StageWork WorkOf(MakeoverStage stage) const;
    void ShowStage(MakeoverStage state);
    void WireTools(bool withSpeed);
    /// The engine's own colour and item set-ups, shared by the copies that have those stages.
    void SetUpColours(const std::string& listName, int parts);
    void SetUpItems(const std::string& accessories, const std::string& others);
    void ShowOutlines(int num);
    int SelectedPart() const;

    bool m_checkPending = false;
    float m_lastBar = 0;
};

/// The engine of the dinosaur's makeover: greeting, wash and care, and an ending once a game moves past them.
class MakeoverFramework : public MakeoverStageEngine {
public:
    Ref<MakeoverGameData> m_makeoverGameData;
    CONTENT_FIELDS(MakeoverFramework)

    MakeoverFramework();

protected:
    Task<> LoadMakeoverData() override;
};

}
