#pragma once

#include "framework/framework.h"
#include "framework/props/small_props.h"

namespace Quorbel::VehicleTown {

/// What stands on or beside the road: it turns to face the driver and, once 10 behind, moves ahead again, until the
/// destination has been placed. Road tiles keep their way.
class NewDriveObj : public Component {
public:
    static constexpr int LEFT = 0, RIGHT = 1, ROAD = 2;
    static constexpr float BEHIND = 10;
    /// The vehicle: the scene's "Main Camera".
    static inline PerRun<Ref<SceneObject>> target;
    int type = LEFT;
    CONTENT_FIELDS(NewDriveObj, type)

    void SetType(int kind) { type = kind; }
    /// Hides it, has the road manager move it ahead in its row, and shows it again.
    virtual void Reinstantiate();

protected:
    void OnStart() override;
    void OnFrame() override;
};

class NewDriveObjStar;

/// A roadside character: its children are its variants, one shown a pass, each with a `CharacterTriggerInfo`, and any
/// child named with "star". Reaching its zone in front of it stops the vehicle and stamps its picture.
class NewDriveObjCharacter : public NewDriveObj {
public:
    Ref<SceneObject> DriveTrigger;      ///< The zone's template.
    Ref<SceneObject> applyDriveTrigger; ///< Its zone.
    Vec3 fector;                        ///< From the character back to its zone.
    Ref<SceneObject> star;              ///< Optional.
    bool isChangedMotion = false;       ///< Shows child 1, its second pose, when reached.
    int idx = 0;                        ///< The child shown.
    CONTENT_FIELDS(NewDriveObjCharacter, DriveTrigger, star, isChangedMotion, idx)

    /// Shows the next variant, moves ahead with its zone, and gives the zone the star now shown.
    void Reinstantiate() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
};

/// A star on the road or on a character: any contact pops it, with the star sound.
class NewDriveObjStar : public Component {
public:
    Ref<Animator> anim; ///< Triggers "idle" and "pop".
    /// Sounds at a contact even without its controller.
    bool soundsWithoutAnim = false;
    CONTENT_FIELDS(NewDriveObjStar)

    void ParticleAnimSet(const std::string& animName);
    void OnOverlapBegin3D(Ref<Collider3D> other) override;

protected:
    void OnStart() override;
    void OnEnable() override;
};

/// The zone in front of a character.
class NewDriveObjTrigger : public Component {
public:
    static constexpr int STAMP_SLOTS = 7;
    static constexpr float HIDE_AFTER = 1.2f, HIDDEN_FOR = 1.8f;
    Ref<SceneObject> go_character;
    Ref<NewDriveObjStar> _driveObjStar; ///< Optional.
    Ref<NewDriveObjCharacter> doc;
    /// Characters reached in this drive.
    static inline PerRun<int> triggerCnt;
    /// How the drive answers a reached character: it pops the zone's star itself; the character greets, or the
    /// greeting of the drive, instead of a call for help; the effect plays only at a star.
    bool popsStar = false, greets = false, tapsOnlyAtStar = false;
    CONTENT_FIELDS(NewDriveObjTrigger)

    void SetStar(Ref<NewDriveObjStar> found) { _driveObjStar = std::move(found); }
    void SetCharacter(Ref<SceneObject> character) { go_character = std::move(character); }
    void OnOverlapBegin3D(Ref<Collider3D> other) override;

protected:
    void OnStart() override;

private:
    void ApplyFireEvents();
    void Greet();
    void DoStamp();
    Routine corDeAcivate(Ref<SceneObject> character, Ref<NewDriveObjCharacter> reached);
};

/// A road tile: child 0 carries its star, children 1 and 2 are its tinted surfaces.
class NewDriveRoad : public Component {
public:
    static constexpr float STAR_SPREAD = 3, STAR_HEIGHT = 2;
    std::string colorCode; ///< Hexadecimal, without "#".
    Ref<SceneObject> starObj;
    CONTENT_FIELDS(NewDriveRoad, colorCode)

    /// Shows the star again at a new place across the tile.
    void ReInstantiate();
    void SetupForColor();

protected:
    void OnCreate() override;
    void OnStart() override;
    /// The star that each tile carries.
    virtual Ref<SceneObject> StarTemplate() const;
};

/// One slot of the stamp board, showing a picture on its own sprite renderer, or its image on a canvas.
class StampSpriteConverter : public Component, public StampSlot {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;
    CONTENT_FIELDS(StampSpriteConverter)

    void ChangeSprite(Ref<Sprite> sprite) override;

protected:
    void OnCreate() override;
};

/// On each variant of a character: the picture stamped when it is reached.
class CharacterTriggerInfo : public Component {
public:
    Ref<Sprite> spriteImg;
    CONTENT_FIELDS(CharacterTriggerInfo, spriteImg)
};

/// On the destination: the vehicle's box meeting it stops the drive for good and shows the destination's "fx" child.
class EndTrigger : public Component {
public:
    static constexpr Vec3 PLACE{0, 0, -10};
    Ref<SceneObject> parentObj, fxObj;
    CONTENT_FIELDS(EndTrigger)

    void OnOverlapBegin3D(Ref<Collider3D> other) override;

protected:
    void OnCreate() override;
};

/// Shows one of its two children, at random.
class EndingMotion : public Component {
public:
    CONTENT_FIELDS(EndingMotion)

protected:
    void OnCreate() override;
};

// The camera car's road: the same parts, with what that drive does differently as their settings.

/// A roadside object of the camera car's road.
class DriveObj : public NewDriveObj {
public:
    CONTENT_FIELDS(DriveObj)
};

/// A roadside character of the camera car's road, which also chooses what it says when reached, by the drive's
/// index: with 6 and 9 read as 1.
class DriveObjCharacter : public NewDriveObjCharacter {
public:
    int curDriveIdx = 0;
    Ref<SoundClip> arriveClip;           ///< Its greeting; absent leaves the drive's.
    std::string arriveclipName = "null"; ///< "null" is the localized "arrive".
    CONTENT_FIELDS(DriveObjCharacter)

    /// Chooses a new greeting.
    void ArriveClipInit();

protected:
    void OnCreate() override;
    /// Whether the greeting chosen is also loaded.
    bool loadsClip = true;
};

/// A character that chooses its greeting's name but loads no clip: a reached one says the drive's greeting.
class PreDriveChar : public DriveObjCharacter {
public:
    PreDriveChar() { loadsClip = false; }
    CONTENT_FIELDS(PreDriveChar)
};

/// A star of the camera car's road, which always sounds when driven through.
class DriveObjStar : public NewDriveObjStar {
public:
    DriveObjStar() { soundsWithoutAnim = true; }
    CONTENT_FIELDS(DriveObjStar)
};

/// The zone in front of a camera car's character: it pops the star, and the character greets.
class DriveObjTrigger : public NewDriveObjTrigger {
public:
    DriveObjTrigger() { popsStar = greets = tapsOnlyAtStar = true; }
    CONTENT_FIELDS(DriveObjTrigger)
};

/// A tile of the camera car's road, with a star template of its own.
class DriveRoad : public NewDriveRoad {
public:
    Ref<SceneObject> loadStar;
    CONTENT_FIELDS(DriveRoad, loadStar)

protected:
    Ref<SceneObject> StarTemplate() const override { return loadStar; }
};

/// The camera car's destination trigger.
class NewEndTrigger : public EndTrigger {
public:
    CONTENT_FIELDS(NewEndTrigger)
};

/// Bobs up and down from where it was made, from a phase of its own.
class DriveObjAnim : public Component {
public:
    static constexpr float PI = 3.14159265f, SPEED = 1.5f;
    float x = 0, oldPos = 0;
    float length = 0.8f;
    CONTENT_FIELDS(DriveObjAnim, length)

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}
