#pragma once

#include "framework/framework.h"
#include "framework/props/small_props.h"

namespace Quorbel::VehicleTown {

/// A toy control of a driving dashboard: a press animates it, and its partner with it, and plays its sound. A panel
/// with a lit picture blinks it twice instead.
class DrivePannelObj : public Component {
public:
    Ref<Animator> anim;             ///< Its own; trigger "tap".
    Ref<SceneObject> eachOtherAnim; ///< Optional: animates with it, and lends it its sound.
    Ref<SoundClip> audioClip;
    Ref<Sprite> animSprite; ///< Optional: the lit picture.
    Ref<Sprite> oldSprite;  ///< The picture it had at start.
    RoutineHandle spriteAnimCoroutine;
    Ref<Image> image; ///< Looked up only when it has a lit picture.
    CONTENT_FIELDS(DrivePannelObj, eachOtherAnim, audioClip, animSprite)
    CONTENT_METHODS(DrivePannelObj, Tap, SpriteAnim)

    void Tap();
    /// Plays the sound and blinks the lit picture twice in two seconds; a press during the blink is ignored.
    void SpriteAnim();

protected:
    void OnStart() override;

private:
    Routine corSpriteAnim();
};

/// The dashboard's music switch, a toggle whose child 0 holds the second picture.
class DriveSwitch : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Sprite> onImg, offImg;
    Ref<Image> image;
    CONTENT_FIELDS(DriveSwitch)
    CONTENT_METHODS(DriveSwitch, DoToggle)

    void DoToggle();

protected:
    void OnStart() override;
};

/// The dashboard's sounds, which each driving game takes from a source of its own.
struct DrivePanelSounds {
    Ref<SoundClip> turnSignal, walkieTalkie, speedometer;
};

/// What the wiring hands back: the klaxon button's object and the panel that sounds it.
struct DriveKlaxon {
    Ref<SceneObject> button;
    Ref<DrivePannelObj> panel;
};

/// Wires the dashboard by its objects' names: the signal, phone and speedometer panels take their sounds, a press on a
/// "Siren" blinks the siren at `sirenIdx` (the last of them, when there are several), and the klaxon button sounds the
/// klaxon panel.
DriveKlaxon WireDrivePanels(const DrivePanelSounds& sounds, int& sirenIdx);

}
