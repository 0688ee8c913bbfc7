#include "engine/video/video_player.h"

#include "engine/core/background.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/rest.h"
#include "engine/core/time.h"
#include "engine/render/texture_store.h"
#include "engine/scene/roster.h"
#include "engine/store/files.h"
#include "engine/video/video_decoding.h"

#include <chrono>
#include <climits>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Quorbel {
namespace {

constexpr float FASTEST = 4;
/// In lockstep a frame waits this long at most for its picture, on a machine too busy to decode it sooner.
constexpr double LONGEST_LOCKSTEP_WAIT = 10;

std::string PathOf(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    return url.starts_with(scheme) ? url.substr(scheme.size()) : url;
}

void AdvanceVideos() {
    if (!Roster<VideoPlayer>::Empty())
        Rest::Busy();
    Roster<VideoPlayer>::ForEach([](VideoPlayer& player) { player.Advance(); });
}

// Before the sounds, so that a clip's sound starts in the frame that its picture does.
const FrameHook advanceVideos(Phase::Destruction, AdvanceVideos, 90);

}

/// What is read beside the game: the clip's headers, its first picture and its sound.
struct VideoPlayer::Preparation {
    // Given.
    Blob file;
    std::string path;
    std::string name;
    // Found.
    std::unique_ptr<VideoFile::Reader> reader;
    std::optional<VideoFrame> first;
    Blob sound;
    std::string failure;
    bool done = false; ///< On the main thread.

    void Read() {
        if (file.Empty() && !path.empty()) {
            if (const std::optional<std::string> bytes = Files::Read(path))
                file = Blob(std::string_view(*bytes));
            else {
                failure = "the file can't be read";
                return;
            }
        }
        // A clip's file is held only while it is read, and so only while it plays.
        try {
            file = file.Held();
        } catch (const Error& error) {
            failure = error.what();
            return;
        }
        reader = std::make_unique<VideoFile::Reader>(file);
        if (!reader->Failed())
            first = reader->Next(0);
        if (first && first->index != 0)
            failure = "its first picture is missing";
        if (reader->Failed())
            failure = reader->Error();
        else if (!first && failure.empty())
            failure = "it has no pictures";
        if (!failure.empty())
            return;
        // A reader of its own, so that the pictures' reader stays where it is.
        VideoFile::Reader sounds(file);
        const std::optional<std::vector<float>> samples = sounds.Sound();
        if (!samples)
            failure = sounds.Error();
        else if (!samples->empty())
            sound = Blob(SoundFile::Encode(*samples, VideoFile::SOUND_RATE, SoundFile::Encoding::Wav));
    }
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    Stop();
    m_clip = std::move(clip);
    source = VideoSource::Clip;
    m_failed = false;
    // Until it is prepared, what the clip says of itself, and never what the last one held.
    m_info = m_clip ? VideoInfo{.width = m_clip->width,
                                .height = m_clip->height,
                                .frameRate = m_clip->frameRate,
                                .length = m_clip->length,
                                .frameCount = m_clip->frameCount}
                    : VideoInfo{};
}

void VideoPlayer::SetUrl(std::string path) {
    Stop();
    url = std::move(path);
    source = VideoSource::Url;
    m_failed = false;
    m_info = {};
}

void VideoPlayer::Prepare() {
    if (m_prepared || m_preparing || m_failed)
        return;
    auto preparing = std::make_shared<Preparation>();
    if (source == VideoSource::Clip) {
        if (!m_clip) {
            Fail("there is no clip to play");
            return;
        }
        preparing->file = m_clip->File();
        preparing->name = m_clip->name;
    } else {
        preparing->path = PathOf(url);
        preparing->name = url;
    }
    m_preparing = preparing;
    // Held by the work, so that a player destroyed meanwhile leaves it nothing to write to.
    Background::Run(
        [preparing] {
            preparing->Read();
#ifdef __GLIBC__
            // Reading the clip's headers, its first picture and its whole sound leaves some 2 MiB freed among blocks
            // that live on, which the allocator would keep over the whole clip unless asked.
            malloc_trim(0);
#endif
        },
        [preparing] { preparing->done = true; });
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled() || m_failed)
        return;
    // One that has ended begins again, and says so.
    const bool replays = m_state == State::Ended;
    if (replays)
        SetTime(0);
    if (m_state == State::Playing)
        return;
    const bool resumes = m_state == State::Paused && !replays;
    m_state = State::Playing;
    if (!m_prepared) {
        m_announceStart = true;
        Prepare();
        return;
    }
    // One paused while it prepared has not begun yet. The sound goes on from the picture's time: a seek after the end
    // left the source stopped, not paused.
    if (resumes && !m_announceStart)
        SoundAt(true);
    else
        Begin();
}

void VideoPlayer::Begin() {
    m_announceStart = false;
    SoundAt(true);
    started(this);
}

void VideoPlayer::Pause() {
    if (m_state != State::Playing)
        return;
    m_state = State::Paused;
    if (audioSource && m_sound && audioSource->Clip() == m_sound)
        audioSource->Pause();
}

void VideoPlayer::Stop() {
    const bool wasPlaying = m_state == State::Playing || m_state == State::Paused;
    m_state = State::Stopped;
    m_time = 0;
    m_loops = 0;
    m_announceStart = false;
    if (wasPlaying && audioSource && m_sound && audioSource->Clip() == m_sound)
        audioSource->Stop();
    Forget();
}

void VideoPlayer::Forget() {
    m_preparing.reset();
    m_decoding.reset();
    m_prepared = false;
    m_shown = -1;
    m_sound = nullptr;
    if (m_texture && !targetTexture) {
        if (targetImage && targetImage->texture == m_texture)
            targetImage->texture = nullptr;
        m_texture = nullptr;
    }
}

void VideoPlayer::Fail(const std::string& why) {
    const std::string clipName = source == VideoSource::Clip ? (m_clip ? m_clip->name : "") : url;
    const std::string message = Format("The video \"{}\" can't be played: {}", clipName, why);
    Log::Error("[Video] {}", message);
    Stop();
    m_failed = true;
    errorReceived(this, message);
}

void VideoPlayer::SetTime(double seconds) {
    const double length = m_info.length > 0 ? m_info.length : 0;
    m_time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0;
    if (m_state == State::Ended)
        m_state = State::Paused;
    if (m_decoding)
        m_decoding->Restart(m_loops * m_info.frameCount + Frame());
    if (audioSource && m_sound && audioSource->Clip() == m_sound)
        audioSource->Seek(float(m_time));
    if (m_prepared)
        seekCompleted(this);
}

int VideoPlayer::Frame() const {
    if (m_info.frameCount <= 0)
        return 0;
    // The picture whose time has come: a hair's tolerance keeps a time set from a frame's number on that frame.
    const auto frame = int(std::floor(m_time * m_info.frameRate + 1e-6));
    return std::clamp(frame, 0, m_info.frameCount - 1);
}

void VideoPlayer::SetFrame(int frame) {
    if (m_info.frameRate > 0)
        SetTime(frame / m_info.frameRate);
}

Ref<Texture> VideoPlayer::Texture() const {
    return targetTexture ? targetTexture : m_texture;
}

void VideoPlayer::Finish(Preparation& done) {
    if (!done.failure.empty()) {
        m_preparing.reset();
        Fail(done.failure);
        return;
    }
    m_info = done.reader->Info();
    if (m_clip && source == VideoSource::Clip) {
        m_clip->width = m_info.width;
        m_clip->height = m_info.height;
        m_clip->frameRate = m_info.frameRate;
        m_clip->length = m_info.length;
        m_clip->frameCount = m_info.frameCount;
    }
    if (!done.sound.Empty())
        m_sound = SoundClip::FromFile(done.name, done.sound, SoundKind::Music);
    if (!targetTexture)
        m_texture = Texture::Create(m_info.width, m_info.height);
    if (targetImage && output == VideoOutput::RawImage)
        targetImage->texture = Texture();
    m_decoding = std::make_shared<VideoDecoding>(std::move(done.reader), std::move(*done.first), isLooping);
    m_preparing.reset();
    m_prepared = true;
    m_time = std::min(m_time, m_info.length);
    if (m_time > 0)
        m_decoding->Restart(Frame());
    Show();
    prepareCompleted(this);
    if (m_state == State::Playing && m_announceStart)
        Begin();
}

void VideoPlayer::Advance() {
    if (m_preparing && m_preparing->done) {
        const std::shared_ptr<Preparation> done = m_preparing;
        Finish(*done);
    }
    if (!m_prepared)
        return;
    CameraPlaneOnTop();
    m_decoding->SetLooping(isLooping);
    if (const std::string failure = m_decoding->Failure(); !failure.empty()) {
        Fail(failure);
        return;
    }
    bool reachedEnd = false;
    if (m_state == State::Playing) {
        // As a sound's does, the clock moves on with the frame, whose picture is drawn after it.
        m_time += double(Time::FRAME_SECONDS) * std::clamp(playbackSpeed, 0.0f, FASTEST);
        reachedEnd = m_time >= m_info.length;
        if (reachedEnd && isLooping) {
            m_time = std::fmod(m_time, m_info.length);
            ++m_loops;
            SoundAt(true);
        } else if (reachedEnd) {
            m_time = m_info.length;
            m_state = State::Ended;
        }
    }
    if (muted && audioSource && m_sound && audioSource->Clip() == m_sound && audioSource->IsPlaying())
        audioSource->Stop();
    Show();
    if (reachedEnd)
        loopPointReached(this);
}

void VideoPlayer::Show() {
    const std::int64_t place = m_loops * m_info.frameCount + Frame();
    if (place == m_shown)
        return;
    const bool lockstep = Engine::Settings().lockstep;
    const auto start = std::chrono::steady_clock::now();
    std::optional<Bitmap> picture = m_decoding->Take(place, lockstep, LONGEST_LOCKSTEP_WAIT);
    if (lockstep)
        Background::AddLockstepWait(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!picture)
        return;
    m_shown = place;
    const Ref<Quorbel::Texture> target = Texture();
    if (target->width == picture->width && target->height == picture->height) {
        target->SetPixels(std::move(*picture));
        // The player's own texture is only drawn: its pictures need not stay in memory beside the device's copy, and
        // their memory takes the next.
        if (target == m_texture) {
            TextureStore& store = *target->Store();
            store.sentAlone = true;
            store.takesBack = [decoding = std::weak_ptr(m_decoding)](Bitmap pixels) {
                if (const std::shared_ptr<VideoDecoding> held = decoding.lock())
                    held->GiveBack(std::move(pixels));
            };
        }
        return;
    }
    // A target of another size takes it stretched, through a texture of the clip's size.
    if (!m_texture || m_texture == target)
        m_texture = Texture::Create(m_info.width, m_info.height);
    m_texture->SetPixels(std::move(*picture));
    target->CopyFrom(*m_texture);
}

void VideoPlayer::SoundAt(bool playing) {
    if (!audioSource || !m_sound || muted)
        return;
    if (audioSource->Clip() != m_sound)
        audioSource->SetClip(m_sound);
    audioSource->loop = false;
    audioSource->Seek(float(m_time));
    if (playing)
        audioSource->Play();
}

void VideoPlayer::CameraPlaneOnTop() {
    if (output == VideoOutput::CameraFarPlane) {
        sortingLayer = "Background";
        sortingOrder = INT_MIN;
    } else if (output == VideoOutput::CameraNearPlane) {
        sortingLayer = "UI";
        sortingOrder = INT_MAX;
    }
}

Ref<Camera> VideoPlayer::OnlyCamera() const {
    return targetCamera;
}

void VideoPlayer::Draw(DrawList& out) {
    const bool onPlane = output == VideoOutput::CameraFarPlane || output == VideoOutput::CameraNearPlane;
    const Ref<Quorbel::Texture> picture = Texture();
    const Ref<Camera> camera = out.CurrentCamera();
    if (!onPlane || !picture || m_shown < 0 || !camera || camera != targetCamera)
        return;
    // The plane lies across the camera's view, just inside its near or far end.
    const bool far = output == VideoOutput::CameraFarPlane;
    const float distance = far ? camera->farClip * 0.999f : camera->nearClip * 1.001f;
    const float halfHeight = camera->HalfHeight(distance);
    const Vec2 view{halfHeight * camera->Aspect(), halfHeight};
    const float clipAspect = float(m_info.width) / float(std::max(m_info.height, 1));
    Vec2 half = view;
    if (fit != VideoFit::Stretch) {
        const bool wider = clipAspect > view.x / view.y;
        if (wider == (fit == VideoFit::Inside))
            half.y = view.x / clipAspect;
        else
            half.x = view.y * clipAspect;
    }
    const SceneObject& eye = camera->OwnerObject();
    out.SetTransform(Mat4::Compose(eye.Position() + eye.Rotation() * Vec3{0, 0, distance}, eye.Rotation()));
    out.Quad(Paint(picture.Get()), {-half.x, -half.y, 2 * half.x, 2 * half.y}, {0, 0, 1, 1}, {1, 1, 1, 1});
}

void VideoPlayer::OnEnable() {
    Roster<VideoPlayer>::Add(this);
    if (playOnAwake)
        Play();
}

void VideoPlayer::OnDisable() {
    Roster<VideoPlayer>::Remove(this);
    Stop();
}

void VideoPlayer::OnDestroy() {
    Forget();
}

}
