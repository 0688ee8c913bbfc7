/*
 * Slides strips of track across the view by one shared progress value from 0 to 1. AddStrip
 * registers a copy of a source rect, and Advance raises the progress and passes it to the
 * registered strips. SetLerpPoint has to run before the first Advance, because it stores the view
 * edges that the strips share.
 */
#include "games/running/shared/strip_runner.h"

namespace Quorbel::Running {

void StripRunner::LerpRectData::SetLerpPoint() {
    s_startPoint = Camera::Main()->ViewportToWorld({0, 0, 0}).x;
    s_endPoint = Camera::Main()->ViewportToWorld({1, 1, 0}).x;
}

// Pivot and place use the same share: with view edges at -8 and 8, a value of 0.25 puts the point
// a quarter along the strip at x = -4.
void StripRunner::LerpRectData::LerpPosition(float value) const {
    m_target->SetPivot({value, m_target->Pivot().y});
    m_target->SetPosition(m_target->Position().WithX(Math::Lerp(s_startPoint, s_endPoint, value)));
}

Routine StripRunner::OnGameOutro() {
    co_await Seconds(0);
}

void StripRunner::TakeSounds() {
    m_soundData = m_runningData->GetSoundData();
    m_locSoundData = m_runningData->GetLocSoundData();
}

void StripRunner::AddStrip(const Ref<UiRect>& source) {
    const Ref<UiRect> strip = CopyOf(source, LerpCanvas->Owner());
    strip->Owner()->name = source->Name();
    m_lerpTargetList.Add(strip);
    m_lerpRectDataList.Add(LerpRectData(strip));
}

void StripRunner::PaintFloorAndSky() {
    FloorSprite->color = m_runningData->GetFloorColor();
    Camera::Main()->backgroundColor = m_runningData->GetSkyColor();
}

void StripRunner::Advance(float pace) {
    // The target pace fills the progress in playTime seconds. With 30 and 0.2, the first frame
    // from rest reaches 1/150 of the 1/30 aimed at.
    speed = Math::Lerp(speed, 1 / playTime, speedTweenStrength);
    m_currentLerpValue = Math::Clamp01(m_currentLerpValue + Time::Delta() * speed * pace);
    for (const LerpRectData& strip : m_lerpRectDataList)
        strip.LerpPosition(m_currentLerpValue);
}

Ref<SceneObject> StripRunner::Disarm(const Ref<SceneObject>& obstacle) {
    const Ref<SceneObject> item = obstacle->Parent()->Find("Item");
    // The item may be absent, so each object is tested before its collider is fetched.
    for (const Ref<SceneObject>& object : {item, obstacle}) {
        if (const auto collider = object ? object->Get<Collider2D>() : nullptr)
            collider->DestroyComponent();
    }
    return item;
}

std::optional<Touch> StripRunner::FirstTouch() {
    using Wrapper = InteractiveCore::Utils::Input;
    return Wrapper::touchCount() > 0 ? std::optional(Wrapper::GetTouch(0)) : std::nullopt;
}

}
