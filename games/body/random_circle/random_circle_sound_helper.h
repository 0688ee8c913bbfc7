#pragma once

#include "framework/framework.h"

namespace Quorbel::MyBody {

/// The wheel's spoken lines and result sounds, by area number (0 hands to 4 mouth), from the running wheel's data.
class MybodyRandomCircleSoundHelper {
public:
    /// "01_skin" to "05_tongue": what the wheel stopped on.
    static void PlayLocSoundwithNar(int n);
    /// "06_i touch" to "10_i taste": what the sense does.
    static void PlayLocSentencewithNar(int n);
    /// The hands' sound for any number outside 1 to 4.
    static void PlayNormalSound(int n);
};

/// The same pickers under the maze's names, reading the wheel's clips.
class MybodyBrainMazeSoundHelper {
public:
    static void PlayIntroSound(int n) { MybodyRandomCircleSoundHelper::PlayLocSentencewithNar(n); }
    static void PlayNormalSound(int n) { MybodyRandomCircleSoundHelper::PlayNormalSound(n); }
};

/// Lets the wheel's animations make sounds.
class Sc_AnimationEventController : public Component {
public:
    CONTENT_FIELDS(Sc_AnimationEventController)
    CONTENT_METHODS(Sc_AnimationEventController, PlayAudio, PlayLanguageAudio)

    /// The stop sound, whatever the index.
    void PlayAudio(int clipIndex);
    /// 5 to 9 speak the sentences of areas 0 to 4.
    void PlayLanguageAudio(int clipIndex);
};

}
