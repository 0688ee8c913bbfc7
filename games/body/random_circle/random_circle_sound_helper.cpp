/*
 * Turns area numbers into sounds of the running wheel. Spoken lines are looked up by name in its
 * voice data, while result sounds come from clips the framework has already taken. All of it reads
 * the framework's instance, so the wheel must be loaded first.
 */
#include "games/body/random_circle/random_circle_sound_helper.h"

#include "games/body/random_circle/mybody_random_circle_framework.h"

namespace Quorbel::MyBody {
namespace {

using Dev::MybodyRandomCircleFramework;

// This table, SENTENCES and the clips in PlayNormalSound share the area order, and AREAS bounds
// them all; a new area needs an entry in each.
constexpr const char* NARRATIONS[] = {"01_skin", "02_nose", "03_eye", "04_ear", "05_tongue"};
constexpr const char* SENTENCES[] = {"06_i touch", "07_i smell", "08_i see", "09_i hear", "10_i taste"};
constexpr int AREAS = 5;

void PlayVoice(const char* name) {
    QBSoundManager::Instance()->PlaySound(
        MybodyRandomCircleFramework::Instance()->m_locSoundData->GetLocAudioClip(name));
}

}

void MybodyRandomCircleSoundHelper::PlayLocSoundwithNar(int n) {
    Log::Info("[MybodyRandomCircleSoundHelper] PlayLocSoundwithNar {}", n);
    if (n >= 0 && n < AREAS)
        PlayVoice(NARRATIONS[n]);
}

void MybodyRandomCircleSoundHelper::PlayLocSentencewithNar(int n) {
    Log::Info("[MybodyRandomCircleSoundHelper] PlayLocSentencewithNar {}", n);
    if (n >= 0 && n < AREAS)
        PlayVoice(SENTENCES[n]);
}

void MybodyRandomCircleSoundHelper::PlayNormalSound(int n) {
    Log::Info("[MybodyRandomCircleSoundHelper] PlayNormalSound {}", n);
    const Ref<MybodyRandomCircleFramework> game = MybodyRandomCircleFramework::Instance();
    const Ref<SoundClip> clips[] = {game->skin_hehe_Clip, game->nose_sniff_Clip, game->eye_dingling_Clip,
                                    game->ear_trumpet_Clip, game->tough_eat_Clip};
    QBSoundManager::Instance()->PlaySound(n >= 1 && n < AREAS ? clips[n] : clips[0]);
}

void Sc_AnimationEventController::PlayAudio(int) {
    QBSoundManager::Instance()->PlaySound(MybodyRandomCircleFramework::Instance()->stopClip);
}

void Sc_AnimationEventController::PlayLanguageAudio(int clipIndex) {
    // Index 7 becomes area 2 and speaks "08_i see". Indices below 5 or above 9 fall outside the
    // areas and are only logged.
    MybodyRandomCircleSoundHelper::PlayLocSentencewithNar(clipIndex - 5);
}

}
