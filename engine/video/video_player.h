#pragma once

#include "engine/audio/sound_source.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_file.h"

#include <memory>

namespace Quorbel {

class VideoDecoding;

enum class VideoSource { Clip, Url };

/// Where the pictures go.
enum class VideoOutput {
    Texture,         ///< Into `targetTexture`, or a texture of the player's own: see `Texture`.
    RawImage,        ///< Into a texture that `targetImage` shows.
    CameraFarPlane,  ///< Over the whole view of `targetCamera`, behind everything it draws.
    CameraNearPlane, ///< Over the whole view of `targetCamera`, in front of everything it draws.
};

/// How a camera plane fits a picture of another shape.
enum class VideoFit { Inside, Outside, Stretch };

/// Plays a `VideoClip`, or a file by its path. It follows game time as a sound source does: the picture shown is the
/// one for its clock, whatever the machine's speed, headless too, and its clock stands still while paused.
///
/// Preparing reads the clip beside the game and ends in a later frame, with `prepareCompleted`, or with
/// `errorReceived` and one log line for a clip that can't be read or decoded; a failure later in play ends it the same
/// way, and the player stops. So a wait for a player should end on `HasFailed` too. Pictures are decoded a few ahead
/// on a thread of their own; a frame never waits for them, except in lockstep, so that replays show the same.
/// The sound goes through `audioSource`, and so through its mixer group.
class VideoPlayer : public Drawable {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    VideoSource source = VideoSource::Clip;
    std::string url; ///< A file path, or a file:// URL.
    bool playOnAwake = false;
    bool isLooping = false;
    float playbackSpeed = 1; ///< 0 to 4.
    VideoOutput output = VideoOutput::Texture;
    Ref<Texture> targetTexture; ///< Taking the picture stretched to its own size, if that is another.
    Ref<RawImage> targetImage;
    Ref<Camera> targetCamera;
    VideoFit fit = VideoFit::Inside;
    Ref<SoundSource> audioSource; ///< Without one, or muted, the clip is silent.
    bool muted = false;

    Event<Ref<VideoPlayer>> prepareCompleted;
    Event<Ref<VideoPlayer>> started;
    /// At the end of the clip, looping or not.
    Event<Ref<VideoPlayer>> loopPointReached;
    Event<Ref<VideoPlayer>> seekCompleted;
    Event<Ref<VideoPlayer>, std::string> errorReceived;

    Ref<VideoClip> Clip() const { return m_clip; }
    /// Stops, and plays that clip from now on.
    void SetClip(Ref<VideoClip> clip);
    /// Stops, and plays the file at that path from now on.
    void SetUrl(std::string path);

    /// Reads the clip beside the game, unless that is done or under way.
    void Prepare();
    /// Prepares if need be, and plays from where it is; from the start once it has ended.
    void Play();
    void Pause();
    /// Back to the start, not prepared; the picture goes, and a texture of the player's own is freed.
    void Stop();

    bool IsPrepared() const { return m_prepared; }
    /// From `Play` until a pause, a stop, a failure or the end of a clip that does not loop.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    /// Since the clip failed to be read or decoded, until another is set.
    bool HasFailed() const { return m_failed; }

    /// Seconds into the clip.
    double Time() const { return m_time; }
    /// Goes to that time, within the clip, at once; the picture follows from the next frame.
    void SetTime(double seconds);
    /// The picture for the time, from 0.
    int Frame() const;
    void SetFrame(int frame);

    /// What the clip holds: until prepared, what a clip's own fields say, and 0 for a file by its path.
    double Length() const { return m_info.length; }
    int FrameCount() const { return m_info.frameCount; }
    double FrameRate() const { return m_info.frameRate; }
    int Width() const { return m_info.width; }
    int Height() const { return m_info.height; }

    /// Where the picture is: `targetTexture`, or the player's own, which is made in preparing. Absent before then.
    Ref<Texture> Texture() const;

    /// The frame loop's step.
    void Advance();

    void Draw(DrawList& out) override;
    Ref<Camera> OnlyCamera() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused, Ended };
    struct Preparation;

    void Forget();
    void Fail(const std::string& why);
    void Finish(Preparation& done);
    void Begin();
    void Show();
    void SoundAt(bool playing);
    void CameraPlaneOnTop();

    Ref<VideoClip> m_clip;
    State m_state = State::Stopped;
    bool m_prepared = false;
    bool m_failed = false;
    bool m_announceStart = false;
    double m_time = 0;
    std::int64_t m_loops = 0;
    std::int64_t m_shown = -1;
    VideoInfo m_info;
    std::shared_ptr<Preparation> m_preparing;
    std::shared_ptr<VideoDecoding> m_decoding; ///< Shared with the texture that gives its pictures back.
    Ref<Quorbel::Texture> m_texture;
    Ref<SoundClip> m_sound;

public:
    CONTENT_FIELDS(VideoPlayer, source, m_clip, url, playOnAwake, isLooping, playbackSpeed, output, targetTexture,
                   targetImage, targetCamera, fit, audioSource, muted, prepareCompleted, started, loopPointReached,
                   seekCompleted, errorReceived)
};

}
