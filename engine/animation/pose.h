#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Quorbel {

/// What one track of a playing clip wants of one property right now.
struct Influence {
    TrackMode mode = TrackMode::Set;
    int priority = 0; ///< Of two that set a value, the higher wins.
    float value = 0;
    Ref<Sprite> sprite;
    float weight = 0;       ///< 0 to 1; 0 has no effect.
    bool finished = false;  ///< The track only holds its last value.
    bool overruled = false; ///< The game has written the property since it finished.
};

struct PoseChannel {
    Property property = Property::X;
    PropertySlot slot;
    float rest = 0;
    float written = 0;
    Ref<Sprite> restSprite;
    Ref<Sprite> writtenSprite;
    RECORD_FIELDS(PoseChannel, property, rest, written, restSprite, writtenSprite, slot)

    std::vector<std::weak_ptr<Influence>> influences; ///< By priority.
    int gameWroteInFrame = -100;
    int gameDroveInFrame = -100;
};

/// Shares an object between the clips that move it and the game. The engine adds one to each object a clip reaches.
///
/// It remembers the rest value of each animated property and puts it back once no clip wants the property. A value that
/// the game writes becomes the new rest value, and ends the hold of finished tracks. While the game writes a property
/// frame after frame, clips leave it alone, and afterwards they ease back in.
class Pose : public EngineComponent {
public:
    /// Declared, so that a copy made in mid-motion knows its rest pose.
    List<PoseChannel> channels;
    CONTENT_FIELDS(Pose, channels)

    static Ref<Pose> Of(SceneObject& object);

    /// The influence counts for as long as the caller keeps it.
    void Attach(Property property, const PropertySlot& slot, const std::shared_ptr<Influence>& influence);
    /// Writes every property but `Property::Active`.
    void Apply();
    /// Apart from the rest, because showing and hiding run game code.
    void ApplyActive();

protected:
    void OnCreate() override;

private:
    void NoticeGameWrite(PoseChannel& channel);
    void DropIdleChannels(bool active);
};

}
