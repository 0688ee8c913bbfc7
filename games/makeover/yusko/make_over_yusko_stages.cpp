/*
 * Carries the touch tools and the stages from bath to ending. Dragging moves a tool and starts its
 * sound, while Wash fills one bar in two halves, first with tool 0 and then with tool 1. m_step
 * marks the second half, m_nowWash an ongoing wash and m_nowMotion a motion that keeps idle
 * prompts from starting. The later stages mainly number their buttons and connect them to the
 * handlers that save or show a choice.
 */
#include "games/makeover/yusko/make_over_yusko_framework.h"

namespace Quorbel::Dev_makeoverYusko {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

// Tools.

void MakeOverYuskoFramework::OnBeginDrag(Touch, int index, int price) {
    TutorialSkip();
    const Ref<TouchReciever> receiver = Tool(index);
    if (!receiver)
        return;
    if (const auto tool = receiver->Get<ToolObject>()) {
        tool->OnDragImage();
        tool->PurchaseEvent();
    }
    if (m_currentMakeoverStage == MakeoverStage::Stage01)
        m_step ? LoopSoundDetect("Shower", 0) : LoopSoundDetect("BubbleStart", 0.15f);
    else if (m_currentMakeoverStage == MakeoverStage::Stage02 && price > 0)
        LoopSoundDetect("PurchaseTool", 0);
}

void MakeOverYuskoFramework::OnDrag(Touch touch, int index) {
    const Ref<TouchReciever> receiver = Tool(index);
    if (!receiver)
        return;
    if (const auto shampoo = receiver->Get<Shampoo>())
        shampoo->BubblesSpwan();
    Vec2 screen = touch.position;
    // A finger below this height still holds the tool at it, so the tool cannot be dragged further
    // down.
    if (screen.y < LIFTED_DRAG_Y)
        screen.y = LIFTED_DRAG_Y;
    const Ref<Camera> camera = cam ? cam : Camera::Main();
    const Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
    const Ref<SceneObject> dragged = receiver->Owner();
    // Keeps the tool's own depth; the converted point supplies just x and y.
    dragged->SetPosition({world.x, world.y, dragged->Position().z});
}

void MakeOverYuskoFramework::OnEndDrag(Touch, int index) {
    // Comes before the lookup, so the loop ends even if the tool is no longer there.
    StopLoopSound();
    const Ref<TouchReciever> receiver = Tool(index);
    if (!receiver)
        return;
    if (const auto tool = receiver->Get<ToolObject>())
        tool->OnEndDrag();
}

// The bath.

void MakeOverYuskoFramework::AwakeStage01() {
    if (m_bg && !m_bgSprites.Empty())
        m_bg->sprite = m_bgSprites[0];
    m_bar = FindOnStage("Slider")->Get<Slider>();
    m_step = EnoughBubble = m_nowWash = false;
    // Holds back UpdateStage01 until StartMotion has shown the stage and lowers the flag.
    m_nowMotion = true;
    m_bubbleGroup = Scenes::FindComponents<WashTrigger>();
    SetShown(Tool(0)->Owner(), true);
    SetShown(Tool(1)->Owner()->Parent(), false);
    m_currentStage->SetActive(false);
    StartRoutine(StartMotion({}));
}

Routine MakeOverYuskoFramework::StartMotion(Vec3 pos) {
    PlaySpeechOrder("Stage01Tutorial0", 1, 1);
    m_currentStage->SetActive(true);
    if (m_TTouch)
        m_tutorialCor = m_TTouch->StartRoutine(m_TTouch->DragTutorial(Tool(0)->LocalPosition(), pos, 1, 3));
    PlayState(m_idle);
    isGameStart = true;
    m_nowMotion = false;
    StartRoutine(StallWatch());
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

// Looks once a second whether the bar has moved. If not, it lowers m_nowWash, which lets
// WashVoices run out and WashMotionStart begin afresh. It ends with the first half or when the
// stage changes.
Routine MakeOverYuskoFramework::StallWatch() {
    float before = 0;
    while (m_bar && m_bar->Value() < 1) {
        co_await Seconds(1);
        if (m_currentMakeoverStage != MakeoverStage::Stage01 || !m_bar || m_bar->Value() >= 0.5f)
            co_return;
        if (m_bar->Value() == before)
            m_nowWash = false;
        before = m_bar->Value();
    }
}

void MakeOverYuskoFramework::WashMotionStart() {
    if (!(Held(1) || Held(0)) || m_nowWash)
        return;
    m_nowWash = true;
    // The handle keeps a second set of voices from starting while the first is still in its pause.
    if (m_bar && m_bar->Value() < 0.5f && !m_dryCoroutine)
        m_dryCoroutine = StartRoutine(WashVoices());
}

Routine MakeOverYuskoFramework::WashVoices() {
    // The conditions are checked once per round, so the routine may outlast the wash by one voice
    // line and three seconds. Clearing the handle at the end allows a new start.
    while (m_nowWash && m_bar && m_bar->Value() < 0.5f) {
        co_await Seconds(PlaySpeechRamdon("Stage01StepOneVoice0", 3));
        PlayState(m_idle);
        co_await Seconds(3);
    }
    m_dryCoroutine = nullptr;
}

// Each call adds one step. Once the bar is above 0.4, EnoughBubble stays set and the step changes
// from 1 / m_washValue to WASH_STEP.
void MakeOverYuskoFramework::Wash() {
    if (!m_bar)
        return;
    if (m_bar->Value() > 0.4f)
        EnoughBubble = true;
    m_bar->SetValue(m_bar->Value() + (EnoughBubble ? WASH_STEP : 1 / m_washValue));
    // m_step makes the change of tools happen once, although the bar stays above half from then
    // on.
    if (m_bar->Value() >= 0.5f && !m_step) {
        m_step = true;
        StopLoopSound();
        SetShown(Tool(1)->Owner()->Parent(), true);
        SetShown(Tool(0)->Owner(), false);
        PlaySpeechOrder("Stage01Tutorial0", 2, 1);
        PlayEffect("Bar", 1);
        const Ref<SceneObject> bar = m_bar->Owner();
        // The bar's children are addressed by position, so their order in the scene matters. Child
        // 5 is hidden again by Stage01_Check after 1.5 seconds.
        bar->Child(2)->SetActive(false);
        bar->Child(5)->SetActive(true);
        bar->Child(3)->SetActive(true);
        CallAfter(1.5f, [this] { Stage01_Check(); }, "Stage01_Check");
        WashStep01Exception();
        PlayState(m_idle);
        m_nowWash = false;
        // Removes any overshoot: a step that lands on 0.52 still starts the second half at exactly
        // 0.5.
        m_bar->SetValue(0.5f);
    }
    // Tool 1 is switched off at once inside, so further calls with a full bar do not clear the
    // stage again.
    if (m_bar->Value() >= 1 && Tool(1) && Tool(1)->IsActive()) {
        Tool(1)->SetActive(false);
        StageClear();
        StopLoopSound();
        WashStep02Exception();
        m_bar->SetActive(false);
        for (const Ref<WashTrigger>& group : m_bubbleGroup)
            if (group && group->Anim && group->Anim->IsEnabled())
                StartRoutine(group->BubblePop());
        m_nowWash = false;
        m_dryCoroutine = nullptr;
    }
}

void MakeOverYuskoFramework::Stage01_Check() {
    // Runs on a delay, so the bar is tested again.
    if (m_bar)
        m_bar->Owner()->Child(5)->SetActive(false);
}

void MakeOverYuskoFramework::UpdateStage01() {
    if (m_touchRecievers.Count() < 2 || !isGameStart || Held(0) || Held(1) || m_nowMotion)
        return;
    // Raised before the routine starts; while it is up, the following frames start no second
    // prompt.
    m_nowMotion = true;
    StartRoutine(BehaviorInduce());
}

// The brushing.

void MakeOverYuskoFramework::AwakeStage02() {
    // The bubble groups were collected in the first stage, and entries may be empty by now.
    for (const Ref<WashTrigger>& group : m_bubbleGroup)
        if (group)
            group->SetActive(false);
    PlaySpeechOrder("Stage02Tutorial0", 1, 1);
    if (const Ref<SceneObject> up = FindOnStage("ImageUp"))
        SetCanvasLayer(up, "UI");
    m_bar = FindOnStage("Slider")->Get<Slider>();
}

void MakeOverYuskoFramework::UpdateStage02() {
    if (!m_touchRecievers.Empty() && isGameStart && !Held(0) && !m_nowMotion) {
        m_nowMotion = true;
        StartRoutine(BehaviorInduce());
    }
    // Runs every frame, whether or not a prompt was started.
    Update02Exception();
}

// The bath bombs, the face painting and the ending.

void MakeOverYuskoFramework::AwakeStage03() {
    if (m_bg && m_bgSprites.Count() > 1)
        m_bg->sprite = m_bgSprites[1];
    m_nowMotion = true;
    HookLists();
    const Ref<SceneObject> buttons = FindOnStage("HairContent");
    for (int index = 0; index < buttons->ChildCount(); ++index) {
        const Ref<ButtonInfo> info = buttons->Child(index)->Get<ButtonInfo>();
        info->index = index;
        // Each handler captures its own info by value, so a button reports its own index and not
        // the last one of the loop.
        buttons->Child(index)->Get<Button>()->onClick.Add(this, [this, info] { OnColorButton(info); });
    }
    m_anim_1 = m_mainCharater->Get<Animator>();
}

void MakeOverYuskoFramework::AwakeStage04() {
    if (m_bg && m_bgSprites.Count() > 2)
        m_bg->sprite = m_bgSprites[2];
    m_nowMotion = false;
    itemPageDis = false;
    m_pageOneButtonImage = FindOnStage("Page1Image")->Get<Image>();
    m_pageTwoButtonImage = FindOnStage("Page2Image")->Get<Image>();
    FindOnStage("Page1Btn")->Get<Button>()->onClick.Add(this, [this] { OnPageButton(0); });
    FindOnStage("Page2Btn")->Get<Button>()->onClick.Add(this, [this] { OnPageButton(1); });
    m_itemPanel = FindOnStage("ItemPanel");
    m_acsrBntParents = FindOnStage("AcsrContent");
    m_clothesPanel = FindOnStage("ClothesPanel");
    m_clothesBntParents = FindOnStage("ClothesContent");
    HookLists();
    // Index is the button's place in its list and page is the slot of the saved data it writes to.
    // With five slots, accessories use 4 and clothes 3.
    const auto wire = [this](const Ref<SceneObject>& parent, int page) {
        for (int index = 0; index < parent->ChildCount(); ++index) {
            const Ref<ButtonInfo> info = parent->Child(index)->Get<ButtonInfo>();
            info->index = index;
            info->page = page;
            parent->Child(index)->Get<Button>()->onClick.Add(this, [this, info] { OnItemBtn(info); });
        }
    };
    const int slots = DataManager::NowData->DataArr.Count();
    wire(m_acsrBntParents, slots - 1);
    wire(m_clothesBntParents, slots - 2);
}

void MakeOverYuskoFramework::Ending() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip("EndingBGM"), 0.2f);
    speechLength = PlaySpeechRamdon("Ending0", 3);
    // A background is changed when the list reaches that far; with three sprites or fewer the
    // previous one stays.
    if (m_bg && m_bgSprites.Count() > 3)
        m_bg->sprite = m_bgSprites[3];
}

}
