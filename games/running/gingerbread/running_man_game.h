/*
 * Declares the game on top of the strip runner: the overrides take it from loading to destruction,
 * and the private helpers serve touches, contacts, guides and sounds. The controller carries out
 * the motions, while the flags here tell the loop how to treat touches.
 */
#pragma once

#include "games/running/gingerbread/gingerbread_man_controller.h"
#include "games/running/gingerbread/track_parts.h"
#include "games/running/shared/strip_runner.h"

namespace Quorbel::Gingerbread {

/// The gingerbread man runs from the grandmother: a tap makes him jump, and a held touch slide.
class RunningManGame : public Running::StripRunner {
public:
    // The run, jump and glissade names repeat the controller's default animation names as
    // literals, so both places have to change together. The stop name is taken from its constant.
    static constexpr const char* STATE_PLAYER_RUN = "run";
    static constexpr const char* STATE_PLAYER_STOP = GingerbreadManController::STUMBLE;
    static constexpr const char* STATE_PLAYER_JUMP = "jump2";
    static constexpr const char* STATE_PLAYER_Glissade = "hua-xunhuan";
    static constexpr const char* PLAY_COUNT_KEY = "GingerManGuide";
    // Inclusive: the third counted play is still guided.
    static constexpr int GUIDED_PLAYS = 3;

    Ref<SceneObject> worldObj;
    Ref<SceneObject> player;
    Ref<SceneObject> guideObj, sliderGuideObj;
    CONTENT_FIELDS(RunningManGame, worldObj, player, guideObj, sliderGuideObj)

    bool isShowGameEnding = false;
    // Set by Escape, and separate from the controller's flag of the same name.
    bool isEnd = false;
    bool isSlide = false; ///< The present touch has been held long enough to slide.
    // Empty until InitGame, because the controller needs the copied man.
    std::optional<GingerbreadManController> m_gingerbreadMan;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameEnding() override;
    void OnDestroy() override;

private:
    void ChooseMap();
    void ReadTouch();
    Routine CorLongPress();
    void OnContact(const Ref<SceneObject>& other);
    void Stumble(const Ref<SceneObject>& obstacle, const std::string& sound);
    void Escape();
    void ShowEndingMotion();

    void ShowGrandma();
    Routine CorGrandma();
    Routine CorJumpGuide();
    Routine CorSlideGuide();
    void PlayCommon(const std::string& name, float volume = 1);
    void PlayCommonAfter(float seconds, const std::string& name, float volume = 1);
    void PlayVoice(const std::string& name);

    // Null when the data has no such group; ShowGrandma then returns at once.
    Ref<SceneObject> otherGroupObj;
    Ref<Skeleton> grandmaSkeletonAnim;
};

}
