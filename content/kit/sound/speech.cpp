/*
 * Speaks a line by running espeak-ng as a child process, reading the sound file it writes to its
 * standard output, and turning that into a wave at the kit's rate and voice level. Speak and
 * SpeechKey share Settings and Polished, so a change to a voice's options or to the polishing also
 * changes the cache key. A failure to start, run or say something audible ends in an exception.
 */
#include "content/kit/sound/speech.h"

#include "content/kit/sound/levels.h"
#include "content/kit/sound/synth.h"
#include "engine/audio/sound_file.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorbel::Kit {
namespace {

using Arguments = std::vector<std::string>;

/// Slower than ordinary speech, for small listeners, and quiet enough that the synthesiser never clips.
Arguments Settings(Voice voice) {
    switch (voice) {
    case Voice::Narrator:
        return {"-ven-us+f3", "-s145", "-p55", "-a70"};
    case Voice::Child:
        return {"-ven-us+f4", "-s155", "-p85", "-a70"};
    case Voice::Deep:
        return {"-ven-us+m3", "-s140", "-p35", "-a70"};
    case Voice::Spanish:
        return {"-ves-419+f3", "-s145", "-p55", "-a70"};
    }
    throw std::invalid_argument("Unknown voice");
}

/// A process for each line: the synthesiser carries state from one line to the next, and can't share a process.
std::vector<std::uint8_t> RunSynthesiser(Arguments arguments) {
    arguments.insert(arguments.begin(), "espeak-ng");
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument list of a new process must end in a null pointer. The pointers lead into
    // `arguments`, which must not change until the process is started.
    pointers.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC keeps the pipe's own ends out of the child; the copy made by adddup2 stays open
    // there as its output.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe to espeak-ng could be made");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t process = 0;
    const bool started = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its writing end before it reads, or the read would never see the end
    // of the output.
    close(ends[1]);

    std::vector<std::uint8_t> output;
    std::uint8_t block[16384];
    for (ssize_t count; (count = read(ends[0], block, sizeof block)) != 0;) {
        if (count > 0)
            output.insert(output.end(), block, block + count);
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    int status = -1;
    // Waiting also clears away the ended child. A process that never started leaves the status at
    // -1 and so reaches the throw below.
    while (started && waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    if (status != 0)
        throw std::runtime_error("espeak-ng, which speaks the voices, is not installed or has failed");
    return output;
}

Wave Polished(Wave wave) {
    return wave.Soften(6000).Trim().Level(Levels::VOICE);
}

}

Wave Speak(const std::string& text, Voice voice) {
    Arguments arguments = Settings(voice);
    // After "--" a line that begins with a dash is still text and not an option. No shell is
    // involved, so quotes in it need no escaping.
    arguments.insert(arguments.end(), {"-b1", "--stdout", "--", text});
    const std::optional<Samples> spoken = SoundFile::Decode(RunSynthesiser(arguments));
    Wave wave;
    if (spoken) {
        for (std::int16_t value : spoken->values)
            wave.samples.push_back(value / 32768.0f);
        // Brings the samples to the kit's rate: speech at half of Wave::RATE gives a speed of 0.5
        // and twice as many samples.
        wave.Speed(static_cast<float>(spoken->rate) / Wave::RATE);
    }
    // Checked before the polishing, since levelling would raise a near silence towards the
    // loudness of a voice.
    if (wave.Peak() < -60)
        throw std::invalid_argument("There is nothing to say in \"" + text + "\"");
    return Polished(std::move(wave));
}

std::string SpeechKey(const std::string& text, Voice voice) {
    // What the polishing does to a probe stands for its code.
    static const std::string TOOLS = [] {
        const std::vector<std::uint8_t> version = RunSynthesiser({"--version"});
        return std::string(version.begin(), version.end()) + Polished(Synth::Noise({1000}, 1, 0.05f)).Hash();
    }();
    std::string key = TOOLS;
    for (const std::string& setting : Settings(voice))
        key += setting;
    return key + "\n" + text;
}

}
