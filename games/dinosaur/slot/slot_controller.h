#pragma once

#include "framework/framework.h"

#include <deque>
#include <optional>

namespace Quorbel::Fossara::Game::Slot {

class GameSlot;

/// One reel: an endless vertical strip of pictures, its direct children, stacked at equal spacing from the top. The
/// child drags it; on release it glides on with the mean of its last drag steps, slows, and springs onto the picture
/// nearest its own position, which is the line where a picture counts as shown. It needs at least two pictures.
class SlotController : public Component {
public:
    static constexpr int velocityQueueSize = 15;
    static constexpr float friction = 0.3f;      ///< Each glide step keeps 1 - friction of the speed.
    static constexpr float elasticity = 0.2f;    ///< Each spring step covers this share of the way left.
    static constexpr float selfMoveClamp = 1.0f; ///< On the frame time, below which gliding and springing stop.

    CONTENT_FIELDS(SlotController)

    Ref<GameSlot> gameManager;
    Ref<TouchReciever> touchReciever;
    List<Ref<Image>> imageContainers;    ///< Top to bottom as they are now; the order turns as the strip wraps.
    List<Ref<Image>> conatainerIndexMap; ///< In child order: a picture's place here is its index.
    Vec2 prePosition;
    std::deque<float> velocityQueue;
    bool interactable = false;
    bool isOnControll = false;
    float containerWorldHeight = 0;
    /// Told "scroll_u" or "scroll_d" when a drag is let go.
    std::function<void(const std::string&)> ScrollAction;

    bool selfMoving() const { return m_selfMoving; }
    int containerLength() const { return conatainerIndexMap.Count(); }
    /// None while held or moving by itself.
    std::optional<int> currentIndex() const;

    void InitPuzzle(int startIndex);
    void SetEvent();
    void LoopMove(float velocity);
    Ref<Image> GetCurrentImage() const;
    Routine OnSelfMove();
    /// Turns downwards, by one step up to a whole turn, until the picture of that index shows.
    Routine MixSlot(int index, float time);

protected:
    void OnCreate() override;

private:
    void MeasureHeight();
    void OnBegin(const Touch& touch);
    void OnDrag(const Touch& touch);
    void OnEnd(const Touch& touch);
    static Vec2 WorldPoint(const Touch& touch);

    bool m_selfMoving = false;
    RoutineHandle m_selfMove;
};

}
