// What playing a film of the kit at 1280 x 720 and 30 pictures a second costs the processor beside the game's frames.
//   bench_video   prints the share of a core that it took, and more: see main

#include "engine/video/video.h"
#include "content/kit/kit.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

namespace {

using namespace Quorbel;
using Clock = std::chrono::steady_clock;

constexpr double SECONDS = 10;

Blob Film() {
    Kit::Pack pack("bench");
    const Kit::Filming filming{
        .seconds = 4, .music = Kit::Sound(Kit::Tune::Party), .line = Kit::Sound("Time to brush!")};
    return pack
        .Film("bench", filming,
              [](Kit::Node stage) {
                  stage.Backdrop(Kit::Theme::Bathroom);
                  stage.Child("bear").Character(Kit::Who::Bear, 5).At(-3, -1).Idle(Kit::Slide(4, {0, 0}, {6, 0}));
                  stage.Child("brush").Picture("toothbrush", 2.5f).At(3, 1).Idle(Kit::Wobble(0.8f).Loop());
                  stage.Child("bubbles").Bubbles({8, 4});
              })
        ->File();
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The processor's seconds for each second of frames at 60 a second, in real time.
double Share(const Blob& clip) {
    const Engine engine({.width = 1280, .height = 720});
    Ref<VideoPlayer> player;
    if (!clip.Empty()) {
        player = SceneObject::Create("video")->Add<VideoPlayer>();
        player->isLooping = true;
        player->audioSource = player->Owner()->Add<SoundSource>();
        player->SetClip(VideoClip::FromBytes("bench", clip));
        player->Play();
        while (!player->IsPlaying() || !player->IsPrepared())
            Engine::Step(), std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double processor = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    for (int frame = 1; frame <= int(SECONDS * 60); ++frame) {
        Engine::Step();
        std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t(frame * 1e6 / 60)));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return (ProcessorSeconds() - processor) / wall;
}

/// Milliseconds a picture to read the whole clip, converting its pictures or not.
double ReadingMilliseconds(const Blob& clip, bool convert) {
    VideoFile::Reader reader(clip);
    int pictures = 0;
    const Clock::time_point start = Clock::now();
    while (reader.Next(convert ? 0 : std::numeric_limits<int>::max()))
        ++pictures;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / std::max(pictures, 1);
}

}

int main() {
    Blob clip;
    {
        const Engine engine({.seed = 1, .lockstep = true});
        clip = Film();
    }
    const double without = Share({});
    const double with = Share(clip);
    const double decoding = ReadingMilliseconds(clip, false), converting = ReadingMilliseconds(clip, true) - decoding;
    // The share of a core, then the same with the game's frames and without the video, then the milliseconds a picture
    // of decoding and of converting it.
    std::printf("%.3f %.3f %.3f %.2f %.2f\n", with - without, with, without, decoding, converting);
    return 0;
}
