#pragma once

#include "framework/framework.h"

namespace Quorbel::VehicleTown {

class StampSpriteConverter;

/// What the vehicle, its wheel and pedal and the roadside objects ask of the drive that they run in. Both
/// first-person drives share those parts; each drive's road manager answers for itself, with its own sounds, stamp
/// board and sound service, and becomes the current drive when it is created.
class DriveHost {
public:
    /// The drive now running.
    static inline PerRun<Ref<DriveHost>> Current;

    virtual ~DriveHost() = default;

    virtual bool IsGameStart() const = 0;
    /// The destination has been placed: nothing moves ahead any more.
    virtual bool IsDoGameEnd() const = 0;
    /// The vehicle has passed its end distance.
    virtual void DoGameEnd() = 0;
    /// The vehicle has stood at the destination for its last second and a half.
    virtual void GameEnd() = 0;
    /// Moves a passed roadside object or tile of the given type ahead in its row.
    virtual void ReInstantiate(Ref<SceneObject> object, int type) = 0;

    /// Plays a sound the way this drive plays its sounds.
    virtual void PlaySound(Ref<SoundClip> clip) = 0;
    /// The vehicle drives on after a character.
    virtual void PlayCompleteSound() = 0;
    virtual Ref<SoundClip> AccelerateClip() const = 0;
    /// A star driven through.
    virtual Ref<SoundClip> StarClip() const = 0;
    /// A character reached.
    virtual Ref<SoundClip> MissionClip() const = 0;
    /// Said at a reached character that has no greeting of its own; absent in a drive whose characters call out.
    virtual Ref<SoundClip> ArriveClip() const { return {}; }
    virtual Ref<LocSoundData> LocSounds() const = 0;
    /// The effect moved to a reached character's star, trigger "tap".
    virtual Ref<SceneObject> Particle() const = 0;
    /// The road star, for a tile that has none of its own.
    virtual Ref<SceneObject> LoadStar() const = 0;
    /// The stamp board: one animator a slot, trigger "In", and the slots, in the same order.
    virtual List<Ref<Animator>> StampAnis() const = 0;
    virtual List<Ref<StampSpriteConverter>> StampSlots() const = 0;

    /// The hint over the road, for a child who has reached no one yet: this long after the start, for this long, at
    /// this place and size under the main camera.
    static constexpr float TUTORIAL_AFTER = 5, TUTORIAL_FOR = 5;
    static constexpr Vec3 TUTORIAL_AT{0, 25, 36}, TUTORIAL_SCALE{10, 10, 1};

    /// Whether the current drive runs and has started.
    static bool Driving() {
        const Ref<DriveHost> host = *Current;
        return host && host->IsGameStart();
    }

protected:
    /// Where a drive's last roadside object of each row and its last road tile stand, in fields of its own.
    struct Tails {
        Vec3& right;
        Vec3& left;
        Vec3& road;
    };
    /// Copies the rows and `tiles` road tiles under `container` from the start of the road, each told its row: the
    /// rows `zDistance` apart, `side.x` to either side and `side.y` up, the tiles `zRoadDistance` apart. A row's empty
    /// place is passed over.
    static void LayRoad(const List<Ref<SceneObject>>& right, const List<Ref<SceneObject>>& left,
                        const Ref<SceneObject>& road, int tiles, Vec2 side, float zDistance, float zRoadDistance,
                        const Ref<SceneObject>& container, Tails tails);
    /// Moves a passed object of row `type`, or a road tile, on past the last of its row, and makes it the last.
    static void MoveAhead(const Ref<SceneObject>& object, int type, float zDistance, float zRoadDistance, Tails tails);
    /// Shows a copy of `hint` for `TUTORIAL_FOR` s, unless a roadside character has been reached already.
    static Routine ShowRoadHint(Ref<SceneObject> hint);
};

}
