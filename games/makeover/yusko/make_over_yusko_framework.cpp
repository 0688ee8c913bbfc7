#include "games/makeover/yusko/make_over_yusko_framework.h"

namespace Quorbel::Dev_makeoverYusko {

MakeOverYuskoFramework::MakeOverYuskoFramework() {
    m_currentMakeoverStage = MakeoverStage::None;
    m_washValue = 55;
}

void MakeOverYuskoFramework::OnDestroy() {
    // Closing the library takes the sound service with it.
    if (!Scenes::IsClosing())
        SoundPlayer::Instance()->StopAll();
    BaseGameFramework::OnDestroy();
}

// Loading and the life of the game.

Task<> MakeOverYuskoFramework::SetAddressableBundle() {
    m_makeOverYuskoData = co_await LoadGameData<MakeOverYuskoData>(DataKey::ByTopic().Released());
    m_soundData = m_makeOverYuskoData->GetSoundData();
    m_speechData = m_makeOverYuskoData->GetLocSoundData();
}

void MakeOverYuskoFramework::InitGame() {
    isGameStart = false;
    m_stageSpawned = false;
    const Ref<SceneObject> button = Scenes::Find("btn_check");
    if (!button)
        throw Error("the makeover has no \"btn_check\"");
    NextButton = button->Get<TouchReciever>();
    NextButton->SetOnTouchBegin([this](Touch) {
        // A choice made while a press waits turns the button's collider on again; a second press must not count.
        if (m_checkPending)
            return;
        m_checkPending = true;
        StartRoutine(CheckButtonTap());
    });
    button->SetActive(false);
    button->SetLocalScale({100, 100, 1});
    cam = Camera::Main();
    m_baseAddresskey = "yusko_stage_";
    m_characterAddresskey = "yusko_character_";
    CurrentMakeoverStage(MakeoverStage::Intro);
}

void MakeOverYuskoFramework::CurrentMakeoverStage(MakeoverStage stage) {
    m_currentMakeoverStage = stage;
    Log::Info("[Makeover]change stage : {}", StageName(stage));
    OnChangeMode(stage);
    m_checkPending = false;
}

void MakeOverYuskoFramework::OnChangeMode(MakeoverStage state) {
    m_stageSpawned = false;
    if (m_currentStage) {
        m_currentStage->Destroy();
        m_currentStage = nullptr;
    }
    if (state == MakeoverStage::Ending || state == MakeoverStage::None)
        return;
    Log::Info("[Debug] on change mode");
    const int number = int(state);
    Ref<SceneObject> stageTemplate = m_preLoadNextStage;
    if (!stageTemplate)
        stageTemplate = m_makeOverYuskoData->GetStage(m_baseAddresskey + std::to_string(number));
    if (!m_mainCharater) {
        const std::string key = m_characterAddresskey + std::to_string(number);
        const Ref<SceneObject> character = m_makeOverYuskoData->GetCharacter(key);
        if (!character)
            throw Error(Format("the makeover has no character \"{}\"", key));
        m_mainCharater = character->Copy(Owner());
    }
    if (!stageTemplate)
        throw Error(Format("the makeover has no stage \"{}{}\"", m_baseAddresskey, number));
    m_currentStage = stageTemplate->Copy(Owner());
    if (state == MakeoverStage::Stage03)
        m_currentStage->SetLocalPosition({0, 100, 0});
    SpawnSetUp();
    if (state != MakeoverStage::Stage04) {
        m_preLoadNextStage = m_makeOverYuskoData->GetStage(m_baseAddresskey + std::to_string(number + 1));
        m_stageSpawned = true;
    }
}

void MakeOverYuskoFramework::SpawnSetUp() {
    CharacterSpwanEvent();
    m_touchRecievers = Scenes::FindComponents<TouchReciever>();
    switch (m_currentMakeoverStage) {
    case MakeoverStage::Intro:
        SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip("BaseBGM"), 0.2f);
        break;
    case MakeoverStage::Stage01:
        WireTools(false);
        AwakeStage01();
        break;
    case MakeoverStage::Stage02:
        WireTools(true);
        AwakeStage02();
        break;
    case MakeoverStage::Stage03:
        AwakeStage03();
        for (int index = 0; index < m_touchRecievers.Count(); ++index)
            m_touchRecievers[index]->SetOnTouchBegin([this, index](Touch) { PaintLocation(index); });
        break;
    case MakeoverStage::Stage04:
        AwakeStage04();
        StageClear();
        if (const auto animator = NextButton->Get<Animator>())
            animator->Play("btn_check", 1);
        break;
    default:
        break;
    }
    NextButton->Owner()->SetAsLastSibling();
}

void MakeOverYuskoFramework::WireTools(bool priced) {
    for (int index = 0; index < m_touchRecievers.Count(); ++index) {
        const Ref<ToolObject> tool = m_touchRecievers[index]->Get<ToolObject>();
        const int price = priced && tool ? tool->price : 0;
        m_touchRecievers[index]
            ->SetOnTouchBegin([this, index, price](Touch touch) { OnBeginDrag(touch, index, price); })
            ->SetOnTouchDrag([this, index](Touch touch) { OnDrag(touch, index); })
            ->SetOnTouchEnd([this, index](Touch touch) { OnEndDrag(touch, index); });
    }
}

void MakeOverYuskoFramework::PaintLocation(int receiver) {
    TutorialSkip();
    PlayEffect("ItemButton", 0.5f);
    if (m_objectPrt) {
        for (const Ref<SceneObject>& child : m_objectPrt->Children())
            if (child->name != "Blank")
                if (const auto info = child->Get<ButtonInfo>())
                    info->page = receiver;
    }
    const auto pulse = [](const Ref<SceneObject>& target) {
        const Vec3 scale = target->LocalScale();
        Tween::Scale(target, scale * 1.1f, 0.2f).OnComplete([target, scale] { Tween::Scale(target, scale, 0.2f); });
    };
    pulse(m_touchRecievers[receiver]->Owner());
    for (int line = 0; line < m_lines.Count(); ++line) {
        if (!m_lines[line])
            continue;
        m_lines[line]->SetActive(line == receiver);
        if (line == receiver)
            pulse(m_lines[line]);
    }
}

Routine MakeOverYuskoFramework::OnGameIntro() {
    while (!m_anim_1) {
        if (m_mainCharater)
            m_anim_1 = m_mainCharater->Get<Animator>();
        if (!m_anim_1)
            co_await NextFrame();
    }
    co_await Until([this] { return m_stageSpawned; });
    m_tutorialCor = StartRoutine(GreetingRoutine());
    co_await Until([this] { return !m_tutorialCor; });
    if (m_nowSpeech) {
        SoundPlayer::Instance()->Stop(m_nowSpeech);
        m_nowSpeech = nullptr;
    }
    if (m_gvt)
        m_gvt->Destroy();
    if (img_table)
        img_table->Destroy();
    PlayState(m_idle);
    CurrentMakeoverStage(MakeoverStage::Stage01);
}

Routine MakeOverYuskoFramework::GreetingRoutine() {
    PlayState("hi");
    if (m_gvt)
        m_gvt->SetActive(true);
    const float length = PlaySpeechOrder("Intro0", 1, 1);
    co_await Seconds(length);
    PlayState(m_idle);
    m_tutorialCor = nullptr;
}

Routine MakeOverYuskoFramework::OnGameLoop() {
    while (true) {
        switch (m_currentMakeoverStage) {
        case MakeoverStage::Stage01:
            UpdateStage01();
            break;
        case MakeoverStage::Stage02:
            UpdateStage02();
            break;
        case MakeoverStage::Stage03:
            UpdateStage03();
            break;
        case MakeoverStage::Stage04:
            UpdateStage04();
            break;
        default:
            co_return;
        }
        co_await NextFrame();
    }
}

// The check button.

void MakeOverYuskoFramework::StageClear() {
    NextButton->Owner()->SetActive(true);
    if (m_currentMakeoverStage != MakeoverStage::Stage04)
        PlayEffect("CheckButtonOn", 0.5f);
    if (const auto collider = NextButton->Get<BoxCollider2D>())
        collider->SetEnabled(true);
}

Routine MakeOverYuskoFramework::CheckButtonTap() {
    NextMotion();
    TutorialSkip();
    StopSpeech();
    PlayEffect("CheckButtonClick", 1);
    if (const auto collider = NextButton->Get<BoxCollider2D>())
        collider->SetEnabled(false);
    if (const auto animator = NextButton->Get<Animator>())
        animator->Play(m_currentMakeoverStage == MakeoverStage::Stage03 ? "btn_check_tap2" : "btn_check_tap");
    co_await Seconds(1);
    NextButton->Owner()->SetActive(false);
    StopSpeech();
    NextProcess();
}

void MakeOverYuskoFramework::NextMotion() {
    if ((m_currentMakeoverStage == MakeoverStage::Stage02 || m_currentMakeoverStage == MakeoverStage::Stage04) &&
        m_currentStage)
        m_currentStage->SetActive(false);
}

void MakeOverYuskoFramework::NextProcess() {
    for (const Ref<TouchReciever>& receiver : m_touchRecievers)
        if (receiver)
            receiver->ClearAllEvents();
    m_touchRecievers.Clear();
    if (m_currentMakeoverStage != MakeoverStage::Stage01)
        StopAllRoutines();
}

Routine MakeOverYuskoFramework::CorShowAds(bool ending) {
    if (ending)
        Ending();
    CurrentMakeoverStage(MakeoverStage(int(m_currentMakeoverStage) + 1));
    co_await NextFrame();
    m_corShowAds = nullptr;
}

void MakeOverYuskoFramework::StopSpeech() {
    if (!m_nowSpeech)
        return;
    if (m_speechCor) {
        m_speechCor.Stop();
        m_speechCor = nullptr;
    }
    SoundPlayer::Instance()->Stop(m_nowSpeech);
    m_nowSpeech = nullptr;
}

// Voices and sounds.

float MakeOverYuskoFramework::PlaySpeechOrder(const std::string& clip, int order, float vol) {
    const Ref<SoundClip> voice = m_speechData ? m_speechData->GetLocAudioClip(clip + std::to_string(order)) : nullptr;
    if (!voice) {
        Log::Info("[System] : {}{}는 없는 클립입니다.", clip, order);
        return 0;
    }
    m_nowSpeech = SoundPlayer::Instance()->Play(voice, vol);
    return voice->Length();
}

float MakeOverYuskoFramework::PlaySpeechRamdon(const std::string& clip, int Range) {
    if (!m_speechData || !m_speechData->GetLocAudioClip(clip + "1"))
        return 2;
    Ref<SoundClip> voice;
    while (!voice)
        voice = m_speechData->GetLocAudioClip(clip + std::to_string(Random::Int(1, Range + 1)));
    m_nowSpeech = SoundPlayer::Instance()->Play(voice, 1);
    return voice->Length();
}

Ref<SoundSource> MakeOverYuskoFramework::PlayEffect(const std::string& name, float volume) const {
    if (!m_soundData)
        return {};
    return SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), volume);
}

void MakeOverYuskoFramework::LoopSoundDetect(const std::string& ClipName, float loopDelay) {
    if (m_soundCoroutine.IsRunning())
        return;
    m_soundCoroutine = StartRoutine(SoundLoop(ClipName, loopDelay));
}

Routine MakeOverYuskoFramework::SoundLoop(std::string clip, float loopDelay) {
    const Ref<SoundClip> sound = m_soundData ? m_soundData->GetSFXClip(clip) : nullptr;
    while (true) {
        m_nowSound = SoundPlayer::Instance()->Play(sound, 1);
        co_await Seconds((sound ? sound->Length() : 0) + loopDelay);
    }
}

void MakeOverYuskoFramework::StopLoopSound() {
    if (!m_soundCoroutine)
        return;
    m_soundCoroutine.Stop();
    m_soundCoroutine = nullptr;
    if (m_nowSound) {
        SoundPlayer::Instance()->Stop(m_nowSound);
        m_nowSound = nullptr;
    }
}

void MakeOverYuskoFramework::TutorialSkip() {
    if (m_tutorialCor) {
        m_tutorialCor.Stop();
        m_tutorialCor = nullptr;
        if (m_TTouch)
            m_TTouch->TutorialStop();
    }
    if (m_tutorialCor_2) {
        m_tutorialCor_2.Stop();
        m_tutorialCor_2 = nullptr;
    }
    if (m_TTouch)
        m_TTouch->TutorialStop();
}

// Helpers.

Ref<TouchReciever> MakeOverYuskoFramework::Tool(int index) const {
    return index < m_touchRecievers.Count() ? m_touchRecievers[index] : nullptr;
}

bool MakeOverYuskoFramework::Held(int index) const {
    const Ref<TouchReciever> tool = Tool(index);
    const Ref<ToolObject> object = tool ? tool->Get<ToolObject>() : nullptr;
    return object && object->isTouched;
}

Ref<SceneObject> MakeOverYuskoFramework::FindOnStage(const std::string& name) const {
    return Scenes::Find(name);
}

void MakeOverYuskoFramework::SetCanvasLayer(const Ref<SceneObject>& holder, const std::string& layer) const {
    if (!holder)
        return;
    if (const auto canvas = holder->Get<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingLayer = layer;
    }
}

void MakeOverYuskoFramework::PlayState(const std::string& state) const {
    if (m_anim_1)
        m_anim_1->Play(state);
}

void MakeOverYuskoFramework::HookLists() {
    for (const Ref<InfiniteScrollRect>& list : Scenes::FindComponents<InfiniteScrollRect>())
        list->onValueChanged.Add(this, [this](Vec2) {
            if (m_tutorialCor || m_tutorialCor_2)
                TutorialSkip();
        });
}

void MakeOverYuskoFramework::OnPageButton(int page) {
    TutorialSkip();
    PlayEffect("ItemButton", 1);
    itemPageDis = page == 0;
    UpdatePage();
}

void MakeOverYuskoFramework::UpdatePage() {
    if (m_itemPanel)
        m_itemPanel->SetActive(itemPageDis);
    if (m_clothesPanel)
        m_clothesPanel->SetActive(!itemPageDis);
    const auto tab = [this](const Ref<Image>& image, int entry) {
        if (image && entry < m_pageSprite.Count())
            image->sprite = m_pageSprite[entry];
    };
    tab(m_pageOneButtonImage, itemPageDis ? 1 : 0);
    tab(m_pageTwoButtonImage, itemPageDis ? 2 : 3);
}

void MakeOverYuskoFramework::OnItemBtn(Ref<ButtonInfo> btn) {
    TutorialSkip();
    PlayEffect("ItemButton", 1);
    PlayEffect("ItemChange", 1);
    DataManager::DataUpdate(btn->index, btn->page);
    ItemBtnAction(btn);
}

}
