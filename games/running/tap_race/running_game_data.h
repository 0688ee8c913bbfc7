/*
 * Holds what the race's classes share: its states, the character types, the loaded assets and the
 * sound names. The framework takes the characters from the data, the results board takes the
 * medals, and PlayEffect turns a sound name into a played clip.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::TapRace {

enum class RunnigGameState { CharacterSelect, RuntimeGame, Ending };
// The values serve as indices into the characters, talents, rival pairs and card names, so a
// change of order has to be made in those lists too.
enum class RunningGameCharacterType { Shark, Whale, Crab };

class RunningGameData : public GameDataBase {
public:
    /// By type. Each has its animator on child 0, and the children "run_bubble" and "fx_confetti".
    List<Ref<SceneObject>> m_lstCharactor;
    Ref<SceneObject> m_fxBubble, m_fxEndingParticle;
    // Needs an entry for each finishing place, as the board indexes it by the number of racers
    // already home.
    List<Ref<Texture>> m_lstPrizeTex; ///< The medals, first place first.
    List<Ref<Texture>> m_lstRockTex;
    CONTENT_FIELDS(RunningGameData, m_lstCharactor, m_fxBubble, m_fxEndingParticle, m_lstPrizeTex, m_lstRockTex)

    const List<Ref<SceneObject>>& GetListCharactor() const { return m_lstCharactor; }
    Ref<SceneObject> GetFXBubble() const { return m_fxBubble; }
    Ref<SceneObject> GetFXEnding() const { return m_fxEndingParticle; }
    const List<Ref<Texture>>& GetPrizeList() const { return m_lstPrizeTex; }
    const List<Ref<Texture>>& GetRockList() const { return m_lstRockTex; }
};

class SharkRunningSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SFX_START = "start";
    static constexpr const char* SFX_MOVE = "move";
    static constexpr const char* SFX_COUNTDOWN = "countdown";
    static constexpr const char* SFX_GOAL = "goalline";
    static constexpr const char* SFX_SCORE = "score";
};

inline void PlayEffect(const Ref<SharkSoundData>& sounds, const std::string& name) {
    QBSoundManager::Instance()->PlaySound(sounds->GetSFXClip(name));
}

}
