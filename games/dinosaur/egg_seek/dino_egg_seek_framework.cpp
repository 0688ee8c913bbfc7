/*
 * Runs the egg hunt from loading to the success ending. InitGame pairs each touch item with its
 * slot and starts OnGamePlay, which runs beside the framework's own stages, wires up the taps and
 * waits for the landings. A tap goes through OnTouchItem to CorFly, which raises m_landed at the
 * end of the flight; the full count sets IsGameEnd, and that releases OnGameLoop. m_canTap is the
 * lock between flights: a tap closes it and the flight reopens it halfway.
 */
#include "games/dinosaur/egg_seek/dino_egg_seek_framework.h"

#include "engine/audio/sound_file.h"

namespace Quorbel::DinoEggSeek {
namespace {

using Names = DinoEggSeekSoundNames;

constexpr float PULSE_SCALE = 1.1f, PULSE_SECONDS = 0.5f;
constexpr float BUMP_DEPTH = 0.1f, BUMP_SECONDS = 0.07f;

void Play(const Ref<SoundClip>& clip) {
    SoundPlayer::Instance()->Play(clip, 1);
}

std::size_t SampleCount(const Ref<SoundClip>& clip) {
    return SoundFile::Reader(clip->File().Bytes()).Frames();
}

}

void DinoEggSeekFramework::OnCreate() {
    if (!*Instance)
        Instance = this;
}

Task<> DinoEggSeekFramework::SetAddressableBundle() {
    m_DinoGameData = co_await LoadGameData<DinoGameData>(DataKey::ByIndex().Released());
    SetupforBaseDatas();
}

void DinoEggSeekFramework::SetupforBaseDatas() {
    m_soundData = m_DinoGameData->GetSoundData();
    // Read through Instance, so a later framework object uses the sounds of the first one, which
    // must have loaded by then. For the first object this is the set stored just above.
    const Ref<SoundData> sounds = (*Instance)->m_soundData;
    bgm = sounds->GetBGMClip(Names::BGM);
    soundIntro = sounds->GetSFXClip(Names::SFX_INTRO);
    soundFly = sounds->GetSFXClip(Names::SFX_FLY);
    soundTouch = sounds->GetSFXClip(Names::SFX_TOUCH);
    soundCorrect = sounds->GetSFXClip(Names::SFX_CORRECT);
    Log::Info("test bgm samples {}", SampleCount(bgm));
    Log::Info("test bgm name {}", bgm->name);
}

void DinoEggSeekFramework::InitGame() {
    // Pairs by index, so resultItems needs at least as many entries as targetItems.
    for (int i = 0; i < targetItems.Count(); ++i) {
        const Ref<TouchReciever>& reciever = targetItems[i];
        items.Add({reciever, reciever->Owner()->Get<SpriteRenderer>(), resultItems[i]});
    }
    for (const auto& slot : resultItems)
        slot->Owner()->SetActive(false);
    StartRoutine(OnGamePlay());
}

Routine DinoEggSeekFramework::OnGameIntro() {
    Play(soundIntro);
    co_await Seconds(0.5f);
    SoundPlayer::Instance()->PlayBGM(bgm);
    co_await NextFrame();
}

Routine DinoEggSeekFramework::OnGamePlay() {
    co_await Seconds(0.5f);
    m_canTap = true;
    m_landed = 0;
    for (const ItemMap& item : items) {
        const Ref<SceneObject> object = item.touchReciever->Owner();
        Tween::Scale(object, object->LocalScale() * PULSE_SCALE, PULSE_SECONDS)
            .Eased(Ease::InSine)
            .PingPong(Tween::FOREVER);
        item.touchReciever->SetOnTouchBegin([this, item](Touch) { OnTouchItem(item); });
    }
    // Counting landings, not taps, keeps the game open until the last egg in the air is home.
    co_await Until([this] { return m_landed == items.Count(); });
    co_await Seconds(0.15f);
    IsGameEnd = true;
}

Routine DinoEggSeekFramework::OnGameLoop() {
    co_await Until([this] { return IsGameEnd; });
}

Routine DinoEggSeekFramework::OnGameOutro() {
    SoundPlayer::Instance()->PlayBGM(bgm);
    co_await NextFrame();
}

Routine DinoEggSeekFramework::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

void DinoEggSeekFramework::OnTouchItem(ItemMap item) {
    // Comes before the lock check, so the animator also answers taps that start no flight.
    animator->SetTrigger("Idle");
    if (!m_canTap)
        return;
    m_canTap = false;
    // An egg that has been tapped stays off for good; a second flight of it would count twice in
    // m_landed.
    item.touchReciever->isActive = false;
    Play(soundTouch);
    Play(soundFly);
    // Ends the endless pulse, which would otherwise fight the scaling in CorFly.
    Tween::CancelOn(item.touchReciever->Owner());
    StartRoutine(CorFly(item));
}

Routine DinoEggSeekFramework::CorFly(ItemMap item) {
    const Ref<SceneObject> object = item.touchReciever->Owner(), slot = item.result->Owner();
    const Vec3 from = object->Position(), to = slot->Position();
    const Vec3 top{(from.x + to.x) / 2, itemRoute->Position().y, from.z};
    // The falling half sets the time for both halves. With the top at (3, 4) and the slot at (6,
    // 0) the distance is 5, so each half takes 5 / 15, a third of a second, and the flight two
    // thirds.
    const float half = Vec2::Distance(Vec2(top.x, top.y), Vec2(to.x, to.y)) / itemSpeed;

    Tween::RotateLocalZ(object, slot->LocalEuler().z, 2 * half).Eased(Ease::InOutSine);
    Tween::Scale(object, 1, 2 * half);
    Tween::MoveX(object, top.x, half).Eased(Ease::Linear);
    co_await Tween::MoveY(object, top.y, half).Eased(Ease::OutQuad);

    // Switched at the top of the arc, so the egg comes down already layered as its slot is.
    item.target->sortingOrder = item.result->sortingOrder;
    m_canTap = true;
    Tween::MoveX(object, to.x, half).Eased(Ease::Linear);
    Tween::Scale(object, 1, half).Eased(Ease::OutQuad);
    co_await Tween::MoveY(object, to.y, half).Eased(Ease::InQuad);

    Tween::MoveLocalY(object, object->LocalPosition().y - BUMP_DEPTH, BUMP_SECONDS).PingPong(1);
    InteractiveCore::ParticleSystemPlayer::current()->Play(correctEffect)->SetWorldPosition(object->Position());
    Play(soundCorrect);
    ++m_landed;
}

}
