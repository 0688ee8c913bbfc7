#pragma once

#include "games/vehicletown/minigame/motor_vale_game_bundle_manager.h"

namespace Quorbel::VehicleTown::MiniGames {

/// The garbage truck that the child drags over a littered floor. While it is held it sparkles, hums and paints the
/// floor clean along the finger's path; after the fourteenth piece of rubbish the floor shines and the game ends.
class GarbageTruck : public Component {
public:
    static inline PerRun<Ref<GarbageTruck>> Instance;
    Ref<SceneObject> popParticle; ///< Made where the truck swallows a piece.
    Ref<TouchReciever> _touch;
    bool isTouched = false;
    Ref<SceneObject> endingParticle;
    Ref<SceneObject> floorClean; ///< The clean floor, shown at the end.
    Ref<ParticleEmitter> starParticle;
    Ref<SoundClip> bgmClip, vacumClip, allCleanClip;
    Ref<Camera> MainCam;
    CONTENT_FIELDS(GarbageTruck, popParticle, endingParticle, floorClean, starParticle, bgmClip, vacumClip,
                   allCleanClip)

    void TouchBegenEvent();
    void TouchMovedEvent();
    void TouchEndedEvent();
    void GameEnd();

    /// The truck stays below this local height and right of this local x.
    static constexpr float TOP = 3, LEFT = -6.5f;
    /// The name of the truck's object: only it makes the pop.
    static constexpr const char* NAME = "garbagetruck_game";

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine CorVacuum();
    Routine CorGameEnd();
};

/// A piece of rubbish on the floor. It goes after three or four contacts, with anything.
class Trash : public Component {
public:
    int myCollideCnt = 0;
    static inline PerRun<int> collideCnt; ///< Pieces collected.
    bool isCollide = false;
    Ref<SoundClip> clip;
    int myCollideMaxCnt = 3;
    CONTENT_FIELDS(Trash, clip)

    /// Pieces to collect.
    static constexpr int PIECES = 14;

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
};

}
