#pragma once

#include "games/makeover/yusko/yusko_parts.h"

namespace Quorbel::Dev_makeoverYusko {

/// The stage engine of the Yusko makeover. Each stage is a copy of the data asset's stage of that number, and a
/// character of the same number comes whenever none is on stage. It owns the check button that moves the child on,
/// the prompts, the looping tool sounds and the tutorial finger; the game fills in what each stage does.
class MakeOverYuskoFramework : public BaseGameFramework {
public:
    static constexpr float WASH_STEP = 0.0033f;
    static constexpr float LIFTED_DRAG_Y = 350; ///< Screen pixels: a dragged tool stays above this line.
    static constexpr float IDLE_PROMPT = 5;

    // Set by the recipe.
    Ref<SceneObject> m_gvt, img_table;
    Ref<TutorialTouch> m_TTouch;
    Ref<Image> m_bg;
    List<Ref<Sprite>> m_bgSprites;
    List<Ref<Sprite>> Sprite_Set_1;
    List<Ref<Sprite>> m_pageSprite;
    CONTENT_FIELDS(MakeOverYuskoFramework, m_gvt, img_table, m_TTouch, m_bg, m_bgSprites, Sprite_Set_1, m_pageSprite)
    CONTENT_METHODS(MakeOverYuskoFramework, OnPageButton)

    MakeOverYuskoFramework();

    MakeoverStage CurrentMakeoverStage() const { return m_currentMakeoverStage; }
    /// Completes the change of stage before it returns.
    void CurrentMakeoverStage(MakeoverStage stage);
    Ref<SoundData> soundData() const { return m_soundData; }

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override { co_return; }

    // What each stage does; the game extends or replaces them.
    virtual void AwakeStage01();
    virtual Routine StartMotion(Vec3 pos);
    virtual void AwakeStage02();
    virtual void AwakeStage03();
    virtual void AwakeStage04();
    virtual void Ending();
    virtual void UpdateStage01();
    virtual void UpdateStage02();
    virtual void Update02Exception() {}
    virtual void UpdateStage03() {}
    virtual void UpdateStage04() {}
    virtual void OnChangeMode(MakeoverStage state);
    virtual void CharacterSpwanEvent() {}
    virtual void NextMotion();
    virtual void NextProcess();
    virtual void Wash();
    virtual void WashStep01Exception() {}
    virtual void WashStep02Exception() {}
    virtual void Dry(const std::string& name) {}
    virtual void DryAnimationStart() {}
    virtual void DryAnimationEnd() {}
    virtual Routine BehaviorInduce() { co_return; }
    virtual void OnColorButton(Ref<ButtonInfo> btn) {}
    virtual void ColorPolish(Ref<ButtonInfo> btn) {}
    virtual void OnItemBtn(Ref<ButtonInfo> btn);
    virtual void ItemBtnAction(Ref<ButtonInfo> btn) {}

    void StageClear();
    float PlaySpeechOrder(const std::string& clip, int order, float vol);
    float PlaySpeechRamdon(const std::string& clip, int Range);
    void LoopSoundDetect(const std::string& ClipName, float loopDelay);
    void StopLoopSound();
    void TutorialSkip();
    void WashMotionStart();
    void Stage01_Check();
    void OnPageButton(int page);
    void UpdatePage();

    // Tool handling of the bath and the brushing.
    void OnBeginDrag(Touch touch, int index, int price);
    void OnDrag(Touch touch, int index);
    void OnEndDrag(Touch touch, int index);

    MakeoverStage m_currentMakeoverStage = MakeoverStage::None;
    MakeoverCharacterType m_makeoverCharacterType = MakeoverCharacterType::Empty;
    Ref<MakeOverYuskoData> m_makeOverYuskoData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_speechData;
    Ref<SoundSource> m_nowSound, m_nowSpeech;
    Ref<SceneObject> m_mainCharater, m_currentStage, m_preLoadNextStage;
    std::string m_baseAddresskey, m_characterAddresskey;
    std::string m_idle, m_curious, m_react;
    float m_washValue = 55;
    float speechLength = 0;
    Ref<TouchReciever> NextButton;
    List<Ref<TouchReciever>> m_touchRecievers;
    Ref<Camera> cam;
    Ref<Slider> m_bar;
    List<Ref<WashTrigger>> m_bubbleGroup;
    Ref<Animator> m_anim_1;
    bool m_nowWash = false, m_nowMotion = false, m_step = false, itemPageDis = false, isGameStart = false,
         m_stageSpawned = false, EnoughBubble = false;
    Ref<SceneObject> m_objectPrt, m_itemPanel, m_clothesPanel, m_acsrBntParents, m_clothesBntParents;
    Ref<Image> m_pageOneButtonImage, m_pageTwoButtonImage;
    /// The outline of each colour page; the scenes of this game bring none.
    List<Ref<SceneObject>> m_lines;
    RoutineHandle m_dryCoroutine, m_tutorialCor_2, m_speechCor, m_soundCoroutine, m_corShowAds;

protected:
    void OnDestroy() override;

    /// Moves to the next stage: at once, or after the ending when `ending` is set.
    Routine CorShowAds(bool ending);
    /// Stops the voice that is speaking, and the routine that spoke it.
    void StopSpeech();
    /// The tool of the current stage with that index, absent when there is none.
    Ref<TouchReciever> Tool(int index) const;
    bool Held(int index) const;
    /// Calls TutorialSkip whenever a list of the stage scrolls while a tutorial runs.
    void HookLists();
    Ref<SceneObject> FindOnStage(const std::string& name) const;
    void SetCanvasLayer(const Ref<SceneObject>& holder, const std::string& layer) const;
    void PlayState(const std::string& state) const;
    Ref<SoundSource> PlayEffect(const std::string& name, float volume) const;

private:
    void SpawnSetUp();
    void WireTools(bool priced);
    void PaintLocation(int receiver);
    Routine CheckButtonTap();
    Routine GreetingRoutine();
    Routine SoundLoop(std::string clip, float loopDelay);
    Routine WashVoices();
    Routine StallWatch();

    /// True from a press of the check button until the next stage has come.
    bool m_checkPending = false;
};

}
