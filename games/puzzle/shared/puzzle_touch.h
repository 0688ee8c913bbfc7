#pragma once

#include "engine/core/per_run.h"
#include "framework/touch/first_touch_dispatcher.h"

namespace Quorbel {

/// The jigsaw's dispatcher.
class PuzzleTouchHelper : public FirstTouchDispatcher {
public:
    /// In the world, at the latest begin or move.
    static inline PerRun<Vec2> curTouchPos;
    CONTENT_FIELDS(PuzzleTouchHelper)

    void TouchBeginAction(const Touch& touch) override;

protected:
    Vec2 Follow(Vec2 screenPoint) override { return *curTouchPos = WorldPointOf(screenPoint); }
    Ref<TapInteractive> TouchableOn(const Ref<SceneObject>& object) const override;
};

/// Base of the jigsaw's pieces.
class QBPuzzleBaseInteractive : public TapInteractive {
public:
    CONTENT_FIELDS(QBPuzzleBaseInteractive)

    void DoSound() override {}

protected:
    Vec2 FingerPosition() const override { return *PuzzleTouchHelper::curTouchPos; }
};

/// The dispatcher of the sticker and object puzzles.
class TollivexPuzzleFramework : public FirstTouchDispatcher {
public:
    /// In the world, at the latest begin or move.
    static inline PerRun<Vec2> curTouchPos;
    CONTENT_FIELDS(TollivexPuzzleFramework)

protected:
    Vec2 Follow(Vec2 screenPoint) override { return *curTouchPos = WorldPointOf(screenPoint); }
    Ref<TapInteractive> TouchableOn(const Ref<SceneObject>& object) const override;
};

/// Base of the pieces of the sticker and object puzzles.
class TollivexBaseInterative : public TapInteractive {
public:
    CONTENT_FIELDS(TollivexBaseInterative)

    void DoSound() override;

protected:
    Vec2 FingerPosition() const override { return *TollivexPuzzleFramework::curTouchPos; }
};

}
