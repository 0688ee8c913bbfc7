#pragma once

#include "games/running/shared/running_data.h"

namespace Quorbel::Running {

/// A game whose runner stays in place while strips of track slide past, from their left ends to their right ends.
class StripRunner : public BaseGameFramework {
public:
    class LerpRectData {
    public:
        /// World x of the view's left and right edges.
        static inline PerRun<float> s_startPoint, s_endPoint;

        explicit LerpRectData(Ref<UiRect> target) : m_target(std::move(target)) {}
        const Ref<UiRect>& Target() const { return m_target; }

        static void SetLerpPoint();
        /// At 0 the strip's left end is on the view's left edge, and at 1 its right end on the right edge.
        void LerpPosition(float value) const;

    private:
        Ref<UiRect> m_target;
    };

    static constexpr const char* STATE_INTRO = "Intro";
    static constexpr const char* STATE_ENDING = "Ending";
    static constexpr const char* STATE_ACTION = "Action";

    float m_currentLerpValue = 0;
    float playTime = 30;
    float speedTweenStrength = 0.2f; ///< The share of the missing speed that is gained in a frame.
    Ref<Physics2DEventSender> PlayerEvent;
    Ref<SpriteRenderer> FloorSprite;
    Ref<Canvas> LerpCanvas;
    CONTENT_FIELDS(StripRunner, playTime, speedTweenStrength, PlayerEvent, FloorSprite, LerpCanvas)

    float speed = 0; ///< Progress a second.
    bool isJumping = false;
    bool isStopped = false;

    Routine OnGameOutro() override;

protected:
    void TakeSounds();
    void AddStrip(const Ref<UiRect>& source);
    void PaintFloorAndSky();
    /// One frame of running.
    void Advance(float pace = 1);
    /// Takes the colliders off an obstacle and off the "Item" beside it, which it returns if there is one.
    static Ref<SceneObject> Disarm(const Ref<SceneObject>& obstacle);
    static std::optional<Touch> FirstTouch();

    Ref<RunningData> m_runningData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<UiRect>> m_lerpTargetList;
    List<LerpRectData> m_lerpRectDataList;
};

}
