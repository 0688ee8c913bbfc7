/*
 * Feeds the spectrum of a sound source to a row of bars. The base class settles the sample count,
 * finds a source and refills m_samples at every step; the bar class builds its row once from a
 * template, then resizes and colours it from those samples.
 */
#include "games/words_and_toys/recording/audio_visualizer.h"

#include "games/words_and_toys/recording/audio_rec_player.h"

#include <bit>

namespace Quorbel::Recording {

constexpr float BAR_GAP = 20;

void AudioVisualizer::OnCreate() {
    const unsigned count = std::clamp(m_sampleCount, 64, 8192), below = std::bit_floor(count);
    // Rounds to the nearer power of two, upwards from halfway: 90 gives 64, since 180 is below
    // 192, while 96 and 100 give 128.
    m_sampleCount = static_cast<int>(2 * count < 3 * below ? below : 2 * below);
    m_samples.resize(m_sampleCount);
}

void AudioVisualizer::OnStart() {
    if (!TargetAudioSource)
        TargetAudioSource = AudioRecPlayer::Instance()->GetAudioSource();
    InitVisualizerObjs();
}

void AudioVisualizer::OnStep() {
    if (!TargetAudioSource)
        return;
    Spectrum::Read(*TargetAudioSource, m_samples, 0, m_setFFTWindow);
    UpdateVisulizerObjs();
}

void AudioBarVisualizer::InitVisualizerObjs() {
    if (!m_templateObj)
        return Log::Info("[Debug] bar visulizer template is null");
    const Vec2 first = m_templateObj->Get<UiRect>()->AnchoredPosition();
    m_firstSizeDelta = m_templateObj->Get<UiRect>()->SizeDelta();
    for (int i = 0; i < m_barCount; ++i) {
        const Ref<SceneObject> bar = m_lstBar.Add(m_templateObj->Copy(Owner()));
        // With a template 30 wide, the bars stand 0, 50, 100 units and so on to its right.
        bar->Get<UiRect>()->SetAnchoredPosition(first + Vec2((m_firstSizeDelta.x + BAR_GAP) * i, 0));
    }
    m_templateObj->SetActive(false);
}

void AudioBarVisualizer::UpdateVisulizerObjs() {
    // The bars move up the spectrum by a band a second, as far as it goes.
    const auto firstBand = static_cast<std::size_t>(TargetAudioSource->Time());
    for (int i = 0; i < m_lstBar.Count(); ++i) {
        // Bars that would read past the last sample repeat it. A sample of 0.02 at a cap of 1000
        // grows a bar by 20, which gets the palest yellow.
        const float growth = m_samples[std::min(firstBand + i, m_samples.size() - 1)] * m_visualCap;
        m_lstBar[i]->Get<UiRect>()->SetSizeDelta(m_firstSizeDelta + Vec2(0, growth));
        m_lstBar[i]->Get<Image>()->color = GetColorFromValue(growth);
    }
}

Color AudioBarVisualizer::GetColorFromValue(float value) {
    if (value < 10)
        return {1, 1, 1, 1};
    if (value < 30)
        return {1, 0.96f, 0.61f, 1};
    if (value < 60)
        return {1, 0.93f, 0.345f, 1};
    return {0.992f, 0.847f, 0.2078f, 1};
}

}
