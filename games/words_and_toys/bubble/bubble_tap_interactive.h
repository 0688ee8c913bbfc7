#pragma once

#include "games/words_and_toys/bubble/bubble_data.h"

namespace Quorbel::Kapo::BubbleTap {

/// One bubble: it drifts, answers taps, bursts on its last, and retires by hiding itself.
///
/// Its child "bubble" is the animated skin, with the renderer "Bubble" below its first child. Its child "ch" is the
/// still picture, and may have the animated character as its first child. The octopus's bubbles have no "ch".
class BubbleTapInteractive : public Component {
public:
    int nTouchCount = 1; ///< Taps still needed.
    BubbleType bubbleType = BubbleType::gorvanti;
    BubbleMove bubbleMove = BubbleMove::up;
    List<Ref<Sprite>> stopMotionColorSprites; ///< Entry n is for n + 1 taps left.
    CONTENT_FIELDS(BubbleTapInteractive, nTouchCount, bubbleType, bubbleMove, stopMotionColorSprites)

    bool isBigBubble = false;
    bool isAlive = true;
    float fMoveSpeed = 1; ///< World units a second.
    float fMaxMoveDistance = 12;
    std::string animName = "tap";
    int nResIndex = 0; ///< Of its template, and of its voice.

    void SetUtility(Ref<SoundData> soundList, Ref<LocSoundData> locSoundData, const BubbleSoundNames& soundNames);
    void InitObj(float speed, int index);
    void SetMaxMoveDistance(float value) { fMaxMoveDistance = value; }
    Color GetSpriteColor() const;

    void TouchBeginEvent();
    /// Changes between the animated form and the still one.
    void OnTransActive(bool isActive);
    void DoAnim();
    void PlayPopSound();
    Routine CorObjLifeCycle();
    Routine CorEndLifeCycleTouch();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void PlayAnimations();
    void SpeedOff();
    void PlayVoice() const;
    std::string TemplateName() const;

    Ref<SceneObject> bubble, bubbleCharactor;
    Ref<Animator> bubbleAni, chAni;
    Ref<SpriteRenderer> stopMotionSprite, bubbleSprite;
    RoutineHandle corLifeCycle, corAni;
    Ref<SoundData> _soundList;
    Ref<LocSoundData> m_locSoundData;
    BubbleSoundNames m_bubbleSoundNames;
};

}
