#pragma once

#include "framework/ui/ui_pointer.h"
#include "games/running/bear/bear.h"

namespace Quorbel::Kapo::Running::NumberRunning {

/// Honey pots come by, low and high; the child makes the bear jump for them, and they are counted up to ten.
class ActivityBear : public Component {
public:
    static constexpr int HONEY_COUNT = 10;
    static constexpr int LOW = 0, HIGH = 1;
    /// Of the built-in templates "Bear", "Honey" and "JumpHelp". The hint's line is the clip of a source on it.
    static constexpr const char* RESOURCE_FOLDER = "Activity/Games/Running/Bear/";

    float _moveSpeed = 0; ///< World units a second.
    Ref<SceneObject> _bearPivot;
    Ref<Background> _background;
    Ref<SceneObject> _honeyPivot;
    Ref<Bush> _bushOrigin;
    Ref<SceneObject> _bushPivot, _uiPivot;
    List<Ref<SceneObject>> _uiHoneyCountPivots;
    Ref<SceneObject> _uiHoneyOrigin;
    Ref<Image> _uiNumberImage;
    List<Ref<Sprite>> _uiNumberSprites;
    Ref<UIPointer> _uiJumpArea;
    CONTENT_FIELDS(ActivityBear, _moveSpeed, _bearPivot, _background, _honeyPivot, _bushOrigin, _bushPivot, _uiPivot,
                   _uiHoneyCountPivots, _uiHoneyOrigin, _uiNumberImage, _uiNumberSprites, _uiJumpArea)

    /// A pot, LOW or HIGH, with its bush.
    void AddHoney(int type);
    void SetMoveSpeedAll(float speed);
    int EatCount() const { return _eatCount; }

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(CorMain()); }

private:
    static constexpr float FadeTime = 0.5f;

    Routine CorMain();
    bool HasFirstPotArrived() const;
    Routine CorJump();
    void Eat(const Ref<Honey>& honey, int type);
    bool IsHintSpeaking() const;
    Routine CorCountAfterTheHint(Ref<SoundClip> count);
    Routine CorFadeNumber();

    float _honeyTime = 0; ///< Seconds between pots.
    int _eatCount = 0;
    float _time = 0;
    Vec2 _honeyPosition;
    List<Ref<Honey>> _honeyList;
    List<Ref<Bush>> _bushList;
    RoutineHandle _jumpProcess;
    bool m_jumpAsked = false;
    Ref<Bear> _bear;
    Ref<Honey> _honeyOrigin;
    Ref<SceneObject> _uiJumpHelp;
    Ref<SoundClip> m_hintClip;
    Ref<SoundSource> m_hintLine;
    float fade_time = 0;
};

}
