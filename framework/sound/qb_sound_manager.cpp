/*
 * Plays effects in three ways: through SoundPlayer, on a pooled source borrowed until it falls
 * silent, or on a slot that is freed after the clip's length. Calls that take a path first go
 * through RememberedClip. Pooled sources and slots are tracked in separate lists, and
 * StopAllEffectSound sees only the first.
 */
#include "framework/sound/qb_sound_manager.h"

#include "framework/sound/sound_player.h"
#include "framework/util/qb_resource_loader.h"

namespace Quorbel::Util {

RoutineHandle SoundRuntimeData::Stop() {
    source->Stop();
    source->SetClip({});
    isDone = true;
    // The caller has to stop this routine; left running, it would clear the clip and free the slot
    // under the next sound.
    return cor;
}

Ref<QBSoundManager> QBSoundManager::Instance() {
    if (!*soundObj) {
        Singletons::AddAsInstance(Singletons::CreateLasting("QBSoundManager"), *instane);
        soundObj = instane->Owner();
    }
    return *instane;
}

void QBSoundManager::OnStart() {
    buttonClip = BuiltIn::Load<SoundClip>("Sounds/button");
}

Ref<SoundClip> QBSoundManager::RememberedClip(const std::string& path) {
    // An absent result is stored too, so a failed load is not tried again before UnLoadSound.
    if (!memorizedClip.Contains(path))
        memorizedClip.Add(path, QBResourceLoader::Load<SoundClip>(path));
    return memorizedClip[path];
}

void QBSoundManager::UnLoadSound(const std::string& path) {
    memorizedClip.Remove(path);
}

void QBSoundManager::PlaySound(Ref<SoundClip> clip, float) {
    SoundPlayer::Instance()->Play(clip, 0.7f);
}

void QBSoundManager::PlaySoundForPuzzle(Ref<SoundClip> clip, float) {
    SoundPlayer::Instance()->Play(clip, 1);
}

void QBSoundManager::PlaySound(const std::string& path, float volume) {
    StartRoutine(PlaySoundOnce(RememberedClip(path), volume));
}

Routine QBSoundManager::PlaySoundOnce(Ref<SoundClip> clip, float volume) {
    const Ref<SoundSource> source = PopFromPool();
    if (clip && clip->name != "btn")
        activateAudioPool.Add(source);
    source->volume = volume;
    source->Play(clip);
    while (source->IsPlaying())
        co_await NextFrame();
    if (source->IsEnabled()) {
        PushToPool(source);
        activateAudioPool.Remove(source);
    }
    co_await NextFrame();
}

Routine QBSoundManager::PlaySoundASync(Ref<SoundClip> clip) {
    co_await PlaySoundOnce(clip, 1);
}

Routine QBSoundManager::PlaySoundASync(std::string path) {
    co_await PlaySoundOnce(RememberedClip(path), 1);
}

void QBSoundManager::StopAllEffectSound() {
    // The sources stay listed here; each waiting PlaySoundOnce routine takes its own off once it
    // has stopped playing.
    for (const Ref<SoundSource>& source : activateAudioPool)
        source->SetClip({});
}

Ref<SoundSource> QBSoundManager::PlaySoundAndReturn(Ref<SoundClip> _clip, float volume) {
    return TryPlaySound(_clip, volume, false);
}

Ref<SoundSource> QBSoundManager::TryPlaySound(Ref<SoundClip> _clip, float volume, bool ignoreClipSame) {
    if (!_clip)
        return {};
    for (SoundRuntimeData& slot : listSoundRuntimeData) {
        // With ignoreClipSame this search changes nothing, so copies of one clip may overlap.
        if (!ignoreClipSame && !slot.isDone && slot.source->Clip() == _clip) {
            StopRoutine(slot.Stop());
            break;
        }
    }
    int free = 0;
    // Finds the lowest free slot: busy, free, busy gives 1; three busy slots give 3, the count,
    // and a new slot is added there.
    while (free < listSoundRuntimeData.Count() && !listSoundRuntimeData[free].isDone)
        ++free;
    if (free == listSoundRuntimeData.Count())
        listSoundRuntimeData.Add({.source = AddSilentSource(Owner())});
    listSoundRuntimeData[free].cor = StartRoutine(CorPlayOnSlot(free, _clip, volume));
    return listSoundRuntimeData[free].source;
}

// The slot comes as an index, which stays right if the list grows during the wait, where a
// reference might not.
Routine QBSoundManager::CorPlayOnSlot(int slot, Ref<SoundClip> clip, float volume) {
    const Ref<SoundSource> source = listSoundRuntimeData[slot].source;
    listSoundRuntimeData[slot].isDone = false;
    source->volume = volume;
    source->Play(clip);
    // Waits for the clip's length, not for the source to stop, so pausing the source does not keep
    // the slot busy longer.
    co_await Seconds(clip->Length());
    source->SetClip({});
    listSoundRuntimeData[slot].isDone = true;
}

void QBSoundManager::StopAllSound() {
    StopAllBGM();
    StopAllEffectSound();
}

void QBSoundManager::MuteAllSound(bool isMute) {
    for (const Ref<SoundSource>& source : audioBGMPool)
        source->mute = isMute;
    for (const Ref<SoundSource>& source : audiosPool.idle)
        source->mute = isMute;
}

}
