/*
 * Lets the child choose a filling and then stir it in the pan until it is done. `ChooseTopping`
 * stores the choice in the game's `cookName`, from which `StirManager` takes its skeleton and its
 * cooking sound, so the choice has to come first. The spatula and the pan know each other only
 * through named messages: `ShovelObj` reports the first drag, each entry into the pan and the
 * release, and `StirManager` tells it when to vanish. `OnFrame` turns the animation's progress
 * into the bar, and a full bar starts the serving.
 */
#include "games/cooking/taco/taco_stir.h"

#include "games/cooking/shared/cooking_parts.h"
#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_page_support.h"

namespace Quorbel::Cooking {
namespace {

constexpr const char* STIR = "animation1";

/// The sound of the filling in the pan.
const char* CookSound(TacoStirFoodType food) {
    // `Default` gives null, so callers test the name before they play or stop it.
    switch (food) {
    case TacoStirFoodType::Meat:
        return "cook meat";
    case TacoStirFoodType::Egg:
        return "cook egg";
    case TacoStirFoodType::Bean:
        return "cook beans";
    case TacoStirFoodType::Default:
        break;
    }
    return nullptr;
}

}

// The filling page.

void ChooseTopping::OnStart() {
    Init();
    AddEvent();
}

void ChooseTopping::Init() {
    AudioMgr::Instance()->PlayVoice("02.taco_which in taco");
    TacoPage::Game()->HideCheckBtn();
    ShowTuto();
}

void ChooseTopping::ShowTuto() {
    TacoSceneManager::curStepType = TacoEveryStepType::ChooseTopping;
    tutoCor = StartRoutine(Tuto());
}

void ChooseTopping::AddEvent() {
    Msg::Add("MeatClick", &ChooseTopping::MeatClick, this);
    Msg::Add("EggClick", &ChooseTopping::EggClick, this);
    Msg::Add("BeansClick", &ChooseTopping::BeansClick, this);
}

// Runs until `ShowSelect` stops it. The index goes 0, 1, 2, 0, so each filling is pointed at for
// 1.5 s and a round takes about 4.5 s.
Routine ChooseTopping::Tuto() {
    for (int at = 0;; at = (at + 1) % 3) {
        if (PastaTutorial::Instance)
            PastaTutorial::Instance->TouchTutorial(HINTS[at], false);
        co_await Seconds(HINT_SECONDS);
        TacoPage::PauseHint();
    }
}

// `cookName` is set before the flow moves on, because the stir page reads it as it starts. For the
// egg, 2 goes into `curIndex` while `cookName` becomes `Egg`, the third kind there.
void ChooseTopping::Choose(int code, TacoStirFoodType food) {
    if (isClick)
        return;
    isClick = true;
    AudioMgr::Instance()->GetEffectClip("flip", false);
    curIndex->Add(code);
    TacoPage::Game()->cookName = food;
    StartRoutine(ShowSelect());
}

Routine ChooseTopping::ShowSelect() {
    // The loop is stopped first, or it could put up another hand after `EndHint`.
    tutoCor.Stop();
    TacoPage::EndHint();
    for (const Ref<SceneObject>& mark : selectObjs)
        TacoPage::Show(mark, false);
    for (const int code : *curIndex) {
        // Codes count from 1, so the egg's 2 shows `selectObjs[1]`; a code outside the list is
        // passed over.
        if (code >= 1 && code <= selectObjs.Count())
            TacoPage::Show(selectObjs[code - 1], true);
    }
    co_await Seconds(NEXT_DELAY);
    TacoPage::Game()->DoNextStep();
}

void ChooseTopping::OnDisable() {
    // The list is static and outlives the page: left full, it would mark the old choice again next
    // time.
    curIndex->Clear();
}

// The stir-fry page.

void StirManager::OnCreate() {
    AudioMgr::Instance()->PlayVoice("02.taco_cook frying pan");
}

void StirManager::OnStart() {
    AudioMgr::Instance()->SetGetUpdatingEffectCorNull();
    AddEvent();
    Init();
    ShowStirToolTuto();
    smoke = Owner()->Find(SMOKE_PATH);
    PlayStirSoundCor = StartRoutine(PlayStirSound());
}

void StirManager::AddEvent() {
    Msg::Add("PlayStirSkeleton", &StirManager::PlayStirSkeleton, this);
    Msg::Add("StopStirSkeleton", &StirManager::StopStirSkeleton, this);
    Msg::Add("ShowStriTutoObj", &StirManager::ShowTuto, this);
}

// Needs a chosen filling: `Bean` is 2 and takes `stirSkeletons[1]`, while `Default` has no
// skeleton. The duration is kept as the divisor for the bar.
void StirManager::Init() {
    curSkeleton = stirSkeletons[int(TacoPage::Game()->cookName) - 1];
    curSkeleton->Owner()->SetActive(true);
    duration = curSkeleton->Duration(STIR);
}

void StirManager::ShowStirToolTuto() {
    TacoSceneManager::curStepType = TacoEveryStepType::Cook;
    StartRoutine(ShowToolTutoIenum());
}

Routine StirManager::ShowToolTutoIenum() {
    co_await Seconds(0.3f);
    AudioMgr::Instance()->PlayEffect("flipper guide");
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->TouchTutorial(TOOL_HINT, false);
}

Routine StirManager::PlayStirSound() {
    // The cooking sound waits for the first stir, not for the page to open.
    co_await Until([this] { return isStrat; });
    if (const Ref<TacoBaseGameManager> game = TacoPage::Game())
        if (const char* sound = CookSound(game->cookName))
            AudioMgr::Instance()->PlayEffect(sound, true);
}

// Answers the message the spatula sends once, on its first drag: the hint at the tool gives way to
// the stirring hand 0.2 s later.
void StirManager::ShowTuto() {
    TacoPage::PauseHint();
    StartRoutine(ShowMixTuto());
}

Routine StirManager::ShowMixTuto() {
    co_await Seconds(0.2f);
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->MixTutorial(false);
}

// Runs each time the dragged spatula enters the pan. The first entry starts the animation at speed
// 1; later ones find it on track 0 and set its speed to 0.8, so it goes on from where it stopped
// instead of starting over.
void StirManager::PlayStirSkeleton() {
    isStrat = true;
    TacoPage::EndHint();
    if (sliderImg->FillAmount() >= 1)
        return;
    if (curSkeleton->AnimationName(0) == STIR) {
        curSkeleton->timeScale = RESUME_SPEED;
        return;
    }
    // A spatula let go before it ever reached the pan froze the skeleton: the first stir moves all the same.
    curSkeleton->timeScale = 1;
    SkeletonAnimUtil::Play(curSkeleton, STIR, false);
}

void StirManager::StopStirSkeleton() {
    // A time scale of 0 holds the track time too, so the bar comes to rest with the animation.
    if (curSkeleton)
        curSkeleton->timeScale = 0;
}

void StirManager::OnFrame() {
    if (!isEnd && isStrat)
        StirSliderAdd();
}

// The bar heads for the share already played: 1.5 s of a 3 s animation gives 0.5. Each frame
// replaces the running tween with a new one, so the fill trails its target smoothly. The end is
// judged by the fill itself, at 0.99, so it comes when the bar looks full and not when the
// animation gets there.
void StirManager::StirSliderAdd() {
    if (curSkeleton->AnimationName(0) == STIR && duration > 0) {
        currentPlaytime = float(curSkeleton->Current(0)->trackTime);
        Tween::CancelOn(sliderImg);
        Tween::Fill(sliderImg, currentPlaytime / duration, FILL_SECONDS);
    }
    if (sliderImg->FillAmount() < DONE)
        return;
    // From here on `OnFrame` no longer calls this method, so the steps below happen once.
    isEnd = true;
    Msg::Send("HideShovelToolObj");
    PanMoveAndRotate();
    TacoSceneManager::curStepType = TacoEveryStepType::None;
    TacoPage::Game()->ShowCheckBtn();
}

void StirManager::PanMoveAndRotate() {
    TacoPage::Show(fireObj, false);
    StartRoutine(SetPlantSp());
}

// Serves the dish while the check button is already up. The smoke goes after 0.5 s, and the
// cooking sound stops 1.5 s after that, when the dish has been placed.
Routine StirManager::SetPlantSp() {
    AudioMgr::Instance()->PlayEffect("progress done");
    co_await Seconds(0.5f);
    TacoPage::Show(smoke, false);
    // The stirring may have ended with the spatula let go, which froze the skeleton: the dish is served moving.
    curSkeleton->timeScale = 1;
    SkeletonAnimUtil::Play(curSkeleton, "animation2", false);
    co_await Seconds(1);
    AudioMgr::Instance()->PlayEffect("placing");
    co_await Seconds(0.5f);
    SkeletonAnimUtil::Play(curSkeleton, "standby2", false);
    // The routine is stopped before the sound, so that it cannot start the sound again afterwards.
    PlayStirSoundCor.Stop();
    StopFoodEffect();
    DoParticle("circle");
    co_await AudioMgr::Instance()->PlayVoiceWait("02.taco_perfect");
    StartRoutine(ShowTipsVoice());
}

Routine StirManager::ShowTipsVoice() {
    co_await Seconds(TIPS_DELAY);
    AudioMgr::Instance()->PlayVoice("03.sandwich_press green when done");
}

void StirManager::StopFoodEffect() {
    // Also called while the page is closing, so the game and the sound service are both tested.
    const Ref<TacoBaseGameManager> game = TacoPage::Game();
    const Ref<AudioMgr> audio = AudioMgr::Instance();
    if (game && audio)
        if (const char* sound = CookSound(game->cookName))
            audio->StopEffect(std::string(sound));
}

void StirManager::DoParticle(const std::string& name) {
    TacoPage::Trigger(particleAnim, name);
}

void StirManager::OnDisable() {
    PlayStirSoundCor.Stop();
    StopFoodEffect();
}

void StirManager::OnDestroy() {
    PlayStirSoundCor.Stop();
    StopFoodEffect();
    // The sound service is gone once the library is closing.
    if (const Ref<AudioMgr> audio = AudioMgr::Instance())
        audio->SetGetUpdatingEffectCorNull();
}

// The spatula.

void ShovelObj::OnCreate() {
    boxCol = Owner()->GetInChildren<BoxCollider2D>(Hidden::Include);
}

void ShovelObj::OnStart() {
    Msg::Add("HideShovelToolObj", &ShovelObj::HideShovelToolObj, this);
}

void ShovelObj::OnBeginDrag(const PointerEvent&) {
    isRotating = true;
    if (const Ref<GlowObj> glow = Get<GlowObj>())
        glow->DestroyComponent();
    // The picture is made transparent, not switched off, so the component stays in place during
    // the drag.
    if (const Ref<Image> image = Get<Image>())
        image->color = Color::WHITE.WithAlpha(0);
}

void ShovelObj::OnDrag(const PointerEvent& event) {
    if (!isGuide) {
        isGuide = true;
        Msg::Send("ShowStriTutoObj");
    }
    Owner()->SetPosition(Vec3(event.position, 0));
}

void ShovelObj::OnOverlapBegin(Ref<Collider2D> other) {
    // An entry is what counts: after a release, the spatula has to cross into the pan or one of
    // its spots again before the filling moves.
    if (isRotating && (other->Owner()->name == "pan" || other->Owner()->name == "MixTrrigger"))
        Msg::Send("PlayStirSkeleton");
}

void ShovelObj::OnEndDrag(const PointerEvent&) {
    isRotating = false;
    Msg::Send("StopStirSkeleton");
}

// The cooked look.

void CookChangeObj::OnCreate() {
    spr = Get<Image>();
}

void CookChangeObj::DoCook(bool isBurn) {
    // If no picture is set for this result, the present one stays.
    const Ref<Sprite>& look = isBurn ? badCookSprite : goodCookSprite;
    if (look && spr)
        spr->sprite = look;
}

}
