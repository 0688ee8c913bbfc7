/*
 * Runs Tamsel's stages on top of the shared framework, mostly by doing extra work before or after
 * the framework's own version of a step. The drying bar is the one source of truth in the second
 * stage: two paths raise it, and fur colour and drop opacity are computed from its value. Saved
 * choices from the hair stage dress the character in the next one. The body item picked last
 * leaves its name in Anim_2_name, and the ending builds its clip from that. NextProcess decides
 * between stages whether the character is kept, dropped or swapped.
 */
#include "games/makeover/tamsel/tamsel_game_manager.h"

namespace Quorbel::Dev {
namespace {

using Names = MakeoverGame_TamselSoundName;

// Cut from an item's name to leave the clip suffix: "tamsel_body_basic" gives "basic".
constexpr std::string_view BODY_PREFIX = "tamsel_body_";
/// Where Tamsel is washed and dried, and where the finger shows the way to.
constexpr Vec3 WASH_AT{-363, -170, 0}, TUTORIAL_AT{-363, 170, 0};
/// Seconds of drying that fill the bar: with the dryer held on, and with the ordinary dryer.
constexpr float FAST_DRY = 7, FREE_DRY = 12;
/// The drops are gone once the bar passes 1 / DROPS_FADE.
constexpr float DROPS_FADE = 1.7f;
/// Left of this, in its holder, the dryer turns round to face Tamsel.
constexpr float DRYER_TURN = -8;

Color Rgb(int r, int g, int b) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

/// The fur wet and dry: the third part is a shade darker.
const Color WET_DARK = Rgb(41, 135, 117), DRY_DARK = Rgb(49, 160, 142);
// DRY is the same colour as "#27BF97", the first entry of colorhex: 39, 191, 151.
const Color WET = Rgb(53, 160, 142), DRY = Rgb(39, 191, 151);

// Linear mix with alpha fixed at 1. The share v is not clamped here, so callers pass 0 to 1;
// halfway, a green of 160 going to 191 comes out at 175.5.
Color Blend(const Color& from, const Color& to, float v) {
    return Color{from.r + (to.r - from.r) * v, from.g + (to.g - from.g) * v, from.b + (to.b - from.b) * v, 1};
}

// Switching off first gives an object that is already active a fresh activation. Null is ignored,
// so a result of ChildOrNone can be passed straight in.
void Restart(const Ref<SceneObject>& object) {
    if (!object)
        return;
    object->SetActive(false);
    object->SetActive(true);
}

// Null for a missing parent or an index past the last child, which lets lookups be chained without
// tests between them. The index must not be negative.
Ref<SceneObject> ChildOrNone(const Ref<SceneObject>& parent, int index) {
    return parent && index < parent->ChildCount() ? parent->Child(index) : nullptr;
}

}

// The fields are filled before the framework's InitGame runs, so it already finds Tamsel's values.
void TamselGameManager::InitGame() {
    colorhex = {"#27BF97", "#FF4077", "#FFBB33", "#9C57FF", "#FF982A", "#474FF4", "#FF85D6"};
    m_react = "tamsel_react_0";
    m_makeoverCharacterType = MakeoverCharacterType::Tamsel;
    delay = 2;
    m_idle = "tamsel_idle";
    m_curious = "tamsel_curious";
    Makeover_TamselFramework::InitGame();
}

void TamselGameManager::CharacterSpwanEvent() {
    if (m_currentMakeoverStage == MakeoverStage::Intro && m_mainCharater)
        m_mainCharater->SetLocalPosition({0, -170, 0});
}

void TamselGameManager::AnimUpdate(const std::string& name, float time, bool isException) {
    Log::Info("현재 클립 : {}", name);
    if (m_anim_3)
        m_anim_3->Play(isException ? Anim_3_name : name, time);
    if (m_anim_2)
        m_anim_2->Play(name, time);
    if (m_anim_1)
        m_anim_1->Play(name, time);
}

void TamselGameManager::DropCharacter() {
    if (m_mainCharater)
        m_mainCharater->Destroy();
    // Its destruction waits for the end of the frame: forgotten now, the next stage takes the character of its key.
    m_mainCharater = {};
    m_preLoadNextCharater = {};
}

// The framework goes first, and the switch then reads the stage as it stands after that call. The
// first stage keeps its character for the second, so the wet fur carries over to the drying.
void TamselGameManager::NextProcess() {
    Makeover_TamselFramework::NextProcess();
    switch (m_currentMakeoverStage) {
    case MakeoverStage::Stage01:
        SetCurrentMakeoverStage(MakeoverStage::Stage02);
        break;
    case MakeoverStage::Stage02:
        DropCharacter();
        m_corShowAds = StartRoutine(CorShowAds(0));
        break;
    case MakeoverStage::Stage03:
        DropCharacter();
        // Has to follow DropCharacter, which empties both of these references. The character held
        // in m_mainCharater4 takes over and is switched on before AwakeStage04 looks for its
        // parts.
        m_mainCharater = m_preLoadNextCharater = m_mainCharater4;
        if (m_mainCharater)
            m_mainCharater->SetActive(true);
        SetCurrentMakeoverStage(MakeoverStage::Stage04);
        break;
    case MakeoverStage::Stage04:
        // No DropCharacter here: Ending goes on working with m_mainCharater in its chosen clothes.
        m_corShowAds = StartRoutine(CorShowAds(1));
        break;
    case MakeoverStage::Ending:
        StartRoutine(CorPlayEndingSequence());
        break;
    default:
        break;
    }
}

void TamselGameManager::NextMotion() {
    Makeover_TamselFramework::NextMotion();
    if (m_currentMakeoverStage != MakeoverStage::Stage04)
        return;
    if (m_fx_tamsel_out)
        m_fx_tamsel_out->SetActive(true);
    AnimUpdate("out", 0, false);
}

// The wash.

void TamselGameManager::AwakeStage01() {
    Makeover_TamselFramework::AwakeStage01();
    // These are the fur parts that the wash and the drying recolour; index 2 is the one that gets
    // the darker shade.
    m_sprites = m_mainCharater->Get<Container>()->sprites;
}

// Ignores the position it is given. The wait matches the one-second tweens, so the wash starts
// once Tamsel has arrived at WASH_AT.
Routine TamselGameManager::StartMotion(Vec3) {
    Tween::MoveLocal(m_mainCharater, WASH_AT, 1);
    Tween::Scale(m_mainCharater, Vec3{0.9f, 0.9f, 0.9f}, 1);
    co_await Seconds(1);
    StartRoutine(StartWash(TUTORIAL_AT));
}

Routine TamselGameManager::StartWash(Vec3 pos) {
    // The qualified name reaches the framework's version. A plain StartMotion would call the
    // override above and run the tweens over and over.
    co_await Makeover_TamselFramework::StartMotion(pos);
}

void TamselGameManager::WashStep01Exception() {
    // Appends to the current names, "tamsel_idle" becoming "tamsel_idle_water", so this must run
    // once per InitGame.
    m_idle += "_water";
    m_curious += "_water";
    if (const Ref<SceneObject> drops = Required("hair_02")->Find("water"))
        drops->SetActive(true);
    for (int i = 0; i < m_sprites.Count(); ++i) {
        if (m_sprites[i])
            m_sprites[i]->color = i == 2 ? WET_DARK : WET;
    }
}

void TamselGameManager::WashStep02Exception() {
    m_anim_1->Play(m_idle);
}

// The blow-dry.

Ref<SceneObject> TamselGameManager::Dryer() const {
    return m_touchRecievers.Empty() ? nullptr : m_touchRecievers[0]->Owner();
}

void TamselGameManager::AwakeStage02() {
    Makeover_TamselFramework::AwakeStage02();
    m_step02Induce = "tamsel_dry_0";
    Required("fx_bubble_group")->SetActive(false);
    // The parent of the drops that TamselStateUpdate fades.
    m_objectPrt = Required("water");
    const Ref<SceneObject> dryer = Dryer();
    // Starting from the dryer's present scale keeps the first Update02Exception from taking it for
    // a turn and starting the fast drying.
    fastScale = dryer->LocalScale().x;
    m_tutorialCor = StartRoutine(m_TTouch->DragTutorial(dryer->Parent()->LocalPosition(), TUTORIAL_AT, 1, 300));
}

// fastScale remembers the side for which the last drying clip was started. The test comes before
// the new scale is set, so a turn is noticed one frame later: at x = -10 the scale becomes -1, and
// the next frame sees -1 against 1 and changes the clip.
void TamselGameManager::Update02Exception() {
    const Ref<SceneObject> dryer = Dryer();
    if (!dryer)
        return;
    if (dryer->LocalScale().x != fastScale) {
        NowFast = false;
        DryAnimationStart();
    }
    // The dryer always blows towards Tamsel.
    dryer->SetLocalScale(dryer->LocalPosition().x < DRYER_TURN ? Vec3{-1, 1, 1} : Vec3{1, 1, 1});
}

void TamselGameManager::DryAnimationStart() {
    const Ref<SceneObject> dryer = Dryer();
    if (!dryer)
        return;
    fastScale = dryer->LocalScale().x;
    NowFast = true;
    m_anim_1->Play(fastScale > 0 ? "tamsel_dry_L_01" : "tamsel_dry_R_01");
    // A turn of the dryer calls this again while the routine still runs. A second routine would
    // raise the bar twice per frame.
    if (!m_dryCoroutine.IsRunning())
        m_dryCoroutine = StartRoutine(FastDryTrigger());
}

// Raises the bar each frame while NowFast holds. On release or a full bar it calls Dry, which
// finishes the stage if the bar is full, then DryAnimationEnd, which clears NowFast so that the
// loop ends after one more frame. A frame of 0.07 s adds 0.01.
Routine TamselGameManager::FastDryTrigger() {
    while (NowFast) {
        m_bar->SetValue(m_bar->Value() + Time::Delta() / FAST_DRY);
        TamselStateUpdate();
        if (!IsHeld(0) || m_bar->Value() >= 1) {
            Dry("Fast");
            DryAnimationEnd();
        }
        co_await NextFrame();
    }
    m_dryCoroutine = {};
}

// "Free" adds its own share of time to the bar; any other name skips that and goes on to the check
// for a full bar. FastDryTrigger relies on this, having already raised the bar itself.
void TamselGameManager::Dry(std::string name) {
    if (!m_bar)
        return;
    TamselStateUpdate();
    if (m_bar->Value() < 1 && name == "Free") {
        m_bar->SetValue(m_bar->Value() + Time::Delta() / FREE_DRY);
        LoopSoundDetect(Names::FreeTool, 0);
    }
    const Ref<SceneObject> dryer = Dryer();
    // The dryer's holder doubles as the mark of a finished stage. It is switched off below, so
    // later calls stop here and StageClear is not repeated.
    if (m_bar->Value() < 1 || !dryer || !dryer->Parent()->IsActive())
        return;
    m_bar->SetValue(1);
    StopLoopSound();
    m_anim_1->Play(m_idle);
    dryer->Parent()->SetActive(false);
    dryer->SetActive(false);
    if (const Ref<SceneObject> shine = ChildOrNone(m_mainCharater, 3))
        shine->SetActive(true);
    StageClear();
    m_bar->Owner()->SetActive(false);
}

void TamselGameManager::DryAnimationEnd() {
    NowFast = false;
    m_anim_1->Play(m_idle);
}

// Works everything out anew from the bar, so it can be called any number of times for the same
// value.
void TamselGameManager::TamselStateUpdate() {
    if (!m_bar)
        return;
    const float v = std::clamp(m_bar->Value(), 0.0f, 1.0f);
    const Ref<SceneObject> first = ChildOrNone(m_objectPrt, 0);
    const Ref<SpriteRenderer> firstDrop = first ? first->Get<SpriteRenderer>() : nullptr;
    // The drops share one alpha, so the first one speaks for them all. Once it reaches 0 the loop
    // over the children is skipped.
    if (firstDrop && firstDrop->color.a != 0) {
        // At a bar of 0.5 this gives 1 - 0.85 = 0.15; from about 0.59 on, the max holds it at 0.
        waterAlpha = std::max(0.0f, 1 - DROPS_FADE * v);
        for (const Ref<SceneObject>& drop : m_objectPrt->Children()) {
            if (const Ref<SpriteRenderer> picture = drop->Get<SpriteRenderer>())
                picture->color = Color{1, 1, 1, waterAlpha};
        }
    }
    for (int i = 0; i < m_sprites.Count(); ++i) {
        if (m_sprites[i])
            m_sprites[i]->color = i == 2 ? Blend(WET_DARK, DRY_DARK, v) : Blend(WET, DRY, v);
    }
}

// The hair.

void TamselGameManager::AwakeStage03() {
    m_speechCor = StartRoutine(SpeechOrderCor(Names::Stage03Tutorial, 1));
    Makeover_TamselFramework::AwakeStage03();
    m_mainCharater->SetLocalPosition({-409, -109, 0});
    m_mainCharater->SetLocalScale({0.9f, 0.9f, 0.9f});
    // From here on m_sprites stands for the parts that can be tapped, no longer the fur. Entries
    // are overwritten in place, so the list must be at least as long as m_touchRecievers.
    for (int i = 0; i < m_touchRecievers.Count(); ++i)
        m_sprites[i] = m_touchRecievers[i]->Get<SpriteRenderer>();
    for (int i = 0; i < m_isChanged.Count(); ++i)
        m_isChanged[i] = false;
    m_lines = Required("tamsel_hair_line")->Children();
    for (const Ref<SceneObject>& line : m_lines)
        line->SetActive(false);
    // Written out in full because m_idle has carried the "_water" ending since the wash.
    m_anim_1->Play("tamsel_idle");
    // Tamsel holds still while his hair is coloured.
    m_anim_1->speed = 0;
    StartRoutine(Step03Tutorial(0, 3));
    m_tutorialCor_2 = StartRoutine(m_TTouch->ClickTutorial({-440, 440, 0}, 3, 0.35f));
}

void TamselGameManager::OnColorButton(Ref<ButtonInfo> btn) {
    Makeover_TamselFramework::OnColorButton(btn);
    // Read after the framework has handled the press. The count is tested first, so a shorter list
    // is never indexed past its end.
    if (m_isChanged.Count() >= 3 && m_isChanged[0] && m_isChanged[1] && m_isChanged[2])
        StageClear();
}

// The clothes and the accessories.

void TamselGameManager::AwakeStage04() {
    const Ref<Container> parts = m_mainCharater->Get<Container>();
    const List<Ref<Sprite>>* sets[] = {&Sprite_Set_1, &Sprite_Set_2, &Sprite_Set_3};
    for (int part = 0; part < 3 && part < parts->sprites.Count(); ++part) {
        // The saved choice for a part picks from the set of the same number. A value outside the
        // set, such as -1, leaves the sprite as it was.
        const int chosen = MakeoverData_TamselManager::NowData->At(part);
        if (chosen >= 0 && chosen < sets[part]->Count())
            parts->sprites[part]->sprite = (*sets[part])[chosen];
    }
    m_mainCharater->SetLocalPosition({-536, 117, 0});
    m_clothesParents = Required("parts_body");
    m_acsrParents = Required("acsr");
    m_anim_1 = Required("tamsel_head_basic")->Get<Animator>();
    m_anim_2 = Required("tamsel_body_basic")->Get<Animator>();
    m_anim_3 = Required("tamsel_acsr_basic")->Get<Animator>();
    m_fx_changeItem1 = Required("fx_acsr");
    m_fx_changeItem2 = Required("fx_body");
    m_fx_tamsel_out = Required("fx_tamsel_out");
    for (const Ref<SceneObject>& effect : {m_fx_changeItem1, m_fx_changeItem2, m_fx_tamsel_out})
        effect->SetActive(false);
    // Called last, when the parents, animators and effects above are already in place.
    Makeover_TamselFramework::AwakeStage04();
}

void TamselGameManager::ItemBtnAction(Ref<ButtonInfo> btn) {
    // The shift by one means the first button shows child 1; child 0 has no button of its own.
    StartRoutine(ItemOneUpdate(btn->index + 1, itemPageDis ? m_acsrParents : m_clothesParents, itemPageDis));
}

// The parent is passed by value because the routine goes on after the button's call has returned
// and needs the reference then.
Routine TamselGameManager::ItemOneUpdate(int index, Ref<SceneObject> parent, bool accessory) {
    co_await NextFrame();
    if (!parent || index >= parent->ChildCount())
        co_return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        parent->Child(i)->SetActive(i == index);
    const Ref<SceneObject> item = parent->Child(index);
    if (accessory) {
        m_anim_3 = item->Get<Animator>();
        // An accessory follows the body's clip, so its name is built from Anim_2_name. The item
        // may have no animator, and then nothing plays.
        if (m_anim_3)
            m_anim_3->Play(Tap + Anim_2_name, 0);
        Restart(m_fx_changeItem1);
        const bool low = index == 2 || index == 7 || index == 8;
        m_fx_changeItem1->SetLocalPosition({0, low ? 100.0f : 350.0f, 0});
    } else {
        m_anim_2 = item->Get<Animator>();
        const std::string& name = item->name;
        Anim_2_name = name.starts_with(BODY_PREFIX) ? name.substr(BODY_PREFIX.size()) : name;
        Restart(m_fx_changeItem2);
        // Must be set before AnimUpdate, which plays it on the accessory. For "tamsel_body_basic"
        // head and body get "tap_basic" and the accessory gets "tap_body_basic".
        Anim_3_name = Tap_Body + Anim_2_name;
        AnimUpdate(Tap + Anim_2_name, 0, true);
    }
}

// The ending.

void TamselGameManager::Ending() {
    if (m_fx_tamsel_out)
        m_fx_tamsel_out->SetActive(false);
    AnimUpdate("ending_" + Anim_2_name, 0, false);
    m_mainCharater->SetLocalPosition({0, -100, 0});
    Makeover_TamselFramework::Ending();
    if (const Ref<SceneObject> party = ChildOrNone(m_bg->Owner(), 0))
        party->SetActive(true);
    NextButton->SetActive(false);
    // Clip and position are set again after the framework's Ending, so these values are the ones
    // that last.
    AnimUpdate("ending_" + Anim_2_name, 0, false);
    m_mainCharater->SetLocalPosition({-4, 97, 0});
    if (const Ref<SceneObject> shine = ChildOrNone(m_anim_2 ? m_anim_2->Owner() : nullptr, 1))
        shine->SetActive(true);
    // The dressed Tamsel answers a tap.
    if (const Ref<TouchReciever> tap = m_mainCharater->Get<TouchReciever>())
        tap->SetOnTouchBegin([this](Touch touch) { EndingTouch(touch); });
}

// Speech and sound of the previous tap are stopped first, so quick taps do not pile up. The
// effects are restarted for the same reason: they may still be active from the last tap.
void TamselGameManager::EndingTouch(Touch) {
    StopSpeech();
    if (m_nowSound) {
        SoundPlayer::Instance()->Stop(m_nowSound);
        m_nowSound = {};
    }
    PlaySpeechRamdon(Names::EndingTap, 4);
    m_nowSound =
        SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(Names::EndingSFX + std::to_string(Random::Int(1, 3))), 1);
    AnimUpdate("ending_" + Anim_2_name, 0, false);
    const Ref<SceneObject> party = ChildOrNone(m_bg->Owner(), 0);
    Restart(ChildOrNone(party, 0));
    Restart(ChildOrNone(party, 1));
    Restart(ChildOrNone(m_anim_2 ? m_anim_2->Owner() : nullptr, 1));
}

}
