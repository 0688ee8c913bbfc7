#pragma once

#include "engine/audio/spectrum.h"
#include "framework/framework.h"

namespace Quorbel::Recording {

/// Reads the spectrum of a source at every physics step, for a subclass to draw.
class AudioVisualizer : public Component {
public:
    Ref<SoundSource> TargetAudioSource; ///< The `AudioRecPlayer`'s when not set.
    int m_sampleCount = 64;             ///< Becomes the closest power of two from 64 to 8192.
    SpectrumWindow m_setFFTWindow = SpectrumWindow::BlackmanHarris;
    CONTENT_FIELDS(AudioVisualizer, TargetAudioSource, m_sampleCount, m_setFFTWindow)

protected:
    virtual void InitVisualizerObjs() {}
    virtual void UpdateVisulizerObjs() {}

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    std::vector<float> m_samples;
};

/// A row of UI images that grow and turn yellow with their bands.
class AudioBarVisualizer : public AudioVisualizer {
public:
    Ref<SceneObject> m_templateObj;
    int m_barCount = 8;
    float m_visualCap = 1000; ///< Canvas units of growth for a band at full scale.
    CONTENT_FIELDS(AudioBarVisualizer, m_templateObj, m_barCount, m_visualCap)

    /// `value` is a bar's growth.
    static Color GetColorFromValue(float value);

protected:
    void InitVisualizerObjs() override;
    void UpdateVisulizerObjs() override;

private:
    Vec2 m_firstSizeDelta;
    List<Ref<SceneObject>> m_lstBar;
};

}
