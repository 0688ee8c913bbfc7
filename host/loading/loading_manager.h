#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Quorbel {

/// The loading screen: a bar, a greeting, one of three animations and, in English and Spanish, a spoken line.
class LoadingManager : public Component {
public:
    static constexpr int MOTION_COUNT = 3;
    static constexpr int VOICE_COUNT = 2;

    List<Ref<SoundClip>> loadingSounds_en;
    List<Ref<SoundClip>> loadingSounds_es;
    Ref<SceneObject> loadingMotionParent;
    Ref<Slider> loadingBar;
    Ref<Text> loadingText;
    CONTENT_FIELDS(LoadingManager, loadingSounds_en, loadingSounds_es, loadingMotionParent, loadingBar, loadingText)

    /// Shows the screen, and sets `CommonConstant::TIME_GAP` to what the voice needs.
    void ApplyLoadingEffect(int imageIndex);
    void LoadingTextSetting();
    void PlayRandomVoiceFromLocal();
    void DownLoadingValue(float value) { loadingBar->SetValue(value); }
};

}
