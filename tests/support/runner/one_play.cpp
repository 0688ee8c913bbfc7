#include "tests/support/runner/one_play.h"

#include "engine/audio/sound_recording.h"
#include "engine/render/display.h"
#include "engine/store/files.h"
#include "tests/support/play/play.h"
#include "tests/support/runner/shots.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace Quorbel::Testing {
namespace {

/// How long the ending is watched, for its picture and its errors.
constexpr float ENDING_SECONDS = 2;
/// How much longer it is heard, when its sound is recorded, so that the ending's cheer and its line play out.
constexpr float ENDING_SOUND_SECONDS = 3;
constexpr std::size_t MAX_ERRORS = 20;
/// In dB: the voices must stand that far above the music, on the whole, to be understood by a small child, and each
/// line at least the second. The kit levels them 13 dB apart.
constexpr float LEAST_VOICE_OVER_MUSIC = 10;
constexpr float LEAST_LINE_OVER_MUSIC = 6;

struct Figures {
    double sum = 0, max = 0;
    int count = 0;

    void Add(double value) {
        sum += value;
        max = std::max(max, value);
        ++count;
    }
    double Mean() const { return count ? sum / count : 0; }
};

double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

/// FNV-1a over the names, flags and poses of everything in the scene.
std::string SceneHash() {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Ref<SceneObject>& object :
         Scenes::FindAllWhere([](const SceneObject&) { return true; }, Hidden::Include)) {
        std::string text = Format("{} {} {}", object->name, object->IsActive(), object->ChildCount());
        for (const float number : object->LocalToWorld().m)
            text += Format(" {}", number);
        for (const unsigned char byte : text)
            hash = (hash ^ byte) * 0x100000001b3;
    }
    return Format("{:016x}", hash);
}

void SaveSound(const SoundRecording& recording, const std::string& folder, std::string play) {
    std::ranges::replace_if(play, [](char letter) { return letter == ':' || letter == '/'; }, '_');
    const std::string path = Files::Join(folder, play);
    if (!recording.Save(path + ".wav") || !Files::Write(path + ".txt", recording.Report()) ||
        !Files::Write(path + ".levels.txt", recording.Timeline()))
        throw Error("can't write " + path + ".wav");
}

/// Adds a play's sound figures to its line, and what a child would hear wrong to its problems.
void JudgeSound(const SoundRecording& recording, Json& line, std::vector<std::string>& problems) {
    const VoiceOverMusic over = recording.VoicesOverMusic();
    const auto rounded = [](float decibels) { return std::round(static_cast<double>(decibels) * 10) / 10; };
    line.Set("sound_peak_db", rounded(recording.Level().peak))
        .Set("clipped_samples", recording.ClippedSamples())
        .Set("limited_db", rounded(20 * std::log10(1 / recording.LeastLimited())))
        .Set("voices_s", rounded(recording.Level(SoundKind::Voice).secondsHeard))
        .Set("music_s", rounded(recording.Level(SoundKind::Music).secondsHeard))
        .Set("voice_over_music_db", over.secondsTogether > 0 ? Json(rounded(over.decibels)) : Json())
        .Set("quietest_voice_over_music_db", over.quietestVoice.empty() ? Json() : Json(rounded(over.quietestDecibels)))
        .Set("voices_cut", static_cast<int>(recording.CutVoices().size()));
    if (recording.Level().secondsHeard == 0)
        problems.emplace_back("sound: nothing is heard");
    else if (recording.Level(SoundKind::Voice).secondsHeard + recording.Level(SoundKind::Effect).secondsHeard == 0)
        problems.emplace_back("sound: only music is heard");
    if (recording.ClippedSamples() > 0)
        problems.push_back(Format("sound: {} samples clip", recording.ClippedSamples()));
    if (over.secondsTogether > 0 && over.decibels < LEAST_VOICE_OVER_MUSIC)
        problems.push_back(Format("sound: the voices stand only {:.1f} dB above the music", over.decibels));
    if (!over.quietestVoice.empty() && over.quietestDecibels < LEAST_LINE_OVER_MUSIC)
        problems.push_back(
            Format("sound: \"{}\" stands only {:.1f} dB above the music", over.quietestVoice, over.quietestDecibels));
}

const char* NameOf(Outcome outcome) {
    return outcome == Outcome::Success ? "success" : outcome == Outcome::Failure ? "failure" : "free_play";
}

/// What the process holds in memory now.
double ResidentMiB() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// What the allocator has handed out and not had back, in MiB.
double LiveHeapMiB() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
#else
    return 0;
#endif
}

/// What the process holds once the allocator has given back the pages that hold nothing live.
double TrimmedResidentMiB() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return ResidentMiB();
}

/// The most that this process has held in memory.
int PeakMiB() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? int(usage.ru_maxrss / 1024) : 0;
}

}

Json BrokenPlay(const std::string& name, const std::string& problem) {
    return Json::Object()
        .Set("name", name)
        .Set("passed", false)
        .Set("outcome", "error")
        .Set("frames", 0)
        .Set("errors", Json::Array({problem}))
        .Set("hash", "")
        .Set("step_ms_mean", 0)
        .Set("step_ms_max", 0);
}

Json PlayOnce(const std::string& name, const RunnerOptions& options, void (*heartbeat)()) {
    Figures steps, works, waits, draws, plans, drawCalls, triangles, redrawn, periods, rules, handOvers;
    std::vector<double> periodList;
    std::optional<std::chrono::steady_clock::time_point> lastHandedOver;
    int redrawnUnchanged = 0;
    // Of the draws whose picture differs from the same frame drawn whole.
    int differingDraws = 0;
    PixelDifference differingDrawn, differingKept;
    Display::CompareWithWhole(options.compareWhole);
    const auto compared = [&](const DrawStats& stats, int frame) {
        if (!stats.differingDrawn.pixels && !stats.differingKept.pixels)
            return;
        ++differingDraws;
        for (auto [most, of] :
             {std::pair(&differingDrawn, &stats.differingDrawn), std::pair(&differingKept, &stats.differingKept)}) {
            most->pixels = std::max(most->pixels, of->pixels);
            most->most = std::max(most->most, of->most);
        }
        const auto told = [](const PixelDifference& difference) {
            const PixelRect& r = difference.bounds;
            return Format("{} (round {},{} {}x{}, by up to {})", difference.pixels, r.x, r.y, r.width, r.height,
                          difference.most);
        };
        std::fprintf(stderr, "%s frame %d: drawn again %s, kept %s\n", name.c_str(), frame,
                     told(stats.differingDrawn).c_str(), told(stats.differingKept).c_str());
    };
    Shots shots(options.shotsDir, name);
    PlayOptions setup{options.seed, options.width, options.height, options.language, {}, options.verbose};
    setup.onShot = [&](const std::string& moment) { shots.Take(moment); };
    setup.afterFrame = [&](Play& play) {
        heartbeat();
        if (!play.Loading()) {
            steps.Add(play.StepMilliseconds());
            works.Add(play.WorkMilliseconds());
        }
        waits.Add(play.WaitMilliseconds());
        if (options.draw && options.window && !Display::HasWindow())
            Display::OpenWindow(name);
        if (options.draw && options.loop) {
            // As a game's loop draws: the frame is handed over, and the next frame's rules and planning go on while
            // the device draws it. A frame's period runs from the end of one hand-over to the end of the next, less
            // what lockstep alone waited for in between.
            const DrawStats stats = Display::Draw();
            Display::ShowIfDrawn();
            const auto end = std::chrono::steady_clock::now();
            compared(stats, play.Frames());
            if (stats.drawn && lastHandedOver && !play.Loading()) {
                const double period =
                    std::chrono::duration<double, std::milli>(end - *lastHandedOver).count() - play.WaitMilliseconds();
                periods.Add(period);
                periodList.push_back(period);
                rules.Add(play.StepMilliseconds());
                // The stage, the damage and the hand-over, which waits until the device has taken the frame in.
                handOvers.Add(stats.milliseconds - stats.planningMilliseconds);
                plans.Add(stats.planningMilliseconds);
                drawCalls.Add(stats.drawCalls);
                triangles.Add(stats.triangles);
                redrawn.Add(stats.redrawnPixels);
            }
            lastHandedOver = stats.drawn ? std::optional(end) : std::nullopt;
        } else if (options.draw) {
            // A drawn frame is timed whole, as the layers' frames are: from the start of its planning until the
            // device has set it up and filled it. Nothing is planned meanwhile, so the figure is the planning and the
            // device's work one after the other, where frames drawn back to back take about the longer of the two.
            const auto start = std::chrono::steady_clock::now();
            const DrawStats stats = Display::Draw();
            if (stats.drawn)
                Display::Finish();
            const double milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Nothing has moved since, so nothing may be drawn: the screen is planned again, and that plan set
            // against the one before. It is not part of the frame's cost.
            const DrawStats again = Display::Draw();
            compared(stats, play.Frames());
            compared(again, play.Frames());
            if (stats.drawn) {
                draws.Add(milliseconds);
                plans.Add(stats.planningMilliseconds);
                drawCalls.Add(stats.drawCalls);
                triangles.Add(stats.triangles);
                redrawn.Add(stats.redrawnPixels);
            }
            if (again.drawn)
                ++redrawnUnchanged;
        }
        if (!play.Ended())
            shots.Watch(play.Frames());
    };

    std::optional<Play> play;
    try {
        play.emplace(name, setup);
    } catch (const Error& error) {
        return BrokenPlay(name, error.what());
    }

    std::optional<SoundRecording> recording;
    if (!options.soundsDir.empty())
        recording.emplace();

    Json line = BrokenPlay(name, "");
    std::vector<std::string> problems;
    const auto attempt = [&](const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            line.Set("outcome", dynamic_cast<const Stuck*>(&error) ? "stuck" : "error");
            problems.emplace_back(error.what());
        }
    };
    attempt([&] {
        if (options.roughSeconds > 0)
            play->BeRough(options.roughSeconds);
        const Outcome outcome = play->Finish(), expected = PlaySetup::Named(name).player->expected;
        line.Set("outcome", NameOf(outcome));
        if (outcome != expected && options.roughSeconds <= 0)
            problems.push_back(Format("the player expects {}", NameOf(expected)));
        play->Wait(outcome == Outcome::FreePlay ? 0 : ENDING_SECONDS);
    });
    line.Set("frames", play->Frames()).Set("hash", SceneHash());
    attempt([&] { shots.Finish(); });
    if (recording)
        attempt([&] {
            play->Wait(ENDING_SOUND_SECONDS);
            SaveSound(*recording, options.soundsDir, name);
        });
    attempt([&] { play->Close(); });
    if (recording)
        JudgeSound(*recording, line, problems);

    for (const std::string& error : play->Errors())
        problems.push_back(error);
    Json errors = Json::Array();
    for (std::size_t i = 0; i < std::min(problems.size(), MAX_ERRORS); ++i)
        errors.Add(problems[i]);
    line.Set("passed", problems.empty()).Set("errors", errors);
    line.Set("step_ms_mean", Rounded(steps.Mean())).Set("step_ms_max", Rounded(steps.max));
    if (options.figures)
        line.Set("open_ms", Rounded(play->OpeningMilliseconds()))
            .Set("step_cpu_ms_mean", Rounded(works.Mean()))
            .Set("step_cpu_ms_max", Rounded(works.max))
            .Set("wait_ms_max", Rounded(waits.max))
            .Set("peak_mib", PeakMiB());
    if (options.draw && options.loop) {
        std::ranges::sort(periodList);
        line.Set("loop_ms_mean", Rounded(periods.Mean()))
            .Set("loop_ms_median", Rounded(periodList.empty() ? 0 : periodList[periodList.size() / 2]))
            .Set("loop_rules_ms_mean", Rounded(rules.Mean()))
            .Set("loop_hand_over_ms_mean", Rounded(handOvers.Mean()))
            .Set("draw_calls_max", int(drawCalls.max));
    } else if (options.draw)
        line.Set("draw_ms_mean", Rounded(draws.Mean())).Set("draw_calls_max", int(drawCalls.max));
    if (options.draw && options.figures)
        line.Set("draw_triangles_mean", int(std::round(triangles.Mean())))
            .Set("draw_pixels_mean", int(std::round(redrawn.Mean())))
            .Set("draw_ms_max", Rounded(options.loop ? periods.max : draws.max))
            .Set("draw_plan_ms_mean", Rounded(plans.Mean()))
            .Set("frames_drawn", options.loop ? periods.count : draws.count);
    // A game's loop draws nothing again to look whether it is unchanged.
    if (options.draw && options.figures && !options.loop)
        line.Set("unchanged_redrawn", redrawnUnchanged);
    if (options.compareWhole)
        line.Set("differing_draws", differingDraws)
            .Set("differing_drawn_max", differingDrawn.pixels)
            .Set("differing_drawn_by", differingDrawn.most)
            .Set("differing_kept_max", differingKept.pixels)
            .Set("differing_kept_by", differingKept.most);
    return line;
}

Json LaunchRepeatedly(const std::string& name, const RunnerOptions& options, void (*heartbeat)()) {
    List<double> resident, heap;
    try {
        for (int launch = 0; launch < options.launches; ++launch) {
            PlayOptions setup{options.seed, options.width, options.height, options.language, {}, options.verbose};
            setup.afterFrame = [&](Play&) {
                heartbeat();
                if (options.draw)
                    Display::Draw();
            };
            Play play(name, setup);
            play.Wait(0.5f);
            play.Close();
            resident.Add(TrimmedResidentMiB());
            heap.Add(LiveHeapMiB());
        }
    } catch (const Error& error) {
        return BrokenPlay(name, Format("launch {}: {}", resident.Count() + 1, error.what()));
    }
    // The first launch fills the caches that every later one shares, so the later half is set against the earlier,
    // from the second launch on. What a launch lets go of is not all given back as it ends: the allocator keeps freed
    // pages unless asked, which it is before each reading, and the video's libraries are unloaded on a thread of their
    // own, up to 18 MiB of their code still in memory for some milliseconds after one launch in ten or so. The median
    // of each half passes over those, and over the few launches after the first that still fill caches, where memory
    // that grows with the launches moves it all the same.
    const int half = Math::Max(1, resident.Count() / 2);
    const auto median = [](const List<double>& figures, int from, int to) {
        List<double> those;
        from = Math::Min(from, figures.Count() - 1);
        for (int launch = from; launch < Math::Max(to, from + 1); ++launch)
            those.Add(figures[launch]);
        those.Sort();
        const int middle = those.Count() / 2;
        return those.Count() % 2 == 1 ? those[middle] : (those[middle - 1] + those[middle]) / 2;
    };
    const double earlier = median(resident, 1, half), later = median(resident, half, resident.Count());
    const double heapEarlier = median(heap, 1, half), heapLater = median(heap, half, heap.Count());
    return Json::Object()
        .Set("name", name)
        .Set("passed", true)
        .Set("launches", options.launches)
        .Set("mib_first", Rounded(resident[0]))
        .Set("mib_earlier", Rounded(earlier))
        .Set("mib_later", Rounded(later))
        .Set("mib_growth", Rounded(later - earlier))
        .Set("heap_mib_earlier", Rounded(heapEarlier))
        .Set("heap_mib_later", Rounded(heapLater))
        .Set("heap_mib_growth", Rounded(heapLater - heapEarlier));
}

}
