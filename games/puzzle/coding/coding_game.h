#pragma once

#include "games/puzzle/coding/coding_data.h"

namespace Quorbel::GVTCodingGame {

struct MapPosition {
    int row = 0;
    int column = 0;

    bool operator==(const MapPosition&) const = default;
};

/// The child answers each step of a road with an arrow card, and the character walks it to the prize box.
class GVTCodingGameManager : public BaseGameFramework {
public:
    static inline PerRun<Ref<GVTCodingGameManager>> Instance;

    List<Ref<SceneObject>> _gameStepObj; ///< Intro, play and ending.
    Ref<SceneObject> _intro_End_GVT_Tran;
    Ref<Animator> _intro_End_GVT_Anim;
    Ref<SceneObject> _game_GVT_Tran, _game_GVT_Obj;
    Ref<Animator> _game_GVT_Anim;
    /// Holds a row of boxes for five steps and one for other roads; after the set-up, it is the chosen row.
    Ref<SceneObject> _top_Box_Tran;
    /// Holds a grid for other maps and one for five columns; after the set-up, it is the chosen grid.
    Ref<SceneObject> _map_Tran;
    Ref<SceneObject> _correct_Tran;
    Ref<ParticleEmitter> _correct_Fx;
    Ref<Animator> _game_Box_Anim;
    Ref<SceneObject> _ending_Fx;
    Ref<SceneObject> _tutorial_Tran, _tutorial_Obj;
    Ref<Animator> _tutorial_Anim;
    Vec3 _tutorial_offset;
    CONTENT_FIELDS(GVTCodingGameManager, _gameStepObj, _intro_End_GVT_Tran, _intro_End_GVT_Anim, _game_GVT_Tran,
                   _game_GVT_Obj, _game_GVT_Anim, _top_Box_Tran, _map_Tran, _correct_Tran, _correct_Fx, _game_Box_Anim,
                   _ending_Fx, _tutorial_Tran, _tutorial_Obj, _tutorial_Anim, _tutorial_offset)

    int GameStep = 0;
    List<MoveDir> _correctDirectionList; ///< Still to be answered, in the road's order.
    Ref<SceneObject> _correctQuestionBoxObj, _correctQuestionBoxTran;
    bool nowMove = false; ///< From a correct answer until the character has made its step.

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void CheckCorrect(MoveDir btnDir, Ref<Sprite> sprite);
    void PlaySound(const std::string& soundName, float delay = 0, bool loc = false, bool bgm = false);
    void SetTutorialPosition(MoveDir dir, Vec3 position);

    /// Walks the road from the start, and notes the place of each tile on the way.
    List<MoveDir> CorrectDirListSetting(MapPosition startPos, const PlaneMapData& map);
    static bool CanConnect(MoveDir moveDir, TileType nextTile);
    /// Its place among the road pictures; -1 for a tile that has none.
    static int ConvertTileToIndex(TileType tile);
    /// The variant of the prize box that stands on that tile.
    static int EndPosSetting(int r, int c);

private:
    void RoadSetting();
    MapPosition RoadSpriteSetting(const PlaneMapData& map);
    Ref<SceneObject> TilePicture(MapPosition place) const;
    void QuestionBoxSetting();
    void QuestionBoxSpriteRenderSetting();
    Routine CheckCorrectCor();
    Routine PlaySoundCor(std::string soundName, float delay, bool loc);
    void PlayVoice(const std::string& name) { PlaySound(name, 0, true); }
    bool HasHint() const;
    Routine TutorialMoveLoop();
    void StopTutorialMotion(bool activeObject);
    void GameStepChange();
    static void PlayAnimation(const Ref<Animator>& animator, const std::string& animName);

    Ref<GVTCodingGameData> _gameData;
    Ref<SoundData> _soundData;
    Ref<LocSoundData> _locSoundData;
    List<Vec3> _movePosList;
    Map<MoveDir, Vec3> _moveDirectionPos;
    RoutineHandle _tutorialMoveCor;
    Ref<SpriteRenderer> _correctSpriteRenderer;
    Ref<Animator> _correctQuestionBoxAnim;
    float _correctAnimTime = 0;
    int _correctCount = 0;
    int _mapColumn = 0;
    int _endPointIndex = 0;
};

/// An arrow card. It goes home after every drop, and rests while the character walks.
class GVTCodingDirectionObject : public TouchFramework {
public:
    /// Part of the name of every object that takes a card.
    static constexpr const char* DROP_TARGET = "question_box_pos";

    MoveDir _buttonDirection = MoveDir::Left;
    CONTENT_FIELDS(GVTCodingDirectionObject, _buttonDirection)

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void CheckCorrect(Ref<SceneObject> obj) override;

protected:
    void OnEnable() override;

private:
    Routine RecordHome();

    Ref<GVTCodingGameManager> _gm;
    Ref<Sprite> _sprite;
};

}
