#pragma once

#include "framework/framework.h"

namespace Quorbel::Kapo::Running::NumberRunning {

/// Has two views, of which one shows at a time; both know the animations "idle" and "jump".
class Bear : public Component {
public:
    Ref<Skeleton> _idleSkeletonGraphic, _eatSkeletonGraphic;
    Ref<SoundClip> _jumpSfx; ///< Optional.
    CONTENT_FIELDS(Bear, _idleSkeletonGraphic, _eatSkeletonGraphic, _jumpSfx)

    /// Does nothing in mid-air.
    void Jump();
    /// 0 is the idle view; any other is the eating view, for `jumpDuration` seconds.
    void SetState(int state);
    float jumpDuration() const { return _jumpDuration; }

protected:
    void OnEnable() override;

private:
    void Animate(const std::string& name, bool loop);

    Ref<SoundSource> _sfxAudio;
    bool _isJumping = false;
    float _jumpDuration = 0;
};

/// Moves left along the path, and is destroyed once it is out of sight.
class Passing : public Component {
public:
    /// World units a second.
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnFrame() override;

private:
    float _speed = 0;
};

class Honey : public Passing {
public:
    std::function<void()> onHit;
    Ref<SceneObject> _idleObj, _eatObj;
    CONTENT_FIELDS(Honey, _idleObj, _eatObj)

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnStart() override { _eatObj->SetActive(false); }
    void OnDisable() override { Get<Collider2D>()->SetEnabled(false); }
};

class Bush : public Passing {
public:
    Ref<Image> _image;
    List<Ref<Sprite>> _sprites; ///< For under a low pot, and under a high one.
    CONTENT_FIELDS(Bush, _image, _sprites)

    void SetSprite(int index);
};

/// Two panels of ground that follow each other for ever.
class Background : public Component {
public:
    static constexpr float PANEL_WIDTH = 1974; ///< Canvas units.

    Ref<UiRect> _front, _back;
    CONTENT_FIELDS(Background, _front, _back)

    /// World units a second.
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float _speed = 0;
};

}
