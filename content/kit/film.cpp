#include "content/kit/cache.h"
#include "content/kit/pack.h"
#include "engine/core/worker_thread.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/package_writer.h"
#include "engine/render/display.h"
#include "engine/video/video_file.h"

#include <exception>

namespace Quorbel::Kit {
namespace {

/// Changes with what a film of the same stage and sounds would look or sound like.
constexpr int FILM_VERSION = 1;

std::string HashOf(const std::vector<std::uint8_t>& bytes) {
    return Sha256({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// Everything that the pictures depend on: the stage as a package saves it.
std::string HashOfStage(const Ref<SceneObject>& stage) {
    const PackagePart part = PackagePart::Save({{"stage", stage}});
    std::string all;
    for (const std::string& document : part.documents)
        all += Sha256(document);
    for (const auto& [hash, blob] : part.blobs)
        all += hash;
    return Sha256(all);
}

/// The music and the line together, at the clip's rate.
std::vector<float> Soundtrack(const Filming& filming) {
    std::optional<Sound> mix;
    if (filming.music)
        mix = filming.music->Lasting(filming.seconds);
    if (filming.line)
        mix = mix ? mix->With(*filming.line, filming.lineAt) : Sound(Silence(filming.lineAt)).Then(*filming.line, 0);
    if (!mix)
        return {};
    const Wave wave = mix->Render();
    const double step = double(Wave::RATE) / VideoFile::SOUND_RATE;
    std::vector<float> samples(std::size_t(double(wave.samples.size()) / step));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double at = double(i) * step;
        const auto before = std::size_t(at);
        const float share = float(at - double(before));
        const float next = before + 1 < wave.samples.size() ? wave.samples[before + 1] : wave.samples[before];
        samples[i] = wave.samples[before] * (1 - share) + next * share;
    }
    return samples;
}

/// Plays a copy of the stage in the recipe's own engine, and draws it off screen picture by picture. Each picture is
/// encoded on a thread of its own while the next is drawn, in the same order, so the bytes are those of one thread.
std::vector<std::uint8_t> Shoot(const Ref<SceneObject>& stage, const Filming& filming) {
    const Vec2 screen = Screen::Size();
    Screen::Resize(filming.width, filming.height);
    const bool wasOpen = Display::IsOpen();
    Display::OpenOffscreen();
    const Ref<SceneObject> live = stage->Copy();
    // Its first frame starts what moves.
    Engine::Step();
    VideoFile::Writer writer(filming.width, filming.height, filming.frameRate);
    writer.SetSound(Soundtrack(filming), VideoFile::SOUND_RATE);
    const int pictures = std::max(1, int(std::lround(filming.seconds * float(filming.frameRate))));
    std::exception_ptr failure;
    {
        WorkerThread encoder(WorkerThread::AtStop::Finish);
        for (int picture = 0; picture < pictures; ++picture) {
            const std::uint64_t job = encoder.Add([&writer, &failure, drawn = Display::Capture()] {
                try {
                    if (!failure)
                        writer.AddPicture(drawn);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            // One picture waits at most, beside the one being encoded.
            if (job >= 2)
                encoder.Wait(job - 2);
            Engine::Step(Time::FRAMES_PER_SECOND / filming.frameRate);
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    live->Destroy();
    Engine::Step();
    if (!wasOpen)
        Display::Close();
    Screen::Resize(int(screen.x), int(screen.y));
    const Blob clip = writer.Finish();
    return {clip.Data(), clip.Data() + clip.Size()};
}

}

Ref<VideoClip> Pack::Film(const std::string& name, const Filming& filming,
                          const std::function<void(Node stage)>& build) {
    if (filming.frameRate <= 0 || Time::FRAMES_PER_SECOND % filming.frameRate != 0)
        throw Error(
            Format("A film of {} frames a second does not keep step with the game's frames", filming.frameRate));
    if (filming.width <= 0 || filming.height <= 0 || filming.width % 2 || filming.height % 2)
        throw Error(Format("A film can't be {}x{}", filming.width, filming.height));
    const Node stage = Template(name);
    stage.Child("Camera").MainCamera(5, filming.background);
    build(stage);
    const std::string key =
        Format("film {} {}x{} {} {} {} {} {} {} {}", FILM_VERSION, filming.width, filming.height, filming.frameRate,
               filming.seconds, HashOfStage(stage.Object()), filming.music ? HashOf(filming.music->Encoded()) : "",
               filming.line ? HashOf(filming.line->Encoded()) : "", filming.lineAt, CodeDigest());
    const std::vector<std::uint8_t> bytes = Cached("films", key, [&] { return Shoot(stage.Object(), filming); });
    const Ref<VideoClip> clip = VideoClip::FromBytes(name, Blob(bytes));
    clip->width = filming.width;
    clip->height = filming.height;
    clip->frameRate = filming.frameRate;
    clip->frameCount = std::max(1, int(std::lround(filming.seconds * float(filming.frameRate))));
    clip->length = clip->frameCount / double(filming.frameRate);
    return clip;
}

}
