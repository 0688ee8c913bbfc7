#pragma once

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

#include <optional>

namespace Veilshift {

using namespace Quorbel;

/// An image that shows only where the shape of the mask above it is not.
class CutoutMaskUI : public Image {
public:
    CONTENT_FIELDS(CutoutMaskUI)

    Ref<Material> DrawMaterial() override;

protected:
    void OnDestroy() override { m_cutoutMaterial = nullptr; }

private:
    Ref<Material> m_cutoutMaterial;
};

/// Hides a change of picture: a shape grows until it covers the screen (closing), and then a hole of that shape grows
/// until the cover is gone (opening). The first one made outlives the scenes; later ones remove themselves.
class TransitionManager : public Component {
public:
    static inline PerRun<Ref<TransitionManager>> Instance;
    static inline PerRun<float> maxSize; ///< The side of the grown shape.

    float screenWidth = 0;
    float screenHeight = 0;
    float transitionTime = 0;
    float individualTransitionTime = 0; ///< The length of a half that is given none.
    Ref<Sprite> transitionImage;
    Color transitionColor;
    bool rotation = false; ///< The shape makes half a turn in each half.
    Ref<UiRect> transitionCanvas;
    Ref<Image> parentMaskImage; ///< The hole.
    Ref<UiRect> parentMaskRect;
    Ref<CutoutMaskUI> cutoutMask; ///< The cover, a child of the hole.
    Ref<UiRect> maskRect;
    Ref<SoundClip> transitionSoundClip;
    CONTENT_FIELDS(TransitionManager, transitionTime, transitionImage, transitionColor, rotation, transitionCanvas,
                   parentMaskImage, parentMaskRect, cutoutMask, maskRect, transitionSoundClip)

    /// Closes in the first third of `transitionTime` and opens in the second. The routine ends with the screen covered.
    void PlayTransition(float transitionTime, float startDelay);
    Routine PlayTransitionWithDelay(float transitionTime, float startDelay);
    void PlayStartHalfTransition(float transitionTime, float startDelay);
    Routine PlayStartHalfTransitionWithDelay(float transitionTime, float startDelay);
    void PlayEndHalfTransition(float transitionTime, float startDelay);
    Routine PlayEndHalfTransitionWithDelay(float transitionTime, float startDelay);

    void StartAnimation(std::optional<float> totalTime = {});
    /// The closing as one tween to wait for.
    Tween StartAnimationForLoad(std::optional<float> totalTime = {}, bool playSound = true);
    void EndAnimation(std::optional<float> totalTime = {});

    void SetupMaxSize();
    void PlayTransitionSound();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Tween Close(float seconds, bool playSound);
};

}
