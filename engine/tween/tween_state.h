#pragma once

#include "engine/tween/tween.h"

#include <vector>

namespace Quorbel {

/// What a `Tween` handle refers to: one change, or a sequence of them.
struct TweenState {
    using Setter = std::function<void(float share)>;

    struct Part {
        double at = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<SceneObject> target;
    std::function<Setter()> begin;
    std::vector<Part> parts; ///< In order of time.
    double seconds = 0;      ///< Of one round.
    double lastAppendedAt = 0;
    double delay = 0;
    int rounds = 1;
    bool pingPong = false;
    Ease ease = Ease::OutQuad;
    Curve curve;
    Tween::Callback onStart, onUpdate, onComplete;

    double time = 0;
    bool paused = false;
    bool inSequence = false;
    bool ended = false;

    /// Starts a tween. `begin` runs at its first step, and reads where it starts from.
    static Tween Start(Ref<SceneObject> target, float seconds, std::function<Setter()> begin);

    double TotalSeconds() const;
    bool IsAlive() const;
    bool Concerns(const Ref<SceneObject>& object) const;
    /// Moves a tween that is no part of a sequence to that time, and ends it if that is its end.
    void RunTo(double time);

private:
    void Seek(double time, const TweenState& root);
    void ShowRound(double place, const TweenState& root);
    void Rewind();

    Setter m_set;
    double m_place = 0;
    long long m_round = 0;
    bool m_begun = false;
    bool m_reached = false; ///< Its delay is over in this round of its sequence.
    bool m_complete = false;
};

}
