/*
 * Folds the filled tortilla and shows a face that reacts to its sauce. A swipe seen by
 * TacoToppingDough, or CuttingManager's DoughTaco, leads to RollUpTheTaco; the finished taco
 * replaces the tortilla, and "ShowParticleAnim" goes back to CuttingManager, which has a closing
 * line spoken and calls DoNextStep. The two talk through bus messages, so both must have started
 * before a fold. EndingCanvas reads endingIdx to pick face, sound and line, and calls ShowEnding
 * once the line and a least time have passed.
 */
#include "games/cooking/taco/taco_fold.h"

#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_page_support.h"
#include "games/cooking/taco/taco_scene_manager.h"

namespace Quorbel::Cooking {
namespace {

using TacoPage::Game;

struct Reaction {
    const char* face;
    const char* intro;
    const char* voice; ///< None for the taco without sauce.
};

// By `endingIdx` - 1: the sauces in their buttons' order, then none.
constexpr Reaction REACTIONS[] = {
    {"face_cheese", "cheese ending", "02.taco_cheese heaven"},
    {"face_chili", "jalapeno ending", "02.taco_so spicy"},
    {"face_yogurt", "sour cream ending", "02.taco_delightful"},
    {"face_pepper", "pepper ending", "02.taco_spicy punch"},
    {"face_tomato", "Taco_ketchup ending", "02.taco_sweet ketchup"},
    {"face_mustard", "Taco_mustard ending", "02.taco_incredible"},
    {"face_avocado", "guacamole ending", "02.taco_fresh taste"},
    {"face_salt", "salt ending", "02.taco_oh no too salty"},
    {"face_nothing", "no sauce", nullptr},
};

}

// The fold page.

void CuttingManager::OnCreate() {
    TacoPage::PauseHint();
    newTaco = Game()->pizzaObj;
    newTaco->SetLocalPosition(TACO_AT);
    newTaco->SetLocalScale(1);
    newTaco->SetLocalEuler(Vec3::ZERO);
    // Hidden images are included, so a part that is shown later is opaque as well.
    for (const Ref<Image>& image : newTaco->GetAllInChildren<Image>(Hidden::Include))
        image->SetAlpha(1);
    ShowTuto();
    Msg::Send("DisColorObjEnable");
    Game()->HideCheckBtn();
    PlayVoiceCor = StartRoutine(PlayVoice());
}

void CuttingManager::OnStart() {
    Msg::Add("HideTutoRoll", &CuttingManager::HideTutoRoll, this);
    Msg::Add("DoughTaco", &CuttingManager::DoughTaco, this);
    Msg::Add("ShowParticleAnim", &CuttingManager::ShowParticleAnim, this);
}

void CuttingManager::ShowTuto() {
    TacoSceneManager::curStepType = TacoEveryStepType::Reaction;
    AudioMgr::Instance()->GetEffectClip("try to touch", false);
    if (PastaTutorial::Instance)
        (*PastaTutorial::Instance)->DrawTutorial(HINT_FROM, HINT_TO, false);
}

Routine CuttingManager::PlayVoice() {
    AudioMgr::Instance()->PlayVoice("02.taco_lets fold");
    co_await Seconds(SECOND_LINE_DELAY);
    AudioMgr::Instance()->PlayVoice("02.taco_gently fold");
}

void CuttingManager::HideTutoRoll() {
    TacoPage::PauseHint();
}

void CuttingManager::DoughTaco() {
    Msg::Send("RollUpTheTaco");
}

void CuttingManager::ShowParticleAnim() {
    AudioMgr::Instance()->GetEffectClip("last star", false);
    Msg::Send("ShowParticle_glitter");
    StartRoutine(RndomPlayVoice());
}

Routine CuttingManager::RndomPlayVoice() {
    // A fold within the first 2.8 s would otherwise be followed by "gently fold", spoken over the
    // closing line.
    PlayVoiceCor.Stop();
    co_await AudioMgr::Instance()->PlayRandomVoiceAwait(m_closingLines);
    Game()->DoNextStep();
}

// The fold.

void TacoToppingDough::OnStart() {
    Msg::Add("DisColorObjEnable", &TacoToppingDough::DisColorObjEnable, this);
    Msg::Add("RollUpTheTaco", &TacoToppingDough::RollUpTheTaco, this);
}

void TacoToppingDough::OnFrame() {
    if (isRoll)
        return;
    if (Input::MousePressed())
        startPos = Input::MousePosition();
    if (!Input::MouseReleased())
        return;
    endPos = Input::MousePosition();
    const Ref<SceneObject> page = Scenes::Find("Step9");
    // The length counts in any direction, and the end need only be higher than the start: (100,
    // 300) to (120, 520) is about 221 pixels and folds, while the same path downwards does not.
    // The page is checked on release, since this component also runs while other pages are shown.
    if ((endPos - startPos).Length() > swipeDistanceThreshold && endPos.y > startPos.y && page && page->IsActive())
        RollUpTheTaco();
}

void TacoToppingDough::DisColorObjEnable() {
    if (!colorObj)
        return;
    if (const Ref<Graphic> sauce = colorObj->Get<Graphic>())
        sauce->raycastTarget = false;
}

void TacoToppingDough::RollUpTheTaco() {
    // Set before the routine starts, so a swipe during the 0.1 s fold cannot start another.
    isRoll = true;
    Msg::Send("HideTutoRoll");
    StartRoutine(ShowAndHideTacoSkeleton());
}

Routine TacoToppingDough::ShowAndHideTacoSkeleton() {
    SkeletonAnimUtil::Play(tacoSkeleton, "bing2", false);
    co_await Seconds(FOLD_SECONDS);
    AudioMgr::Instance()->PlayEffect("fold taco");
    // Nothing in this routine waits from here on, so fillings, sauce and skeleton give way to the
    // finished taco together.
    Msg::Send("HideSourceParent");
    Msg::Send("HidePizzaObjs");
    ShowCookedFilling();
    tacoCompleteObj->SetActive(true);
    if (colorObj)
        colorObj->SetActive(false);
    tacoSkeleton->Owner()->SetActive(false);
    Msg::Send("ShowParticleAnim");
    TacoSceneManager::curStepType = TacoEveryStepType::None;
}

void TacoToppingDough::ShowCookedFilling() {
    // Meat is 1 and becomes place 0, Egg is 3 and becomes 2. Default gives -1, which matches no
    // place, so every filling is hidden.
    const int cooked = int(Game()->cookName) - int(TacoStirFoodType::Meat);
    for (int food = 0; food < cookedFillings.Count(); ++food)
        if (cookedFillings[food])
            cookedFillings[food]->SetActive(food == cooked);
}

// The ending.

void EndingCanvas::OnCreate() {
    AudioMgr::Instance()->StopAllVoices();
    reactionsName.Clear();
    reactionIntroSounds.Clear();
    reactionSounds.Clear();
    for (const Reaction& reaction : REACTIONS) {
        reactionsName.Add(reaction.face);
        reactionIntroSounds.Add(reaction.intro);
        // Skipping the missing voice leaves 8 voices beside 9 faces. The places agree only because
        // the entry without a voice stands last; one further up would shift the voices after it.
        if (reaction.voice)
            reactionSounds.Add(reaction.voice);
    }
    TacoSceneManager::curStepType = TacoEveryStepType::End;
}

void EndingCanvas::OnStart() {
    StartRoutine(LoadEndingAni());
}

Routine EndingCanvas::LoadEndingAni() {
    co_await Seconds(FACE_DELAY);
    int index = Game()->endingIdx;
    // Only the sauces and the taco without sauce have a reaction; anything else ends as a taco without sauce would.
    if (index < 1 || index > NO_SAUCE) {
        Log::Warning("[Taco] There is no ending {}; the plain one shows", index);
        index = NO_SAUCE;
    }
    const std::string& name = reactionsName[index - 1];
    if (const Ref<SceneObject> face = animPos ? animPos->Find(name) : nullptr) {
        face->SetActive(true);
        face->SetLocalPosition(Vec3::ZERO);
        face->SetLocalScale(1);
    } else {
        Log::Error("[Taco] There is no face {}", name);
    }
    const float shownAt = Time::Now();
    co_await corReactionSound(index);
    // A line of 1 s leaves 1.5 s to wait, and one of 4 s leaves none. Without sauce there is no
    // line, so nearly all of the 2.5 s is waited here.
    const float passed = Time::Now() - shownAt;
    if (passed < LEAST_SECONDS)
        co_await Seconds(LEAST_SECONDS - passed);
    Game()->ShowEnding(true);
}

Routine EndingCanvas::corReactionSound(int index) {
    AudioMgr::Instance()->GetEffectClip(reactionIntroSounds[index - 1], false);
    // Index 3 plays reactionSounds[2]; 9 exceeds the 8 voices, so the taco without sauce gets its
    // intro sound alone. The routine waits for the voice but not for the intro sound.
    if (index <= reactionSounds.Count())
        co_await AudioMgr::Instance()->PlayVoiceWait(reactionSounds[index - 1]);
}

void EndingCanvas::OnDisable() {
    if (const Ref<TacoBaseGameManager> game = Game())
        game->endingIdx = -1;
}

// The bursts.

void EndingParticleSpawn::OnStart() {
    StartRoutine(corEndingParticle());
}

Routine EndingParticleSpawn::corEndingParticle() {
    co_await Seconds(BURST_SECONDS);
    // Positions count from the middle: a width of 1920 gives x = 640, so bursts fall between -640
    // and 640.
    x = float(Screen::Width() / 3);
    y = float(Screen::Height() / 3);
    for (int burst = 0; burst < BURSTS; ++burst) {
        const Ref<SceneObject> made = endingParticle->Copy(Owner());
        made->SetActive(true);
        made->SetLocalPosition({Random::Float(-x, x), Random::Float(-y, y), 0});
        co_await Seconds(BURST_SECONDS);
    }
}

}
