#pragma once

#include "framework/framework.h"

namespace Quorbel::PrincessBracelet {

/// The bracelet game's pictures and sounds: 40 jewels, and for each of the 13 bracelets the princess may want, how it
/// looks in her speech balloon and in the bar above the board.
class PrincessBraceletGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_jewerlyObj;
    List<Ref<Sprite>> m_basicSprites;
    List<Ref<Sprite>> m_correctBalloonSprites, m_correctBarSprites;
    CONTENT_FIELDS(PrincessBraceletGameData, m_soundData, m_locSoundData, m_jewerlyObj, m_basicSprites,
                   m_correctBalloonSprites, m_correctBarSprites)

    Ref<SceneObject> GetJewerlyObj() const { return m_jewerlyObj; }
    Ref<Sprite> GetSpriteData(int index) const { return m_basicSprites[index]; }
    Ref<Sprite> GetCorrectBalloonSprite(int index) const { return m_correctBalloonSprites[index]; }
    Ref<Sprite> GetCorrextBarSprite(int index) const { return m_correctBarSprites[index]; }
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] finding road game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] finding road game loc sound data is null")
};

class PrincessBraceletGame;

/// A jewel on the board. The child drags it onto the bracelet, where a copy stays; the jewel itself always goes home.
class PrincessBraceletTouchSystem : public TouchFramework {
public:
    Ref<SpriteRenderer> mySprite;
    int correctIndex = 0; ///< Which of the 40 jewels it carries.
    Ref<PrincessBraceletGame> gameManager;
    Ref<SceneObject> correctParent; ///< Its children are the bracelets of 3, 4 and 5 places.
    Ref<Animator> thisAnimator;
    CONTENT_FIELDS(PrincessBraceletTouchSystem, mySprite, correctParent)

    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;

    void StartGlowCor();
    Routine GlowCor();
    void SetSprite(Ref<Sprite> sprite, int index);

protected:
    void OnCreate() override;
};

/// A princess cries: she needs a bracelet for the ball. The child is shown the one she wants and builds it from a board
/// of six jewels. When it is full it is checked: the right jewels in any order make her happy, others sad.
class PrincessBraceletGame : public BaseGameFramework {
public:
    static constexpr int JEWEL_COUNT = 40;
    static constexpr int BOARD_COUNT = 6;
    /// The bracelets she may want, as jewel numbers in their places.
    static const List<List<int>>& CorrectIndexLists();

    Ref<PrincessBraceletGameData> _princessBraceletGameData;
    Ref<LocSoundData> locSoundData;
    Ref<SoundData> soundData;
    List<List<int>> _correctIndexList;
    List<int> selectedCorrectIndexList;
    List<int> selectedCorrectIndexListForProcess; ///< The wanted jewels that are not on the bracelet yet.
    List<int> craftedBraceletIndexList;           ///< What the child put on it, in order.
    List<Ref<SpriteRenderer>> selectedCorrectBalloonSprite;
    Ref<SpriteRenderer> selectedCorrectBarSprite;
    /// Opening, request, board, success, failure.
    List<Ref<SceneObject>> gameStpes;
    List<Ref<PrincessBraceletTouchSystem>> touchObjs;
    bool gameDone = false;
    List<Ref<SceneObject>> Particles;
    int _jewerlyCount = 0;
    bool doubleCheckPrevent = false;
    CONTENT_FIELDS(PrincessBraceletGame, selectedCorrectBalloonSprite, selectedCorrectBarSprite, gameStpes, touchObjs,
                   Particles)

    PrincessBraceletGame();

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    Routine GameSetting();
    Routine Transition();
    void GlowCall();
    /// Puts the jewel on the next free place and gives that place, or -100 when the bracelet is full.
    int CheckCorrect(int index, Ref<SceneObject> target);
    void CheckBtn();
    Routine CheckBtnCor();

    /// The recipe drawn for this play.
    int SelectedRecipe() const { return m_recipe; }

    void PlayEffect(const std::string& name) const;
    /// Plays the voice and gives its length; 0 when it is missing.
    float PlayVoice(const std::string& name) const;

protected:
    void OnCreate() override;

private:
    float PlayEffectTimed(const std::string& name) const;

    int m_recipe = 0;
};

}
