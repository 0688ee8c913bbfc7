/*
 * Runs one makeover by overriding the hooks of MakeOverYuskoFramework, with NextProcess as the hub
 * that decides what follows the stage in hand. Each stage's Awake hook readies its scene, and the
 * longer reactions run as routines beside it. They meet in shared fields: m_bar measures washing
 * and brushing, m_idle and m_curious name the states to play next, and m_mainCharater with
 * m_anim_1 is the character now on stage. The bath bomb chosen in stage 03 is read back from
 * DataManager to dress the bubbles of the ending.
 */
#include "games/makeover/yusko/yusko_game_manager.h"

#include "engine/core/rest.h"

namespace Quorbel::Dev_makeoverYusko {
namespace {

// Both the loop of BubbleRoutine and the tap count of BubbleTap use this, so the ending's bubble
// group must hold at least five children.
constexpr int BUBBLES = 5;

}

YuskoGameManager::YuskoGameManager() {
    // Child indexes under the germs' parent, for the germs still on the teeth. Dry takes them out
    // one by one, and BehaviorInduce brings back only those left here.
    m_germs = {0, 1, 2};
}

void YuskoGameManager::InitGame() {
    // These fields are set ahead of the base InitGame, so whatever it reads from them is already
    // Yusko's.
    m_idle = "yusko_idle";
    m_curious = "yusko_curious";
    m_makeoverCharacterType = MakeoverCharacterType::Yusko;
    m_react = "yusko_react_0";
    m_washValue = 27;
    MakeOverYuskoFramework::InitGame();
}

void YuskoGameManager::CharacterSpwanEvent() {
    if (m_currentMakeoverStage == MakeoverStage::Intro && m_mainCharater)
        m_mainCharater->SetLocalPosition({0, -23, 0});
}

void YuskoGameManager::NextProcess() {
    // The base step runs first, and the switch then acts on the stage found in
    // m_currentMakeoverStage, which is the one being left.
    MakeOverYuskoFramework::NextProcess();
    NextButton->Owner()->SetActive(false);
    // A character waits for the end of the frame to go, and the next stage comes in this one: it is forgotten at
    // once, so that the next stage brings its own.
    const auto dropCharacter = [this] {
        if (m_mainCharater)
            m_mainCharater->Destroy();
        m_mainCharater = nullptr;
        m_anim_1 = nullptr;
    };
    switch (m_currentMakeoverStage) {
    case MakeoverStage::Stage01:
        CurrentMakeoverStage(MakeoverStage::Stage02);
        break;
    case MakeoverStage::Stage02:
        // Emptied on leaving the brushing, so that a later BehaviorInduce skips the germs instead
        // of reaching into a stage that is over.
        m_germsParent = nullptr;
        dropCharacter();
        m_corShowAds = StartRoutine(CorShowAds(0));
        break;
    case MakeoverStage::Stage03:
        dropCharacter();
        CurrentMakeoverStage(MakeoverStage::Stage04);
        break;
    case MakeoverStage::Stage04:
        // The character is only hidden here, not dropped, because Ending shows the same one again
        // with the look it was given.
        if (m_mainCharater)
            m_mainCharater->SetActive(false);
        m_corShowAds = StartRoutine(CorShowAds(1));
        break;
    default:
        break;
    }
}

// The bath.

void YuskoGameManager::AwakeStage01() {
    MakeOverYuskoFramework::AwakeStage01();
    SetCanvasLayer(m_currentStage->Child(0), "UI");
    StartRoutine(MoodWatch());
}

// The position passed in is ignored: the character is put at the fixed place, and the base motion
// gets that same place.
Routine YuskoGameManager::StartMotion(Vec3) {
    const Vec3 place{-348, -68, 0};
    if (m_mainCharater)
        m_mainCharater->SetLocalPosition(place);
    co_await MakeOverYuskoFramework::StartMotion(place);
}

// Keeps the washing mood while the bar is between its two marks: at 0.5 the wash states are in
// use, at 0.85 the plain ones are back. The names in m_idle and m_curious change together with the
// played state, so that BehaviorInduce returns to the right pose.
Routine YuskoGameManager::MoodWatch() {
    co_await Until([this] { return m_bar && m_bar->Value() > 0; });
    m_idle = "yusko_idle_wash";
    m_curious = "yusko_curious_wash";
    PlayState("yusko_idle_wash");
    co_await Until([this] { return m_bar && m_bar->Value() > 0.8f; });
    m_idle = "yusko_idle";
    m_curious = "yusko_curious";
    PlayState("yusko_idle");
}

void YuskoGameManager::WashStep02Exception() {
    if (m_mainCharater)
        m_mainCharater->Child(1)->SetActive(true);
    PlaySpeechOrder("Stage01Clear0", 1, 1);
    // Random::Int leaves out its upper bound, so this plays yusko_react_01, 02 or 03.
    PlayState(m_react + std::to_string(Random::Int(1, 4)));
}

// Waits out the idle time and then plays the curious state once. Holding a touch, or a missing or
// hidden bar, cancels it, but only during the wait. Both ways out clear m_nowMotion.
Routine YuskoGameManager::BehaviorInduce() {
    const float start = Time::Now();
    const auto cancelled = [this] { return Held(0) || !m_bar || !m_bar->IsActive(); };
    while (Rest::Since(start, IDLE_PROMPT) < IDLE_PROMPT) {
        if (cancelled()) {
            m_nowMotion = false;
            co_return;
        }
        co_await NextFrame();
    }
    if (m_germsParent)
        for (const Ref<SceneObject>& germ : m_germsParent->Children())
            germ->SetActive(false);
    PlayState(m_curious);
    // The short pause gives the animator time to enter the curious state, so that the length read
    // next belongs to it.
    co_await Seconds(0.1f);
    co_await Seconds(m_anim_1 ? m_anim_1->StateLength() : 0);
    // The parent is tested again because NextProcess may have emptied it during the waits. If germ
    // 1 has been brushed off, children 0 and 2 return and 1 stays hidden.
    if (m_germsParent)
        for (const int germ : m_germs)
            m_germsParent->Child(germ)->SetActive(true);
    PlayState(m_idle);
    m_nowMotion = false;
}

// The brushing.

void YuskoGameManager::AwakeStage02() {
    MakeOverYuskoFramework::AwakeStage02();
    // The first mark on the bar at which a germ leaves; Dry moves it on by 0.3 for each germ.
    m_cleanPer = 0.3f;
    m_germsParent = FindOnStage("germs");
    // This adds to the current name, so it counts on the bath having put back the plain one:
    // yusko_idle becomes yusko_idle_toothbrush.
    m_idle += "_toothbrush";
    PlayState(m_idle);
    SetCanvasLayer(m_currentStage->Child(0), "UI");
    for (const Ref<SceneObject>& germ : m_germsParent->Children())
        germ->SetActive(true);
    if (m_TTouch)
        m_tutorialCor = m_TTouch->StartRoutine(m_TTouch->DragTutorial(Tool(0)->LocalPosition(), {-400, -100, 0}, 1, 3));
}

// Called again and again by DryTrigger while the brush touches the teeth. Each call adds a fifth
// of the frame time, so about five seconds of contact fill the bar from 0 to 1. The name is not
// used.
void YuskoGameManager::Dry(std::string) {
    if (!m_bar)
        return;
    if (m_bar->Value() < 1)
        m_bar->SetValue(m_bar->Value() + Time::Delta() / 5);
    // At most one germ goes per call, as the bar passes about 0.3, 0.6 and 0.9.
    if (m_bar->Value() > m_cleanPer && !m_germs.Empty()) {
        m_cleanPer += 0.3f;
        // This picks a position in the list, not a child. With {0, 2} left, position 1 means child
        // 2.
        const int at = Random::Int(0, m_germs.Count());
        if (m_germsParent)
            if (const auto germ = m_germsParent->Child(m_germs[at])->Get<Animator>())
                germ->Play("yusko_germ_out");
        m_germs.RemoveAt(at);
        PlayEffect("Drop", 1);
        // With the last germ gone the toothbrush pose is over, and the PlayState at the full bar
        // uses this plain name.
        if (m_germs.Empty())
            m_idle = "yusko_idle";
    }
    // The active tool doubles as a latch: hiding it keeps later calls from finishing the stage a
    // second time.
    if (m_bar->Value() >= 1 && Tool(0) && Tool(0)->IsActive()) {
        Tool(0)->SetActive(false);
        FindOnStage("mouth")->Child(0)->SetActive(true);
        m_bar->SetValue(1);
        StopLoopSound();
        PlayState(m_idle);
        StageClear();
        m_bar->SetActive(false);
    }
}

// The bath bombs.

void YuskoGameManager::AwakeStage03() {
    m_colorChoiceCount = 0;
    MakeOverYuskoFramework::AwakeStage03();
    m_speechCor = StartRoutine(Stage03Voice());
    SetCanvasLayer(m_currentStage->Child(0), "UI");
    m_objectPrt = FindOnStage("bathbomb");
    m_tutorialCor = StartRoutine(BathBombTutorial());
}

Routine YuskoGameManager::Stage03Voice() {
    co_await Seconds(PlaySpeechRamdon("Stage03Tutorial0", 2));
}

Routine YuskoGameManager::BathBombTutorial() {
    if (m_TTouch)
        m_tutorialCor_2 = m_TTouch->StartRoutine(m_TTouch->ClickTutorial({610, 120, 0}, 3, 0.35f));
    co_await Seconds(0.7f);
    if (m_tutorialCor_2 && m_objectPrt && m_objectPrt->ChildCount() > 2) {
        const Ref<SceneObject> preview = m_objectPrt->Child(2);
        preview->SetActive(true);
        co_await Seconds(1.75f);
        preview->SetActive(false);
    }
    m_tutorialCor = nullptr;
    m_tutorialCor_2 = nullptr;
}

void YuskoGameManager::OnColorButton(Ref<ButtonInfo> btn) {
    TutorialSkip();
    PlayEffect("ItemButton", 0.5f);
    PlayEffect("ColorChange", 0.5f);
    m_nowSound = PlayEffect("BubbleStart", 1);
    DataManager::DataUpdate(btn->index, btn->page);
    const List<Ref<SceneObject>>& looks = m_mainCharater->Get<Container>()->objs;
    // One index serves both lists, so the bath bombs must stand in the same order as the
    // character's looks and be no fewer.
    for (int k = 0; k < looks.Count(); ++k) {
        m_objectPrt->Child(k)->SetActive(k == btn->index);
        looks[k]->SetActive(k == btn->index);
    }
    // The count still holds the earlier choices, so 1 means the second tap; this voice plays once
    // per stage.
    if (m_colorChoiceCount == 1) {
        StopSpeech();
        PlaySpeechRamdon("Stage03TwoTapVoice0", 2);
    }
    m_colorChoiceCount += 1;
    StageClear();
}

// The face painting and the accessories.

void YuskoGameManager::AwakeStage04() {
    // NextProcess emptied m_anim_1 along with the last character, so the new one's animator is
    // taken before the base set-up runs.
    m_anim_1 = m_mainCharater->Get<Animator>();
    SetCanvasLayer(m_currentStage->Child(0), "UI");
    // The engine's set-up shows the face paints first and has the hand show the way to the accessories.
    MakeOverYuskoFramework::AwakeStage04();
}

void YuskoGameManager::ItemBtnAction(Ref<ButtonInfo> btn) {
    // The stored choice is read instead of the button's index, so that an item taken off by a
    // second tap can disappear.
    const int chosen = DataManager::NowData->DataArr[btn->page];
    const Ref<TwoDimensionalContainer> rows = m_mainCharater->Get<TwoDimensionalContainer>();
    StartRoutine(ItemOneUpdate(chosen, itemPageDis ? rows->SetTwo : rows->SetOne));
}

// The list is taken by value so that it outlives the caller during the wait for the next frame. An
// index that matches no element hides them all.
Routine YuskoGameManager::ItemOneUpdate(int index, List<Element> parent) {
    co_await NextFrame();
    for (int element = 0; element < parent.Count(); ++element)
        for (const Ref<SceneObject>& shown : parent[element].gameObj)
            if (shown)
                shown->SetActive(element == index);
}

// The ending.

void YuskoGameManager::Ending() {
    MakeOverYuskoFramework::Ending();
    m_endingCount = 0;
    if (m_mainCharater) {
        m_mainCharater->SetActive(true);
        m_mainCharater->SetLocalPosition({0, 72, 0});
        m_mainCharater->SetLocalScale({60, 60, 60});
        m_anim_1 = m_mainCharater->Get<Animator>();
    }
    m_endingBubble = m_bg->Owner()->Child(0);
    m_endingBubble->SetActive(true);
    // Noted before BubbleRoutine slides the group to the origin, since a replay puts it back here
    // first.
    endingPos = m_endingBubble->LocalPosition();
    StartRoutine(EndingRoutine());
}

Routine YuskoGameManager::EndingRoutine() {
    PlayState("yusko_end_0" + std::to_string(Random::Int(1, 4)));
    float total = m_anim_1 ? m_anim_1->StateLength() : speechLength;
    // Adds whole state lengths until the speech is covered: with a state of 2 seconds and a
    // speechLength of 5, the total goes 2, 4, 6. A length of 0 is simply read again in the next
    // frame.
    while (total < speechLength) {
        co_await NextFrame();
        total += m_anim_1 ? m_anim_1->StateLength() : speechLength;
    }
    co_await Seconds(total);
    StartRoutine(BubbleRoutine(false));
    co_await Seconds(PlaySpeechOrder("Ending0", 4, 1));
    PlayState("yusko_idle_acsr");
    ShowEnding(true);
}

// The first run gives the bubbles the pictures of the chosen bath bomb; a replay resets the count,
// the place, the animations and the buttons. A choice outside Sprite_Set_1 leaves the pictures as
// they are.
Routine YuskoGameManager::BubbleRoutine(bool replay) {
    const Ref<SceneObject> group = m_endingBubble;
    if (replay) {
        m_endingCount = 0;
        PlayState("yusko_end_0" + std::to_string(Random::Int(1, 4)));
        PlaySpeechRamdon("EndingSFX0", 6);
        co_await Seconds(1);
        group->SetLocalPosition(endingPos);
    }
    const int bathBomb = DataManager::NowData->DataArr[0];
    for (int index = 0; index < BUBBLES; ++index) {
        const Ref<SceneObject> bubble = group->Child(index);
        bubble->SetActive(true);
        if (replay) {
            if (const auto animator = bubble->Child(0)->Get<Animator>())
                animator->Play("bubble_idle");
            if (const auto button = bubble->Child(1)->Get<Button>())
                button->SetEnabled(true);
            bubble->SetActive(false);
            bubble->SetActive(true);
        } else if (bathBomb >= 0 && bathBomb < Sprite_Set_1.Count()) {
            for (const Ref<SpriteRenderer>& picture : bubble->Get<Container>()->sprites)
                picture->sprite = Sprite_Set_1[bathBomb];
        }
        co_await Seconds(0.2f);
    }
    Tween::MoveLocal(group, {0, 0, 0}, 1);
    m_nowSound = PlayEffect("BubbleStart", 1);
    co_await Seconds(1);
    if (replay)
        PlayState("yusko_idle_acsr");
}

void YuskoGameManager::BubbleTap(Ref<Animator> anim) {
    if (!anim)
        return;
    // The button sits beside the animator under the same parent. Turning it off keeps a popped
    // bubble from being counted twice.
    if (const auto button = anim->Owner()->Parent()->Child(1)->Get<Button>())
        button->SetEnabled(false);
    anim->Play("bubble_pop");
    m_nowSound = PlayEffect("EndingSFX01", 1);
    // The old count is compared: the fifth tap sees 4 and starts the replay, which sets the count
    // back to 0.
    if (m_endingCount++ == BUBBLES - 1)
        StartRoutine(BubbleRoutine(true));
}

}
