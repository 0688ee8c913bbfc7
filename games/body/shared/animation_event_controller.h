#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// Lets the animations of a body game in an adapter play its clips and spawn a one-shot effect.
class AnimationEventController : public Component {
public:
    /// Whose clip lists it plays.
    enum class MyBodyType { NONE = 0, DIGEST = 1, SKELETONPUZZLE = 2 };

    MyBodyType mybodyType = MyBodyType::NONE;
    Ref<SceneObject> effectObj; ///< May be empty.
    List<Ref<SoundClip>> sfxClipList;
    List<Ref<SoundClip>> locSoundDataList;
    CONTENT_FIELDS(AnimationEventController, mybodyType, effectObj)
    CONTENT_METHODS(AnimationEventController, PlayAudio, PlayLanguageAudio, ActiveEffect)

    /// An empty list or an index outside it plays nothing.
    void PlayAudio(int clipIndex);
    void PlayLanguageAudio(int clipIndex);
    void ActiveEffect();
    /// Removes the effect once its animation has run once.
    Routine AniCorEffect(Ref<SceneObject> effect);

protected:
    void OnCreate() override;
};

}
