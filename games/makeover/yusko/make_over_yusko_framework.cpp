/*
 * Fits the shared stage engine to Yusko's game. The constructor sets the policy the engine reads,
 * InitGame names the check button and the key prefixes, and the loaded data asset then answers
 * requests for stages and characters by key. The rest is small helpers for the stage code, most of
 * which quietly do nothing when their object is absent.
 */
#include "games/makeover/yusko/make_over_yusko_framework.h"

namespace Quorbel::Dev_makeoverYusko {

using Dev::MakeoverPolicy;

MakeOverYuskoFramework::MakeOverYuskoFramework() {
    // The array entries go by stage number: 3 is the colouring and 4 the items.
    m_policy.work[3] = Dev::StageWork::Colour;
    m_policy.work[4] = Dev::StageWork::Items;
    m_policy.copiesTemplates = true;
    m_policy.keepPreparedOnMiss = false;
    m_policy.raised[4] = false;
    m_policy.endingWaitStage = MakeoverStage::None;
    m_policy.stagePause = MakeoverPolicy::Pause::AtOnce;
    m_policy.hidesOnCheck[4] = true;
    m_policy.endingButton = MakeoverPolicy::EndingButton::Untouched;
    m_policy.hidesButtonAtStart = true;
    m_policy.endingSeconds = 0;
    m_policy.showsEndingScreen = false;
    m_policy.careTool = 0;
    m_policy.pricedTools = true;
    m_policy.fastToolSound = "PurchaseTool";
    m_policy.dryPrompt = false;
    m_policy.itemTutorialAt = {397, 495, 0};
}

Task<> MakeOverYuskoFramework::LoadMakeoverData() {
    // Has to finish before GetStageByKey or GetCharacterByKey is called, as both use the asset
    // without a test.
    m_makeOverYuskoData = TakeSounds(co_await LoadGameData<MakeOverYuskoData>(DataKey::ByTopic().Released()));
}

Ref<SceneObject> MakeOverYuskoFramework::GetStageByKey(const std::string& key) const {
    return m_makeOverYuskoData->GetStage(key);
}

Ref<SceneObject> MakeOverYuskoFramework::GetCharacterByKey(const std::string& key) const {
    return m_makeOverYuskoData->GetCharacter(key);
}

void MakeOverYuskoFramework::InitGame() {
    const Ref<SceneObject> button = Scenes::Find("btn_check");
    // Fails before any field is changed, rather than later at the first use of NextButton.
    if (!button)
        throw Error("the makeover has no \"btn_check\"");
    NextButton = button->Get<TouchReciever>();
    button->SetLocalScale({100, 100, 1});
    // Both prefixes are set before the engine's InitGame, which comes last here.
    m_baseAddresskey = "yusko_stage_";
    m_characterAddresskey = "yusko_character_";
    MakeoverStageEngine::InitGame();
}

Routine MakeOverYuskoFramework::Intro() {
    PlayState("hi");
    if (m_gvt)
        m_gvt->SetActive(true);
    // The greeting lasts as long as its speech, since the call returns the length to wait.
    co_await Seconds(PlaySpeechOrder("Intro0", 1, 1));
    PlayState(m_idle);
    // Leaves no finished routine behind, so the test in HookLists does not take it for a running
    // tutorial.
    m_tutorialCor = {};
}

// The bath bombs and the face painting take the engine's set-ups, and scrolling a list ends the hand's show.

void MakeOverYuskoFramework::AwakeStage03() {
    HookLists();
    // The last two saved slots belong to clothes and accessories. With five slots, 3 is passed
    // here.
    SetUpColours("", Choices().Count() - 2);
}

void MakeOverYuskoFramework::AwakeStage04() {
    HookLists();
    SetUpItems("", "");
}

// Selects the part to paint by writing its number into every colour button's page, so the next
// colour pressed carries it along. The number must be a valid index into m_touchRecievers.
void MakeOverYuskoFramework::ChoicePaintLocation(int num) {
    TutorialSkip();
    PlayEffect("ItemButton", 0.5f);
    if (m_objectPrt) {
        for (const Ref<SceneObject>& child : m_objectPrt->Children())
            if (child->name != "Blank")
                if (const auto info = child->Get<ButtonInfo>())
                    info->page = num;
    }
    const auto pulse = [](const Ref<SceneObject>& target) {
        const Vec3 scale = target->LocalScale();
        // Target and scale are captured by value because the way back starts after this function
        // has returned.
        Tween::Scale(target, scale * 1.1f, 0.2f).OnComplete([target, scale] { Tween::Scale(target, scale, 0.2f); });
    };
    pulse(m_touchRecievers[num]->Owner());
    for (int line = 0; line < m_lines.Count(); ++line) {
        if (!m_lines[line])
            continue;
        m_lines[line]->SetActive(line == num);
        if (line == num)
            pulse(m_lines[line]);
    }
}

// Helpers of the game.

Ref<TouchReciever> MakeOverYuskoFramework::Tool(int index) const {
    return index < m_touchRecievers.Count() ? m_touchRecievers[index] : nullptr;
}

void MakeOverYuskoFramework::SetCanvasLayer(const Ref<SceneObject>& holder, const std::string& layer) const {
    if (!holder)
        return;
    if (const auto canvas = holder->Get<Canvas>()) {
        // Without the override a nested canvas sorts with its parent and its own layer has no
        // effect.
        canvas->overrideSorting = true;
        canvas->sortingLayer = layer;
    }
}

void MakeOverYuskoFramework::PlayState(const std::string& state) const {
    if (m_anim_1)
        m_anim_1->Play(state);
}

Ref<SoundSource> MakeOverYuskoFramework::PlayEffect(const std::string& name, float volume) const {
    if (!m_soundData)
        return {};
    return SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), volume);
}

void MakeOverYuskoFramework::HookLists() {
    for (const Ref<InfiniteScrollRect>& list : Scenes::FindComponents<InfiniteScrollRect>())
        list->onValueChanged.Add(this, [this](Vec2) {
            if (m_tutorialCor || m_tutorialCor_2)
                TutorialSkip();
        });
}

}
