/*
 * Turns every box collider in the scene into a toy that animates, sounds and sparkles when tapped.
 * The object's name ties it together: a tap passes the name to the game, which looks up the clip
 * and the particles under it, and the end of the animation passes it again to switch the particles
 * off. The data must be loaded before InitGame, which copies the groups and wires up the objects.
 */
#include "games/words_and_toys/music_tap/game_music_tap.h"
#include "host/launch/sdk_manager.h"

namespace Quorbel::Dev {

// Without a child the animator stays null, and TapAction then drops every touch, so the object
// makes no sound either.
void MusicTapInteractive::OnStart() {
    m_touchReciever = Owner()->Add<TouchReciever>()->SetOnTouchBegin([this](Touch) { TapAction(); });
    if (Owner()->ChildCount() > 0)
        m_animator = Child(0)->Get<Animator>();
}

void MusicTapInteractive::TapAction() {
    // The handle doubles as the busy flag. Each object has its own, so several can play at once
    // under multi-touch.
    if (m_corAni || !m_animator)
        return;
    m_animator->Rebind();
    m_animator->Play(ANI_TAP);
    m_corAni = StartRoutine(CorWatchTap());
    if (OnTap)
        OnTap(Name());
}

Routine MusicTapInteractive::CorWatchTap() {
    while (m_animator->NormalizedTime() <= 0.9f)
        co_await NextFrame();
    if (OnEnd)
        OnEnd(Name());
    // Cleared after OnEnd, so the object takes a new tap only once its particles are off.
    m_corAni = {};
}

Task<> GameMusicTap::SetAddressableBundle() {
    m_musicTapData = co_await LoadGameData<MusicTapData>(DataKey::ByResKey().Unlogged());
    m_soundData = m_musicTapData->GetSoundData();
    m_locSoundData = m_musicTapData->GetLocSoundData();
}

void GameMusicTap::InitGame() {
    // With nothing to finish, the play counts as finished from the start.
    SDKManager::MarkGameOver();
    m_lstParticleGroup.Clear();
    Get<TouchEventSystem>()->enableMultiTouch = true;
    m_musicTapData->GetBGGroup()->Copy(m_bgRoot);
    m_tapGroup = m_musicTapData->GetTapGroup()->Copy(m_playableRoot);

    // The search covers the whole scene, so the copies above must exist by now. Colliders in the
    // background copy become tappable as well.
    for (const auto& collider : Scenes::FindComponents<BoxCollider2D>()) {
        const auto tappable = collider->Owner()->Add<MusicTapInteractive>();
        tappable->OnTap = [this](const std::string& name) { OnTapAction(name); };
        tappable->OnEnd = [this](const std::string& name) { OnEndAction(name); };
    }

    for (const auto& group : m_musicTapData->GetTouchParticleGroupList()) {
        std::map<std::string, Ref<ParticleEmitter>> particles;
        for (const auto& child : group->Copy(m_playableRoot)->Children()) {
            // If two children of a group share a name, the later one wins. A child without an
            // emitter is stored as null, which ParticlesNamed skips.
            particles[child->name] = child->Get<ParticleEmitter>();
            child->SetActive(false);
        }
        m_lstParticleGroup.Add(std::move(particles));
    }
}

Routine GameMusicTap::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(MusicTapSoundNames::BGM), 1);
    co_await Seconds(0.1f);
    Log::Info("Play Intro");
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(MusicTapSoundNames::SFX_OPENING), 1);
}

void GameMusicTap::OnTapAction(const std::string& tapObjName) {
    for (const auto& particles : ParticlesNamed(tapObjName))
        particles->SetActive(true);
    const bool spoken = *RunGameSetting::GameTopic == "color";
    SoundPlayer::Instance()->Play(
        spoken ? m_locSoundData->GetLocAudioClip(tapObjName) : m_soundData->GetSFXClip(tapObjName), 1);
}

void GameMusicTap::OnEndAction(const std::string& tapObjName) {
    for (const auto& particles : ParticlesNamed(tapObjName)) {
        particles->Stop();
        particles->SetActive(false);
    }
}

List<Ref<ParticleEmitter>> GameMusicTap::ParticlesNamed(const std::string& name) const {
    List<Ref<ParticleEmitter>> found;
    for (const auto& group : m_lstParticleGroup) {
        if (const auto entry = group.find(name); entry != group.end() && entry->second)
            found.Add(entry->second);
    }
    return found;
}

}
