#pragma once

#include "games/words_and_toys/music_tap/music_tap_data.h"

#include <map>

namespace Quorbel::Dev {

/// Makes its object play "tap" when touched, and ignores further touches until that has nearly ended.
class MusicTapInteractive : public Component {
public:
    static constexpr const char* ANI_TAP = "tap";

    /// Both get the object's name.
    std::function<void(const std::string&)> OnTap, OnEnd;
    CONTENT_FIELDS(MusicTapInteractive)

    void TapAction();
    bool IsAnimating() const { return bool(m_corAni); }

protected:
    void OnStart() override;

private:
    Routine CorWatchTap();

    Ref<TouchReciever> m_touchReciever;
    Ref<Animator> m_animator;
    RoutineHandle m_corAni;
};

/// Free play: everything on the screen moves, sounds and sparkles when tapped. There is no ending.
class GameMusicTap : public BaseGameFramework {
public:
    Ref<SceneObject> m_playableRoot, m_bgRoot;
    CONTENT_FIELDS(GameMusicTap, m_playableRoot, m_bgRoot)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override { co_return; }
    Routine OnGameOutro() override { co_return; }
    Routine OnGameEnding() override { co_return; }

    void OnTapAction(const std::string& tapObjName);
    void OnEndAction(const std::string& tapObjName);

private:
    /// From each group that has one of that name.
    List<Ref<ParticleEmitter>> ParticlesNamed(const std::string& name) const;

    Ref<SceneObject> m_tapGroup;
    List<std::map<std::string, Ref<ParticleEmitter>>> m_lstParticleGroup;
    Ref<MusicTapData> m_musicTapData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
};

}
