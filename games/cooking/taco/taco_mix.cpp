/*
 * Runs the page where ingredients are dragged into a bowl and then stirred. An ingredient sends
 * "PushObjVoice" when pressed and "PushObjInBowl" when dropped rightly; MixManager answers both,
 * shows the ingredient in the bowl and counts it. At the fourth it brings out the whisk and the
 * stirring triggers, whose overlaps fill the manager's slider until one of them completes the
 * step. GlowController pulses behind the ingredients still waiting, and its hint returns when the
 * idle timer in OnFrame runs out. One index stands for the same ingredient throughout: in the glow
 * images, the sounds, the buttons and the bowl's children.
 */
#include "games/cooking/taco/taco_mix.h"

#include "games/cooking/shared/cooking_parts.h"
#include "games/cooking/shared/finger_hints.h"
#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_page_support.h"

namespace Quorbel::Cooking {
namespace {

// By ingredient: 0 water, 1 flour, 2 olive oil, 3 egg.
const char* const NAMES[] = {"02.taco_water", "02.taco_flour", "02.taco_olive oil", "02.taco_egg"};
const char* const DROPS[] = {"water", "flour", "olive oil", "egg"};
constexpr int FLOUR = 1;

// Gives null for an index outside the table, which callers take as "no sound". The parameter's
// type accepts arrays of exactly four entries, so a table of another length does not compile.
const char* Named(const char* const (&names)[4], int idx) {
    return idx >= 0 && idx < 4 ? names[idx] : nullptr;
}

bool AnyButtonHeld() {
    return Input::MouseHeld(MouseButton::Left) || Input::MouseHeld(MouseButton::Right) ||
           Input::MouseHeld(MouseButton::Middle);
}

}

// The glow.

void GlowController::OnCreate() {
    // The first controller stays in charge: a later one collects no images and hears no messages,
    // and OnStart gives it no pulse routine.
    if (*Instance)
        return;
    Instance = Ref<GlowController>(this);
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        const Ref<Image> image = child->Get<Image>();
        if (image)
            image->color = Color::WHITE.WithAlpha(0);
        // A child without an image still adds its empty entry. Skipping it would shift the later
        // images away from their ingredient indexes, so every user of the list checks for null
        // instead.
        glowImages.Add(image);
    }
    Msg::Add("ShowGlowTuto", &GlowController::ShowGlowTuto, this);
    Msg::Add("HideGlowTuto", &GlowController::HideGlowTuto, this);
}

void GlowController::OnStart() {
    if (*Instance == this)
        StartRoutine(CorWalk());
}

Routine GlowController::CorWalk() {
    while (true) {
        for (int index = 0; index < glowImages.Count(); ++index)
            co_await CorPulse(glowImages[index]);
        // Once every image is hidden a round pulses nothing: it still lets the frame end.
        co_await NextFrame();
    }
}

// One image pulses at a time, since CorWalk waits for this routine. A hidden object ends it at
// once, which is how StopGlowAnim takes an ingredient out of the round; the closing alpha of 0
// keeps the image clear until its next turn.
Routine GlowController::CorPulse(Ref<Image> image) {
    if (!image || !image->Owner()->IsActiveSelf())
        co_return;
    co_await GlowPulse(image, ALPHA_PER_SECOND);
    image->color = Color::WHITE.WithAlpha(0);
}

void GlowController::ShowGlowTuto() {
    for (const Ref<Image>& image : glowImages) {
        if (!image || !image->Owner()->IsActiveSelf())
            continue;
        // The search ends at the first shown image even if it has no hint child, so at most one
        // hint is switched on per call.
        if (image->Owner()->ChildCount() > 0)
            image->Owner()->Child(0)->SetActive(true);
        return;
    }
}

void GlowController::HideGlowTuto() {
    for (const Ref<Image>& image : glowImages) {
        if (!image || !image->Owner()->IsActiveSelf())
            return;
        if (image->Owner()->ChildCount() > 0)
            image->Owner()->Child(0)->SetActive(false);
    }
}

// Only switches the object on; CorWalk notices it on its next pass and does the pulsing.
void GlowController::StartGlowAnim(int idx) {
    if (idx >= 0 && idx < glowImages.Count() && glowImages[idx])
        glowImages[idx]->Owner()->SetActive(true);
}

void GlowController::StopGlowAnim(int idx) {
    if (idx >= 0 && idx < glowImages.Count() && glowImages[idx])
        glowImages[idx]->Owner()->SetActive(false);
}

void GlowController::StopAllGlowAnim() {
    for (int index = 0; index < glowImages.Count(); ++index)
        StopGlowAnim(index);
}

// An ingredient.

void Step1FoodMoveOrClick::OnStart() {
    Msg::Add("DisEnableFun", &Step1FoodMoveOrClick::DisEnableFun, this);
}

void Step1FoodMoveOrClick::OnPointerDown(const PointerEvent&) {
    // A second finger on an ingredient already dragged leaves its place as it was: taken from mid-air, the place would
    // be where the ingredient is let go, and it could lie over another one there for good.
    if (!m_dragging)
        startPosition = Owner()->Position();
    Msg::Send("PushObjVoice", index);
}

void Step1FoodMoveOrClick::OnBeginDrag(const PointerEvent&) {
    // The same guard as in OnPointerDown: only the first finger's drag records the place to return
    // to.
    if (!m_dragging)
        startPosition = Owner()->Position();
    m_dragging = true;
    if (GlowController::Instance)
        GlowController::Instance->StopGlowAnim(index);
}

void Step1FoodMoveOrClick::OnDrag(const PointerEvent& event) {
    // The page's canvas lays the world over the screen, pixel for pixel.
    Owner()->SetPosition(Vec3(event.position, 0));
}

void Step1FoodMoveOrClick::OnOverlapBegin(Ref<Collider2D> other) {
    isCorrectPosition = other->Owner()->name == collisionName;
}

void Step1FoodMoveOrClick::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
    // The ingredient goes home whether or not the drop was right, because the bowl shows its own
    // child for it. A wrong drop also lights the glow that OnBeginDrag put out.
    Owner()->SetPosition(startPosition);
    if (!isCorrectPosition) {
        if (GlowController::Instance)
            GlowController::Instance->StartGlowAnim(index);
        return;
    }
    Msg::Send("PushObjInBowl", index);
    DisEnableFun(index);
}

void Step1FoodMoveOrClick::OnPointerUp(const PointerEvent&) {
    // The length is squared, so 1e-10 means a distance under 0.00001: a press that moved nothing.
    // DisEnableFun then turns off the button, but leaves this component enabled as long as
    // isCorrectPosition is false.
    if ((Owner()->Position() - startPosition).SqrLength() < 1e-10f)
        DisEnableFun(index);
}

void Step1FoodMoveOrClick::DisEnableFun(int idx) {
    // The message reaches every ingredient on the page, so each one answers to its own index
    // alone.
    if (idx != index)
        return;
    if (const Ref<Button> button = Get<Button>())
        button->SetEnabled(false);
    if (isCorrectPosition)
        SetEnabled(false);
}

// The page's manager.

void MixManager::OnCreate() {
    Instance = Ref<MixManager>(this);
}

void MixManager::OnStart() {
    // GlowController registers for this message in OnCreate rather than OnStart, so that it can
    // already be listening when this is sent.
    Msg::Send("ShowGlowTuto");
    TacoSceneManager::curStepType = TacoEveryStepType::Ingredients;
    TacoPage::Game()->HideCheckBtn();
    Msg::Add("PushObjInBowl", &MixManager::PushObjInBowl, this);
    Msg::Add("PushObjVoice", &MixManager::PushObjVoice, this);
}

void MixManager::PushObjVoice(int idx) {
    if (const char* line = Named(NAMES, idx))
        AudioMgr::Instance()->PlayVoice(line);
}

void MixManager::PushObjInBowl(int idx) {
    if (idx == FLOUR)
        TacoPage::Show(flourBg, true);
    Msg::Send("DisEnableFun", idx);
    // Past 0.95 on the mixing bar an ingredient is no longer counted or shown in the bowl. The
    // flour background and the "DisEnableFun" message come before this check and happen
    // regardless.
    if (slider->Value() > FINISHED)
        return;
    // Buttons sit one place further on than ingredients: flour, index 1, has its button at child
    // 2, so at least three children are needed for it.
    if (idx + 1 < buttonsObj->ChildCount())
        if (const Ref<Button> button = buttonsObj->Child(idx + 1)->Get<Button>())
            button->interactable = false;
    if (const char* effect = Named(DROPS, idx))
        AudioMgr::Instance()->GetEffectClip(effect, false);
    Msg::Send("HideGlowTuto");
    // From here on OnFrame counts idle time; before the first ingredient it returns at once.
    isStartShowTuto = true;
    DoPushObjInBowl(idx);
}

void MixManager::DoPushObjInBowl(int idx) {
    DoParticle("framework");
    TacoPage::PauseHint();
    if (idx < bowlObj->ChildCount())
        bowlObj->Child(idx)->SetActive(true);
    ++activateToolCnt;
    // The count goes up after each ingredient, so 1, 2 and 3 pass by and 4 opens the mixing. A
    // fifth would run this block again, with its sounds and effect.
    if (activateToolCnt >= MIX_FROM) {
        TacoSceneManager::curStepType = TacoEveryStepType::IngredientsMix;
        if (PastaTutorial::Instance)
            PastaTutorial::Instance->MixTutorial(false);
        TacoPage::Show(bowlGlowObj, true);
        TacoPage::Show(tool, true);
        for (const Ref<SceneObject>& trigger : mixTriggers)
            TacoPage::Show(trigger, true);
        AudioMgr::Instance()->GetEffectClip("notice", false);
        AudioMgr::Instance()->PlayVoice("02.taco_mix them up");
        DoParticle("framework");
    }
    if (GlowController::Instance)
        GlowController::Instance->StopGlowAnim(idx);
}

void MixManager::DoBubble() {
    TacoPage::Show(bowlGlowObj, false);
    // Each counted stir shows one more bubble. With three children, stirs one to three show
    // children 0, 1 and 2, and later ones change nothing.
    if (bubbles && curBubbleIdx <= bubbles->ChildCount() - 1) {
        bubbles->Child(curBubbleIdx)->SetActive(true);
        ++curBubbleIdx;
    }
}

void MixManager::DoParticle(const std::string& name) {
    TacoPage::Trigger(particleAnim, name);
}

void MixManager::ResetTimer() {
    elapsedTime = 0;
    isIdle = false;
}

void MixManager::DoTutoRotateObjAnim() {
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->MixTutorial(false);
}

void MixManager::OnFrame() {
    if (!isStartShowTuto)
        return;
    if (AnyButtonHeld()) {
        ResetTimer();
        return;
    }
    elapsedTime += Time::Delta();
    // isIdle lets the hint go out once per still stretch. With idleTime at 3, it is sent in the
    // frame where the sum reaches 3 seconds, and not again until a held button clears both values
    // through ResetTimer.
    if (elapsedTime >= idleTime && !isIdle) {
        isIdle = true;
        Msg::Send("ShowGlowTuto");
    }
}

// The whisk.

void bowl::OnPointerDown(const PointerEvent& event) {
    if (toolObj)
        toolObj->SetPosition(Vec3(event.position, 0));
}

void bowl::OnDrag(const PointerEvent& event) {
    if (toolObj)
        toolObj->SetPosition(Vec3(event.position, 0));
}

void ToolObj::OnCreate() {
    // Hidden children are searched too, so a collider on an object that starts switched off is
    // still found.
    boxCol = Owner()->GetInChildren<BoxCollider2D>(Hidden::Include);
}

void ToolObj::OnStart() {
    Msg::Add("HideStick", &ToolObj::HideStick, this);
}

void ToolObj::OnBeginDrag(const PointerEvent&) {
    // Later drags find no GlowObj here and just set the image's alpha to 0 again.
    if (const Ref<GlowObj> glow = Get<GlowObj>())
        glow->DestroyComponent();
    if (const Ref<Image> image = Get<Image>())
        image->color = Color::WHITE.WithAlpha(0);
}

void ToolObj::OnDrag(const PointerEvent& event) {
    Owner()->SetPosition(Vec3(event.position, 0));
}

// Stirring.

void MixTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->Owner()->name != "tool")
        return;
    AudioMgr::Instance()->PlayUpdatingEffect("mix", false);
    // The count belongs to this trigger alone, so two entries into different triggers do not add
    // up to a stir. The bar and the bubbles are shared through the manager.
    ++collideCnt;
    if (collideCnt < 2)
        return;
    Log::Info("Mix Action");
    const Ref<MixManager> manager = *MixManager::Instance;
    const Ref<Slider> slider = manager->slider;
    const float from = slider->Value();
    // From an empty bar, with stirs at least 0.2 seconds apart, seven counted stirs bring it to
    // 7/7. The eighth then reads about 1, which is above 0.99, and completes the step.
    Tween::Value(slider, from, from + STIR_SHARE, STIR_SECONDS, [slider](float value) { slider->SetValue(value); });
    manager->DoBubble();
    // The tween has not moved yet: this sees what the stirs before it reached.
    if (!*canNextStep && slider->Value() > FULL)
        Complete();
    TacoPage::PauseHint();
    collideCnt = 0;
}

void MixTrigger::Complete() {
    // Set first, and shared by the triggers, so that a further stir in any of them does not
    // complete the step a second time.
    canNextStep = true;
    if (const Ref<ToolObj> whisk = Scenes::FindComponent<ToolObj>())
        whisk->Owner()->SetActive(false);
    TacoPage::PauseHint();
    AudioMgr::Instance()->StopEffect(std::string("mix"));
    TacoSceneManager::curStepType = TacoEveryStepType::None;
    const Ref<TacoBaseGameManager> game = TacoPage::Game();
    game->ShowCheckBtn();
    StartRoutine(ShowTipsVoice());
    MixManager::Instance->DoParticle("circle");
    // With the glow images hidden, a "ShowGlowTuto" sent later by the idle timer finds no shown
    // image and brings up no hint.
    if (GlowController::Instance)
        GlowController::Instance->StopAllGlowAnim();
    game->MixManagerCheckBtnAnim();
    if (const Ref<SceneObject> prompt = Scenes::Find("Canvas_Tuto_Next"); prompt && prompt->ChildCount() > 0)
        prompt->Child(0)->SetActive(true);
}

Routine MixTrigger::ShowTipsVoice() {
    co_await Seconds(TIPS_DELAY);
    AudioMgr::Instance()->PlayVoice("03.sandwich_press green when done");
}

void MixTrigger::OnDisable() {
    canNextStep = false;
}

}
