#pragma once

#include "games/words_and_toys/bubble/bubble_spawn_controller.h"

namespace Quorbel::Kapo::BubbleTap {

/// Runs the timed play, counts the pops, and leads each finger to one bubble.
class BubbleTapManager : public Component {
public:
    static constexpr float fRunTimeSeconds = 15;
    static constexpr int nMaxTouchCount = 20;

    Ref<SceneObject> gameObj, endingObj;
    Ref<Text> scoreText;
    CONTENT_FIELDS(BubbleTapManager, gameObj, endingObj, scoreText)

    static int nPopBubbleCount() { return *_nPopBubbleCount; }
    static void SetPopBubbleCount(int count);

    virtual void InitGame();
    virtual void SetGameType(const std::string& type) { m_gameType = type; }
    /// Lasts until the time is up and the last bubble has gone, and saves the count.
    virtual Routine CorGameLogic();
    /// Shows the score in place of the play, or the other way round.
    virtual void PrepareEnding(bool active);
    virtual void InputTouch();
    virtual void OnTouchBegin(const Touch& touch);
    virtual void TouchBeginAction(const Touch& touch);
    virtual void OnTouchEnd(const Touch& touch);

protected:
    void OnFrame() override { InputTouch(); }
    void OnDisable() override { SetPopBubbleCount(0); }

    std::string m_gameType = Variant::HABIT;

private:
    /// False for all fingers until InitGame.
    bool HasEntry(const Touch& touch) const { return touch.fingerId >= 0 && touch.fingerId < hits.Count(); }

    static inline std::mutex _syncBubbleCount;
    static inline PerRun<int> _nPopBubbleCount;

    Ref<BubbleSpawnController> _bubbleSpawnController;
    List<Hit2D> hits; ///< By finger id.
    Hit2D hit, hitDummy;
    List<Ref<SceneObject>> touchObjs; ///< The bubbles that a finger holds.
    Vec3 screenBoundMin, screenBoundMax;
};

/// Holds the play back until the intro has run and the camera has glided to the play area.
class ExBubbleTapManager : public BubbleTapManager {
public:
    Vec3 playVector{0, 16.8f, -50};
    float startGameTime = 1; ///< The intro's normalised time at which the camera sets off.
    CONTENT_FIELDS(ExBubbleTapManager, playVector, startGameTime)

    bool isGameStart() const { return _isGameStart; }
    /// True also runs InitGame.
    void SetGameStart(bool started);

    void InitGame() override;
    void SetGameType(const std::string& type) override;
    Routine CorGameLogic() override;

private:
    /// True once the camera is near enough.
    bool StepCamera(const Ref<SceneObject>& camera) const;

    bool _isGameStart = false;
};

}
