/*
 * Runs a bubble from creation to retirement. One routine moves it each frame and hides it once it
 * has gone its distance; each tap starts another that swaps the still picture for the animated
 * form and plays the sounds. The two meet in fMoveSpeed: a burst changes the speed, and for most
 * variants the moving routine then carries the bubble out. However a bubble is hidden, OnDisable
 * takes it off the spawner's count.
 */
#include "games/words_and_toys/bubble/bubble_tap_interactive.h"

#include "games/words_and_toys/bubble/bubble_tap_manager.h"

namespace Quorbel::Kapo::BubbleTap {
namespace {

constexpr float ANIMATION_START = 0.1f, ANIMATION_END = 0.9f;

/// "red" of "bubble_red".
std::string ColorWord(const std::string& name) {
    // A name without an underscore comes back whole, because npos + 1 wraps to 0. A further part
    // is cut off, so "bubble_red_big" also gives "red".
    const std::string rest = name.substr(name.find('_') + 1);
    return rest.substr(0, rest.find('_'));
}

}

void BubbleTapInteractive::OnCreate() {
    bubble = Owner()->Find("bubble");
    bubbleAni = bubble->Get<Animator>();
    // The octopus's bubbles keep these references null, which is why later steps pass over them by
    // type.
    if (bubbleType != BubbleType::rode) {
        bubbleCharactor = Owner()->Find("ch");
        stopMotionSprite = bubbleCharactor->Get<SpriteRenderer>();
        bubbleSprite = bubble->Child(0)->Find("Bubble")->Get<SpriteRenderer>();
        if (bubbleCharactor->ChildCount() > 0)
            chAni = bubbleCharactor->Child(0)->Get<Animator>();
    }
    OnTransActive(false);
    // Noted now, since nTouchCount falls with each tap and could not tell later.
    isBigBubble = nTouchCount > 1;
    corLifeCycle = StartRoutine(CorObjLifeCycle());
}

void BubbleTapInteractive::OnDisable() {
    _soundList = nullptr;
    BubbleSpawnController::SetNSpawnBubbleCount(BubbleSpawnController::NSpawnBubbleCount() - 1);
}

void BubbleTapInteractive::SetUtility(Ref<SoundData> soundList, Ref<LocSoundData> locSoundData,
                                      const BubbleSoundNames& soundNames) {
    _soundList = soundList;
    m_locSoundData = locSoundData;
    m_bubbleSoundNames = soundNames;
}

void BubbleTapInteractive::InitObj(float speed, int index) {
    fMoveSpeed = speed;
    nResIndex = index;
}

Color BubbleTapInteractive::GetSpriteColor() const {
    // The pale yellow warns that one tap is left.
    return nTouchCount == 1 ? Color{1, 0.99f, 0.65f, 1} : Color::WHITE;
}

void BubbleTapInteractive::OnTransActive(bool isActive) {
    if (bubbleType == BubbleType::rode)
        return;
    stopMotionSprite->SetEnabled(!isActive);
    bubble->SetActive(isActive);
    if (!chAni)
        return;
    // The alphabet's character stays in view with its animator stopped, after a Rebind; in other
    // variants the whole character object is switched on and off.
    if (bubbleType == BubbleType::alphabet) {
        if (!isActive)
            chAni->Rebind();
        chAni->SetEnabled(isActive);
    } else {
        chAni->SetActive(isActive);
    }
}

Routine BubbleTapInteractive::CorObjLifeCycle() {
    for (float distance = 0;;) {
        // The spawner gives it its place and speed only after it is made.
        co_await NextFrame();
        // Counts distance rather than time: a bubble with 12 units to go at 4 units a second lasts
        // about 3 seconds.
        if (distance > fMaxMoveDistance)
            break;
        const float step = fMoveSpeed * Time::Delta();
        distance += step;
        Owner()->Translate(Vec3::UP * (bubbleMove == BubbleMove::up ? step : -step), Space::World);
    }
    SetActive(false);
}

void BubbleTapInteractive::TouchBeginEvent() {
    // Keeps taps during the burst from lowering the count further or scoring twice.
    if (!isAlive)
        return;
    if (--nTouchCount == 0) {
        isAlive = false;
        fMoveSpeed = 0;
        animName = "pop";
        if (bubbleType == BubbleType::alphabet)
            stopMotionSprite->SetEnabled(false);
        BubbleTapManager::SetPopBubbleCount(BubbleTapManager::nPopBubbleCount() + 1);
        // "bubble_red(Clone)" becomes "red". The search upwards works because copies hang under a
        // spawn point, which hangs under the spawner.
        if (bubbleType == BubbleType::rode)
            GetInParents<BubbleSpawnController>()->OctopusController()->SetColor(ColorWord(TemplateName()));
    } else {
        if (!stopMotionColorSprites.Empty())
            stopMotionSprite->sprite = stopMotionColorSprites[nTouchCount - 1];
        if (bubbleType != BubbleType::rode)
            bubbleSprite->color = GetSpriteColor();
        animName = "touch";
    }
    DoAnim();
}

void BubbleTapInteractive::DoAnim() {
    if (animName.empty())
        return;
    // A quick second tap replaces the running animation, so the older routine cannot bring the
    // still form back too early.
    StopRoutine(corAni);
    corAni = StartRoutine(CorEndLifeCycleTouch());
}

Routine BubbleTapInteractive::CorEndLifeCycleTouch() {
    const bool burst = nTouchCount <= 0;
    OnTransActive(true);
    PlayAnimations();
    if (burst)
        SpeedOff();
    PlayPopSound();
    if (burst) {
        PlayVoice();
        // The others leave through CorObjLifeCycle, sped up by SpeedOff. A habit bubble comes to
        // rest instead, so it must go on to the end of this routine to be hidden and counted out.
        if (bubbleType != BubbleType::habit)
            co_return;
    }

    // Starting at 0.1 and ending past 0.9, this shows about four fifths of the clip. Without a
    // character there is no wait.
    while (chAni && chAni->NormalizedTime() <= ANIMATION_END)
        co_await NextFrame();
    if (burst)
        bubble->Parent()->SetActive(false);
    else
        OnTransActive(false);
}

void BubbleTapInteractive::PlayAnimations() {
    if (bubbleType == BubbleType::rode)
        return;
    bubbleAni->Play(animName, ANIMATION_START);
    // The alphabet's character has no clip started here; OnTransActive has already switched its
    // animator on.
    if (chAni && bubbleType == BubbleType::gorvanti)
        chAni->Play(animName, ANIMATION_START);
    else if (chAni && bubbleType == BubbleType::habit)
        chAni->Play(nTouchCount > 0 ? "bubble_habit_touch" : "habit_trash", ANIMATION_START);
}

void BubbleTapInteractive::SpeedOff() {
    Get<Collider2D>()->SetEnabled(false);
    // The tween adds 0 to 10 within a tenth of a second: habit goes from -10 to rest, alphabet
    // from 10 to 20, the rest from 0 to 10.
    const float base = bubbleType == BubbleType::habit ? -10 : bubbleType == BubbleType::alphabet ? 10 : 0;
    Tween::Value(this, 0, 10, 0.1f, [this, base](float value) { fMoveSpeed = base + value; });
}

void BubbleTapInteractive::PlayPopSound() {
    // A big bubble counts down: one that needs three taps plays "touch3", "touch2" and "touch1".
    // The + 1 makes up for the tap already taken off.
    const std::string clip = isBigBubble ? BubbleSoundNames::SFX_TOUCH + std::to_string(nTouchCount + 1)
                             : bubbleType == BubbleType::rode ? m_bubbleSoundNames.GetRodeRandomName()
                                                              : m_bubbleSoundNames.GetRandomName();
    SoundPlayer::Instance()->Play(_soundList->GetSFXClip(clip), 1);
}

void BubbleTapInteractive::PlayVoice() const {
    const auto& voices = m_locSoundData->GetList(Device::SystemLanguage());
    Ref<SoundClip> voice;
    if (bubbleType == BubbleType::rode)
        voice = m_locSoundData->GetLocAudioClip(TemplateName());
    else if (nResIndex < voices.Count())
        voice = voices[nResIndex];
    // The list also holds the opening line, which is no bubble's word.
    if (voice && voice->name.find("open") == std::string::npos)
        SoundPlayer::Instance()->Play(voice, 1);
}

std::string BubbleTapInteractive::TemplateName() const {
    // A name without the suffix comes back whole, as substr then runs to the end.
    return Name().substr(0, Name().find("(Clone)"));
}

}
