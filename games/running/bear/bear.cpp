/*
 * Moves the pieces of the bear's run: the bear jumps in place while pots, bushes and ground drift
 * left past it at the speed they are given. A pot that touches the bear reports it through onHit,
 * and the bear's two views share each animation so that they can be swapped at any moment.
 */
#include "games/running/bear/bear.h"

namespace Quorbel::Kapo::Running::NumberRunning {
namespace {

constexpr float JUMP_HEIGHT = 5;

void MoveLeft(const AnyObject& object, float speed) {
    object->Translate(Vec3::RIGHT * (-speed * Time::Delta()), Space::World);
}

void PutAfter(const Ref<UiRect>& panel, const Ref<UiRect>& leader) {
    panel->SetAnchoredPosition(leader->AnchoredPosition() + Vec2{Background::PANEL_WIDTH, 0});
}

bool HasPassed(const Ref<UiRect>& panel) {
    return panel->AnchoredPosition().x <= -Background::PANEL_WIDTH - 1;
}

}

void Bear::OnEnable() {
    _sfxAudio = Owner()->Add<SoundSource>();
    _isJumping = false;
    _jumpDuration = 1.2f;
    SetState(0);
}

// Views are hidden by scale, not switched off. The eating view's 1.2 seconds outlast a whole jump
// of one second.
void Bear::SetState(int state) {
    const bool eating = state != 0;
    _idleSkeletonGraphic->SetLocalScale(eating ? 0.0f : 1.0f);
    _eatSkeletonGraphic->SetLocalScale(eating ? 1.0f : 0.0f);
    if (eating)
        CallAfter(_jumpDuration, [this] { SetState(0); });
}

void Bear::Jump() {
    if (_isJumping)
        return;
    _isJumping = true;
    if (_sfxAudio)
        _sfxAudio->PlayOnce(_jumpSfx);
    Animate("jump", false);
    // Read at take-off and used again for the landing; the _isJumping test above keeps it from
    // being read in mid-air, which would raise the ground.
    const float ground = Position().y;
    Tween::Sequence(this)
        .Append(Tween::MoveY(this, ground + JUMP_HEIGHT, 0.5f).Eased(Ease::OutQuad))
        .Append(Tween::MoveY(this, ground, 0.5f).Eased(Ease::InQuad))
        .OnComplete([this] {
            Animate("idle", true);
            _isJumping = false;
        });
}

void Bear::Animate(const std::string& name, bool loop) {
    _idleSkeletonGraphic->SetAnimation(0, name, loop);
    _eatSkeletonGraphic->SetAnimation(0, name, loop);
}

void Passing::OnFrame() {
    MoveLeft(this, _speed);
    if (Position().x < -20)
        Owner()->Destroy();
}

void Honey::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other->Get<Bear>())
        return;
    _eatObj->SetActive(true);
    _idleObj->SetActive(false);
    if (onHit)
        onHit();
}

void Bush::SetSprite(int index) {
    _image->sprite = _sprites[index];
    _image->SetNativeSize();
}

void Background::OnStart() {
    PutAfter(_back, _front);
}

void Background::OnFrame() {
    MoveLeft(_front, _speed);
    MoveLeft(_back, _speed);
    // The panel that has passed goes behind the other: with the front at -1975 and the back at -1,
    // the front moves to 1973.
    if (HasPassed(_front))
        PutAfter(_front, _back);
    else if (HasPassed(_back))
        PutAfter(_back, _front);
}

}
