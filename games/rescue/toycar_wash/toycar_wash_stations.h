#pragma once

#include "games/rescue/toycar_wash/toycar_wash_game_manager.h"

namespace Quorbel::ToycarWash {

/// One station of the car wash, still until its step: it opens its door, lets the car drive in on its rails while
/// the camera follows, and closes the door behind it. The rinse station is one of these alone; its water bar does the
/// rest.
class ToycarWashStation : public Component {
public:
    Ref<Animator> _camAnimator;
    Ref<Animator> _toycarAnimator;
    Ref<Animator> _entranceAnimator; ///< "open" and "close".
    Ref<Animator> _railAnimator, _beforeRailAnimator;
    int gameStep = 100; ///< The game's step when the car came in.
    Vec3 tutoPos;       ///< Where the hand shows what to do, in the world.
    std::string tutoAnimName;
    bool showTutoral = false; ///< The game may show the hand.
    CONTENT_FIELDS(ToycarWashStation, _entranceAnimator, _railAnimator, _beforeRailAnimator, tutoPos, tutoAnimName)

    /// Plays the state from its start; its length in seconds once the animator is in it, else 0 (also without one).
    static float PlayAnim(const Ref<Animator>& animator, const std::string& animationName);
    /// Plays the state from its start, and ends its length after the animator is seen in it.
    static Routine PlayAnimAndWait(Ref<Animator> animator, std::string animationName);
    Routine DestroyCor();
    void DestroyStation();
    void EntranceCar();
    virtual Routine EntranceCarCor();

protected:
    void OnCreate() override;
    /// The car's way in, for a station that does more after it.
    Routine BaseEntranceCarCor();
    static void PlaySound(const std::string& name, float delay = 0);
};

/// Pull its lever and foam covers the car; then the small brush rubs it (see ToycarWashBrush).
class ToycarWashBubbleStation : public ToycarWashStation {
public:
    static constexpr float LEVER_RISES = 1.334f;

    Ref<Animator> controller; ///< The lever, with a box collider and a receiver.
    /// The foam effects that the lever starts: the first one's particles are what the small brush keeps going.
    List<Ref<SceneObject>> paticles;
    bool canTouch = false;
    CONTENT_FIELDS(ToycarWashBubbleStation, controller, paticles)

    Routine EntranceCarCor() override;
    virtual Routine LeverTouch();
    virtual Routine AnimProgressCor();
};

/// Pull its lever and the dryers blow on the car for three seconds.
class ToycarWashDryStation : public ToycarWashBubbleStation {
public:
    static constexpr float DRYING = 3;

    List<Ref<Animator>> ainms; ///< The dryers.
    CONTENT_FIELDS(ToycarWashDryStation, ainms)

    Routine AnimProgressCor() override;
};

/// The car is lifted up to the big brush, which the child rubs (see ToycarWashBigBrush).
class ToycarWashPolishStation : public ToycarWashStation {
public:
    Ref<Animator> _liftAnimator, _wheelAnimator;
    CONTENT_FIELDS(ToycarWashPolishStation, _liftAnimator, _wheelAnimator)

    Routine EntranceCarCor() override;

protected:
    void OnCreate() override;
};

}
