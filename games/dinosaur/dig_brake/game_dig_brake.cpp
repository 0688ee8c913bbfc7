/*
 * Runs a round in which taps break stones to free hidden bones. Loading hides the bones and the
 * finished dinosaur and fetches the voices that the outro needs. The loop shuffles the stones,
 * hides the bones under the first of them, gives each stone a tap handler and then waits on
 * m_bonesToFind. From there the taps drive the game: the last tap on a stone breaks it, and a
 * delayed call lowers that count once the bone is home. At zero the loop clears the board and the
 * outro brings in the dinosaur.
 */
#include "games/dinosaur/dig_brake/game_dig_brake.h"

namespace Quorbel::Fossara::Game::DigBrake {
namespace {

using InteractiveCore::ParticleSystemPlayer;

// BONE_COUNTED_AFTER equals bone_wait_time + bone_return_time, 0.5 + 0.5, so a bone counts as it
// lands; change them together.
constexpr float STONE_FADE_SECONDS = 0.25f, DARKEN = 0.9f, BONE_COUNTED_AFTER = 1;

Ref<InteractiveCore::ParticleSystemData> PlayEffect(const Ref<ParticleEmitter>& effect) {
    return ParticleSystemPlayer::current()->Play(effect);
}

void PlaySound(const Ref<SoundClip>& clip) {
    QBSoundManager::Instance()->PlaySound(clip);
}

}

Task<> GameDigBrake::SetAddressableBundle() {
    bones = boneParent->GetAllInChildren<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& bone : bones)
        bone->Owner()->SetActive(false);
    animator = animatorParent->GetInChildren<Animator>();
    animator->Owner()->SetActive(false);

    const Ref<DinoDigBrakeGameData> data = co_await LoadGameData<DinoDigBrakeGameData>(DataKey::ByIndex().Released());
    locSoundData = data->GetLocSoundData();
}

void GameDigBrake::InitGame() {
    QBSoundManager::Instance()->PlayBGM(bgm);
}

Routine GameDigBrake::OnGameIntro() {
    co_await NextFrame();
}

Routine GameDigBrake::OnGameLoop() {
    const Ref<SceneObject> hammer = Hammer();
    Tween::Scale(hammer, hammer_idle_animatio_scale, hammmer_Idle_time).Eased(Ease::InQuad).PingPong(Tween::FOREVER);
    // Read before any hit turns the hammer, so that each tap can start from the same angle.
    m_hammerRest = hammer->LocalEuler().z;

    // Shuffling the stones is enough to scatter the bones: with 10 stones and 6 bones, the first 6
    // in this order hide one and 4 are empty.
    const List<Ref<TouchReciever>> order = IEnumerableUtil::RandomSort(stones);
    m_bonesToFind = bones.Count();
    m_hitCount = 0;
    for (int i = 0; i < order.Count(); ++i) {
        // The upper bound is left out of the draw, hence the + 1: Int(3, 5) gives 3 or 4.
        m_stones.Add({order[i], Random::Int(touchCountMin, touchCountMax + 1)});
        if (i < bones.Count())
            HideBone(m_stones[i], bones[i]);
        // The handler finds its stone by index, so m_stones must keep its order while stones can
        // be tapped.
        order[i]->SetOnTouchBegin([this, i](Touch touch) { OnTapStone(i, touch); });
    }

    co_await While([this] { return m_bonesToFind > 0; });

    for (const Stone& stone : m_stones) {
        if (stone.reciever->Owner()->IsActive())
            FadeOut(stone.reciever);
    }
    PlayEffect(clearEffect)->SetViewportPosition({0.5f, 0.5f, 0.5f});
    PlaySound(soundClear);
}

void GameDigBrake::HideBone(Stone& stone, const Ref<SpriteRenderer>& bone) {
    stone.bone = bone;
    // Must be read before the bone is moved below, as Break sends it back here.
    stone.boneHome = bone->Owner()->Position();
    const Ref<SceneObject> object = stone.reciever->Owner();
    bone->Owner()->SetPosition(object->Position().WithZ(stone.boneHome.z));
    const Vec2 stoneSize = UiRect::Of(object)->Size(), boneSize = bone->sprite->rect.Size();
    // The smaller ratio makes the bone fit both ways: a 200 by 150 stone over a 100 by 100 bone
    // gives 0.8 * 1.5 = 1.2.
    const float scale = bone_scale_factor * Math::Min(stoneSize.x / boneSize.x, stoneSize.y / boneSize.y);
    bone->Owner()->SetLocalScale({scale, scale, 1});
}

void GameDigBrake::OnTapStone(int index, Touch touch) {
    Stone& stone = m_stones[index];
    --stone.tapsLeft;

    const Ref<SceneObject> hammer = Hammer();
    // The idle pulse may have left the hammer larger than 1. Later hits only turn it, so one reset
    // is enough.
    if (!m_tapped) {
        m_tapped = true;
        hammer->SetLocalScale({1, 1, 1});
    }
    // Ends the idle pulse on the first tap and any unfinished swing on later ones; without the
    // reset a quick second tap would start from a half-turned hammer.
    Tween::CancelOn(hammer);
    hammer->SetLocalEuler(hammer->LocalEuler().WithZ(m_hammerRest));
    const Vec3 point = Camera::Main()->ScreenToWorld({touch.position, 0});
    hammerParent->SetPosition(point.WithZ(0));
    Tween::RotateLocalZ(hammer, hammer_rotation, hammer_hit_time / 2).Eased(Ease::InQuad).PingPong(1);

    PlayEffect(hitDustEffect)->SetScreenPosition({touch.position, 0});
    // Needs at least one clip. With three, hits 0 to 3 play clips 0, 1, 2, 0, whichever stones
    // they land on.
    PlaySound(soundStoneTouch[m_hitCount % soundStoneTouch.Count()]);
    ++m_hitCount;

    const Ref<SceneObject> object = stone.reciever->Owner();
    if (stone.tapsLeft > 0) {
        // A punch cut short would leave the stone off its size, and the next would build on that.
        Tween::CancelOn(object);
        object->SetLocalScale({1, 1, 1});
        Tween::PunchScale(object, Vec3(1, 1, 0) * (stone_shake_strength - 1), stone_shake_time);
        const Ref<Image> image = object->Get<Image>();
        // The darkening adds up over the taps: a stone of four taps is at 0.9 * 0.9 * 0.9 = 0.729
        // of its colour before the last one.
        image->color = {image->color.r * DARKEN, image->color.g * DARKEN, image->color.b * DARKEN, image->color.a};
        return;
    }
    Break(stone);
}

void GameDigBrake::Break(const Stone& stone) {
    const Ref<SceneObject> object = stone.reciever->Owner();
    FadeOut(stone.reciever);
    if (!stone.bone) {
        PlayEffect(emptyDustEffect)->SetWorldPosition(object->Position());
        PlaySound(soundFail);
        return;
    }
    const Ref<SceneObject> bone = stone.bone->Owner();
    const Vec3 home = stone.boneHome;
    bone->SetActive(true);
    Tween::Move(bone, home, bone_return_time).Eased(Ease::InOutQuad).Delay(bone_wait_time);
    Tween::Scale(bone, 1, bone_return_time).Eased(Ease::InOutQuad).Delay(bone_wait_time);
    PlayEffect(stoneBreakEffect)->SetWorldPosition(object->Position());
    // The stone is gone by then, so the game keeps the count.
    Tween::After(this, BONE_COUNTED_AFTER, [this, home] {
        // OnGameLoop waits on this count, so the round cannot end while the last bone is still
        // flying.
        --m_bonesToFind;
        PlayEffect(correctEffect)->SetWorldPosition(home);
        PlaySound(soundBone);
    });
}

void GameDigBrake::FadeOut(const Ref<TouchReciever>& stone) {
    // Switched off before the fade, so that a stone on its way out takes no more taps.
    stone->isActive = false;
    const Ref<SceneObject> object = stone->Owner();
    Tween::Alpha(object, 0, STONE_FADE_SECONDS).OnComplete([object] { object->SetActive(false); });
}

Routine GameDigBrake::OnGameOutro() {
    Tween::AlphaAll(stoneBack, 0, endind_fade_time);
    Tween::AlphaAll(Hammer(), 0, endind_fade_time);
    co_await Seconds(endind_fade_time);

    animator->Owner()->SetActive(true);
    // Holds the dinosaur still while the frame and the loose bones fade and the scene slides; it
    // is set going after the wait.
    animator->speed = 0;
    Tween::AlphaAll(boneFrame, 0, cammera_moving_time);
    for (const Ref<SpriteRenderer>& bone : bones)
        Tween::Alpha(bone->Owner(), 0, cammera_moving_time);
    for (const Ref<UiRect>& rect : endingMovingRects) {
        const Ref<SceneObject> object = rect->Owner();
        Tween::MoveY(object, object->Position().y + camera_ending_move_height, cammera_moving_time)
            .Eased(Ease::InOutQuad);
    }
    co_await Seconds(cammera_moving_time);

    animator->speed = 1;
    PlaySound(locSoundData->GetLocAudioClip(NameOf(dinoType)));
    Log::Info("GameEnd");
    co_await Seconds(3);
}

Routine GameDigBrake::OnGameEnding() {
    ShowEnding(true);
    co_await NextFrame();
}

int GameDigBrake::TapsLeft(const Ref<TouchReciever>& stone) const {
    const int index = m_stones.FindIndex([&](const Stone& each) { return each.reciever == stone; });
    // An unknown stone also gives 0, as does every stone before the loop has filled m_stones.
    return index >= 0 ? Math::Max(m_stones[index].tapsLeft, 0) : 0;
}

Ref<SpriteRenderer> GameDigBrake::BoneUnder(const Ref<TouchReciever>& stone) const {
    const int index = m_stones.FindIndex([&](const Stone& each) { return each.reciever == stone; });
    return index >= 0 ? m_stones[index].bone : nullptr;
}

}
