/*
 * Runs the monkey's treatment as a chain of routines in which a scene event starts the next step:
 * the last germ's end brings the bandage, a placed bandage the ice pack, a placed ice pack the
 * talk balloon, and a tap on that the win stamp and the ending. The routines await the spoken line
 * before they show the next tool, so the child cannot use it early. Germs, item targets and the
 * balloon look the game up through `instance()` and leave it out when it is absent. The game
 * itself keeps the counts of destroyed germs and fade steps.
 */
#include "games/body/hospital/monkey_game_manager.h"

namespace Quorbel::Hospital {
namespace {

using Names = MonkeyGameSoundName;

/// The intro's first line starts this far in.
constexpr float FIRST_LINE_SKIP = 0.6f;

void Show(const AnyObject& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

bool MonkeyGameManager::IsIPad() {
    // A 1024 by 768 screen gives 1.33 and counts as a tablet; 1920 by 1080 gives 1.78 and does
    // not. The casts keep the fraction in the division.
    return float(Screen::Width()) / float(Screen::Height()) < TABLET_ASPECT;
}

Routine MonkeyGameManager::PlayIntro() {
    co_await PlayIntroLines(Names::INTRO, Names::INTRO2, FIRST_LINE_SKIP);
}

Routine MonkeyGameManager::SkipIntroSequenceCoroutine() {
    co_await StampIntroAway(stampCtrl, game_step1Animator);
    StartSwabStep();
}

void MonkeyGameManager::StartSwabStep() {
    PlayBGM(Names::BGM);
    swabStepCoroutine = StartRoutine(ShowSwabGuideCoroutine());
}

Routine MonkeyGameManager::ShowSwabGuideCoroutine() {
    // The list has to be filled before the swab shows, because `OnGermDestroyed` compares its
    // count with the list's size.
    InitializeGermList();
    co_await PlayLocSoundCoroutine(Names::MONKEY3_STEP1);
    PlaySound(Names::PARTICLE);
    const Ref<TurtleSwabCtrl> swab = ActiveSwabCtrl();
    Show(swab, true);
    if (swab && swab->animator)
        swab->animator->SetEnabled(true);
}

void MonkeyGameManager::InitializeGermList() {
    // Hidden germs are taken in too, so the total does not depend on which of them are showing at
    // this moment.
    germList = game_step1Animator->GetAllInChildren<MonkeyGerm>(Hidden::Include);
}

void MonkeyGameManager::OnGermDestroyed() {
    ++destroyedGermCount;
    if (destroyedGermCount == germList.Count())
        StartBandageStep();
}

void MonkeyGameManager::FadeMonkeyButtHurt01() {
    if (!ch_monkey_butt_hurt_01)
        return;
    // A negative value means "not read yet". The alpha is read once, before the first tween,
    // because a later call may find the picture already partly faded.
    if (initialHurt01Alpha < 0)
        initialHurt01Alpha = ch_monkey_butt_hurt_01->color.a;
    const int old = hurtFadeStepCount;
    hurtFadeStepCount = Math::Min(old + 1, HurtFadeTotalSteps);
    if (ch_monkey_butt_hurt_02) {
        const Ref<SceneObject> healing = ch_monkey_butt_hurt_02->Owner();
        if (hurtFadeStepCount < HurtFadeTotalSteps) {
            Tween::CancelOn(ch_monkey_butt_hurt_02);
            healing->SetActive(false);
        } else if (old <= HurtFadeTotalSteps - 1) {
            // The healing picture fades in once, as the count goes from 2 to 3. Later calls find
            // `old` already at 3 and leave it alone.
            Tween::CancelOn(ch_monkey_butt_hurt_02);
            healing->SetActive(true);
            ch_monkey_butt_hurt_02->color.a = 0;
            Tween::Alpha(ch_monkey_butt_hurt_02, 1, HurtFadeDuration).Eased(Ease::Linear);
        }
    }
    Tween::CancelOn(ch_monkey_butt_hurt_01);
    // With 3 steps and a starting alpha of 0.9, successive calls fade towards 0.6, 0.3 and 0.
    const float left = 1 - float(hurtFadeStepCount) / HurtFadeTotalSteps;
    Tween::Alpha(ch_monkey_butt_hurt_01, Math::Clamp01(initialHurt01Alpha * left), HurtFadeDuration)
        .Eased(Ease::Linear);
}

void MonkeyGameManager::StartBandageStep() {
    // The flag outlasts the routine, so the step cannot begin again even when its handle is empty.
    if (bandageStepCoroutine || m_bandageBegun)
        return;
    m_bandageBegun = true;
    bandageStepCoroutine = StartRoutine(BandageStepCoroutine());
}

Routine MonkeyGameManager::BandageStepCoroutine() {
    if (const Ref<TurtleSwabCtrl> swab = ActiveSwabCtrl())
        swab->Hide();
    destroyedGermCount = 0;
    co_await PlayLocSoundCoroutine(Names::MONKEY3_STEP2);
    Show(ch_monkey_butt_hurt_02, false);
    ch_monkeyAnim->Play("ch_monkey_idle_guie_band");
    PlaySound(Names::GLOW);
    PlaySound(Names::PARTICLE);
    Show(ActiveBandObj(), true);
}

void MonkeyGameManager::OnBandagePlaced() {
    ch_monkeyAnim->Play("ch_monkey_band");
    Show(ActiveBandObj(), false);
    PlaySound(Names::DOWN);
    StartRoutine(IcepackStepCoroutine());
}

Routine MonkeyGameManager::IcepackStepCoroutine() {
    co_await Seconds(0.5f);
    Show(fx_heal_band, true);
    PlaySound(Names::PARTICLE);
    co_await Seconds(1);
    co_await PlayLocSoundCoroutine(Names::MONKEY3_STEP3);
    ch_monkeyAnim->Play("ch_monkey_idle_guide_icepack");
    PlaySound(Names::GLOW);
    PlaySound(Names::PARTICLE);
    Show(ActiveIcepackObj(), true);
}

void MonkeyGameManager::StartIcepackStep() {
    StartRoutine(IcepackStepCoroutine());
}

void MonkeyGameManager::OnIcepackPlaced() {
    StartRoutine(IcepackHealSequenceCoroutine());
}

Routine MonkeyGameManager::IcepackHealSequenceCoroutine() {
    co_await Seconds(0.5f);
    ch_monkeyAnim->Play("ch_monkey_cool down");
    Show(ActiveIcepackObj(), false);
    PlaySound(Names::DOWN);
    co_await Seconds(0.5f);
    Show(fx_heal_icepack, true);
    PlaySound(Names::PARTICLE);
    co_await Seconds(2.5f);
    // The balloon waits for this line, so a tap cannot start the `MONKEY3_RED` line on top of it.
    co_await PlayLocSoundCoroutine(Names::MONKEY3_ENDING);
    Show(ActiveTalkBalloon(), true);
}

Routine MonkeyGameManager::PlayRedEndCoroutine() {
    co_await PlayLocSoundCoroutine(Names::MONKEY3_RED);
    Show(ActiveTalkBalloon(), false);
    co_await stampCtrl->PlayWinStamp([this] {
        // The stamp is still down here and covers the swap. Its 1 s slide away and the 2 s wait
        // below put `ShowEnding` about 3 s after the swap.
        Show(endingAnimator, true);
        Show(stepObj, false);
    });
    co_await Seconds(2);
    ShowEnding(true);
}

Routine MonkeyGerm::PlaySprayAnim() {
    const Ref<MonkeyGameManager> game = MonkeyGameManager::instance();
    if (game)
        game->PlaySound(Names::SMEAR);
    co_await Seconds(0.5f);
    // A hit short of the last one sends the germ back to idle and empties the handle, which makes
    // `IsSpraying` false again.
    if (curDesCount < totalDesCount) {
        animator->Play("ani_germ_idle");
        sprayCor = nullptr;
        co_return;
    }
    animator->Play("ani_germ_die");
    co_await Seconds(0.25f);
    const Ref<SceneObject> parent = Parent();
    if (parent && parent->ChildCount() > 1)
        parent->Child(1)->SetActive(true);
    co_await Seconds(0.5f);
    if (game) {
        game->FadeMonkeyButtHurt01();
        game->PlaySound(Names::TURTLE_GERM_DIE);
    }
    // The fade just started takes 0.75 s, so it is over before the last germ's report lets the
    // bandage step hide the healing picture.
    co_await Seconds(2);
    // Hiding the parent stops this routine, which still runs on to its end.
    if (parent)
        parent->SetActive(false);
    if (game)
        game->OnGermDestroyed();
}

bool MonkeyGerm::PlayJump() {
    if (IsSpraying())
        return false;
    animator->Play("ani_germ_idle");
    return true;
}

void MonkeyItemTarget::OnOverlapBegin(Ref<Collider2D> other) {
    // The item's name may stand anywhere in the collider's name, so a longer name such as
    // "ch_monkey_band_2" also matches. Other colliders are ignored.
    if (!other || other->Name().find(ItemName()) == std::string::npos)
        return;
    if (disableResetPosOnCorrectHit) {
        // The ice pack stays visible for another 0.5 s after it is placed; this keeps it from
        // flying back to its start meanwhile.
        if (const Ref<Drag> drag = other->OwnerObject().GetInParents<Drag>())
            drag->resetPos = false;
    }
    if (const Ref<MonkeyGameManager> game = MonkeyGameManager::instance())
        Placed(*game);
}

void TalkBallon::PlayRed() {
    const Ref<MonkeyGameManager> game = MonkeyGameManager::instance();
    if (!game || m_played)
        return;
    // Set only once a game has been found, so a tap without one does not use up the balloon's
    // single action.
    m_played = true;
    game->StartRoutine(game->PlayRedEndCoroutine());
}

}
