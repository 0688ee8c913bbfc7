/*
 * Plays the scores in the table below as looping background music. Render finds the tune's score,
 * and Perform lays two verses end to end: the same accompaniment twice, with the melody on a
 * different lead each time. Symbols pass through ForEachNote, which gives them a start and a
 * length, then through DegreeOf and KeyInMajor to become keys for PlayNote. The length of the bass
 * pattern sets the length of a bar throughout, so the patterns of a score must agree with it.
 */
#include "content/kit/sound/tunes.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/kit/sound/effects.h"
#include "content/kit/sound/instruments.h"
#include "content/kit/sound/levels.h"

namespace Quorbel::Kit {
namespace {

using enum Instrument;

/// Lines of music have one character for each eighth note: "-" holds the note before, "." rests, "|" ends a bar.
/// In a melody, 1 to 7 are the degrees of the major scale, "xyz" are 5 to 7 below, and "89A" are 1 to 3 above.
/// In the one-bar patterns, the digits count from the root of the bar's chord, and "c" is the whole chord.
struct Score {
    Tune tune;
    // Counts quarter notes, each of them two characters of a line.
    float beatsPerMinute;
    // The note that degree 1 of the melody stands for. The backing is reckoned from one octave
    // below it and the bass from two.
    const char* key;
    Instrument lead, secondLead, backing; ///< The melody is played twice, once by each lead.
    std::string_view chords;              ///< The degree of each bar's root.
    // Both cover one bar, of eight characters or of six, and are repeated for each chord.
    std::string_view bassPattern, backingPattern;
    std::string_view drumPattern; ///< "k" is the bass drum, "t" a hand drum, "w" a wood block, "s" a shaker.
    std::string_view melody;
};

// clang-format off
constexpr Score SCORES[] = {
    {Tune::Stroll, 104, "C5", Marimba, Flute, Guitar, "16451425", "1--.5--.", "..c...c.", "..s...s.",
     "3-.51-3-|6-531-y-|4-.68-6-|5-2-z-2.|3-.58-53|4-641-y-|2-46-42-|z-2-x--."},
    {Tune::Puzzle, 92, "F4", Marimba, MusicBox, Piano, "14251645", "1---....", "..3.5.3.", "......w.",
     "5.3.8-..|6.4.9-8.|6.4.2-46|5-..7-..|8.5.A-9.|8.6.3-..|4.6.8-64|2-5-...."},
    {Tune::Sea, 88, "G4", SteelDrum, Flute, Marimba, "14136425", "1--5--1.", "1.35.853", "...s..s.",
     "5--3--8-|6---.468|5--1--3-|7---5-..|6--8--A-|8--6--4-|2--4--69|7---5-.."},
    {Tune::Kitchen, 120, "D5", Guitar, Xylophone, Marimba, "12511625", "1-.15-..", "..c..cc.", "w.s.wws.",
     "1.35.31.|2.46.42.|5-.2z.x.|1.3.5-..|8.53.58.|6.31.36.|4-.2y.2.|z.2.5-.."},
    {Tune::Race, 144, "A4", Xylophone, Organ, Guitar, "11456425", "1.1.5.1.", ".c.c.c.c", "k.s.kss.",
     "1.15-.35|8-5.3.5.|6.64-.68|9-7.5-..|A.A8-.68|6-4.8-6.|4.24-.69|7-5.2-.."},
    {Tune::Fair, 150, "C5", Organ, Bell, Organ, "1155225114136251", "1-....", "..c.c.", "k.s.s.",
     "x-3-21|5---3-|2-z-25|4---..|y-4-32|6---4-|5-2-z2|3---..|x-1-35|6---8-|5-3-15|7---5-|6-3-13|4---6-|5-z-2-|1---.."},
    {Tune::Lullaby, 76, "F5", MusicBox, Flute, MusicBox, "16431425", "1-----", "1.5.8.", "......",
     "3--x1-|3-1-y-|1--y4-|3---z-|1--35-|6-4-1-|2--4y-|z---.."},
    {Tune::Jungle, 108, "G4", Marimba, Flute, Marimba, "66156425", "1--1..5.", "...c..c.", "k.st.tst",
     "y.y3-.23|6-.53-..|1.15-.35|2-.z2-..|y.36-.86|8-.64-..|2.26-.42|5-.2z-.."},
    {Tune::Party, 124, "Bb4", SteelDrum, Trumpet, Piano, "14651425", "1..1..5.", ".c.c..c.", "k.sskts.",
     "5.58-5.3|4.46-8-.|A.86-3.6|5-.79-..|8.85-3.5|6.68-4-.|2.46-9.6|7-5.2-.."},
    {Tune::March, 112, "F4", Trumpet, Xylophone, Piano, "14151251", "1-..5-..", "..c...c.", "k.ssk.s.",
     "1-.35.8.|6-.84-6.|5-.31.3.|2-5-7-..|8-.53.5.|6-.49-6.|7.5.2.57|8-5-1-.."},
    {Tune::Palace, 126, "Eb5", Bell, Flute, Guitar, "1346254513462511", "1---..", "1358.5", "......",
     "5---31|z--35-|6---41|3---..|4--26-|5---2z|y-1-4-|2---..|5---38|7--53-|4--68-|6---3-|2-6-4-|z--25-|3--x2-|1---.."},
    {Tune::Sneak, 100, "C5", Guitar, Marimba, Marimba, "66236423", "1...5...", "..c...c.", "..w...ws",
     "y.1.3..1|y.3.6-..|4.2.y..2|z.3.5-..|6.3.1..3|4.1.y-..|2.4.6.42|3.z.3-.."},
};
// clang-format on

int DegreeOf(char symbol) {
    const auto index = std::string_view("xyz123456789A").find(symbol);
    if (index == std::string_view::npos)
        throw std::invalid_argument(std::string("Not a degree: ") + symbol);
    // Degrees count from 0, as KeyInMajor wants them: "1" is 0, "x" is -3 and "A" is 9. Bar lines,
    // holds and rests are not degrees and must be taken out before this.
    return static_cast<int>(index) - 3;
}

/// Calls `play(symbol, start, seconds)` for each note of a line.
template <class Play>
void ForEachNote(std::string_view line, float eighth, Play play) {
    for (std::size_t slot = 0; slot < line.size(); ++slot) {
        // A hold is skipped here because the note before it has already counted it. After a rest
        // it is simply more rest.
        if (line[slot] == '-' || line[slot] == '.')
            continue;
        // A note held to the end of the line finds no other character, and npos is then cut down
        // to the line's length.
        const std::size_t end = std::min(line.find_first_not_of('-', slot + 1), line.size());
        // A note sounds for 0.92 of its time, which sets it off from the next. At an eighth of
        // 0.25 seconds, "3-" gets 0.46 of its 0.5 seconds.
        play(line[slot], slot * eighth, (end - slot) * eighth * 0.92f);
    }
}

Wave Drums(const Score& score, float eighth) {
    // One bar is rendered and then reused for each chord. A pattern of nothing but rests leaves it
    // empty.
    Wave bar;
    ForEachNote(score.drumPattern, eighth, [&](char symbol, float at, float) {
        // In the order of the letters in "ktws" below. The two must be changed together, and a
        // drum pattern may hold no other letters besides "-" and ".".
        constexpr Effect KIT[] = {Effect::BassDrum, Effect::Bongo, Effect::WoodBlock, Effect::Maraca};
        const Effect drum = KIT[std::string_view("ktws").find(symbol)];
        bar.Add(Render(drum), at, drum == Effect::BassDrum ? 0.9f : 0.35f);
    });
    return bar;
}

Wave Accompaniment(const Score& score, float eighth) {
    const int tonic = KeyNumber(score.key);
    const Wave drums = Drums(score, eighth);
    Wave wave;
    for (std::size_t bar = 0; bar < score.chords.size(); ++bar) {
        const float start = static_cast<float>(bar * score.bassPattern.size()) * eighth;
        // The chords on 5 and 6 are taken from below, to stay under the melody.
        const int degree = DegreeOf(score.chords[bar]);
        // Degree 5 of the chords becomes -3 and degree 6 becomes -2, the same notes an octave
        // lower.
        const int root = degree >= 4 ? degree - 7 : degree;
        ForEachNote(score.bassPattern, eighth, [&](char symbol, float at, float seconds) {
            // In Stroll, C5 is key 72, so the bass counts from 48. Over the chord on 6, "1" is
            // degree -2, which is key 45, an A.
            wave.Add(PlayNote(Bass, KeyInMajor(tonic - 24, root + DegreeOf(symbol)), seconds), start + at, 0.5f);
        });
        ForEachNote(score.backingPattern, eighth, [&](char symbol, float at, float seconds) {
            // Built on the scale and not on fixed intervals, so each chord turns out major or
            // minor by itself: on 1 in C it is C, E, G, and on 6 it is A, C, E.
            const std::string notes = symbol == 'c' ? "135" : std::string(1, symbol);
            for (char note : notes)
                wave.Add(PlayNote(score.backing, KeyInMajor(tonic - 12, root + DegreeOf(note)), seconds), start + at,
                         symbol == 'c' ? 0.16f : 0.28f);
        });
        wave.Add(drums, start);
    }
    return wave;
}

Wave Melody(const Score& score, Instrument lead, float eighth) {
    std::string line(score.melody);
    std::erase(line, '|');
    // Bar lines are gone by now, so the sizes can be compared: Stroll needs 8 chords times 8
    // characters, 64 in all. A line too short or too long would drift away from its chords.
    if (line.size() != score.chords.size() * score.bassPattern.size())
        throw std::invalid_argument("The melody does not fill its bars: " + std::string(score.melody));
    Wave wave;
    ForEachNote(line, eighth, [&](char symbol, float at, float seconds) {
        wave.Add(PlayNote(lead, KeyInMajor(KeyNumber(score.key), DegreeOf(symbol)), seconds), at);
    });
    return wave;
}

Wave Perform(const Score& score) {
    // A beat lasts 60 / beatsPerMinute seconds and an eighth note half of that: 0.25 seconds at
    // 120.
    const float eighth = 30 / score.beatsPerMinute;
    // For Kitchen that is 64 eighths of 0.25 seconds, so a verse lasts 16 seconds and the whole
    // tune 32.
    const float verse = static_cast<float>(score.chords.size() * score.bassPattern.size()) * eighth;
    // Accompaniment and melodies are levelled apart before they are mixed, so the balance stays at
    // 3 LUFS whichever instruments a score names.
    const Wave accompaniment = Accompaniment(score, eighth).Level(Levels::MUSIC - 3);
    Wave wave = accompaniment;
    // Placed at the verse's computed length and not at the end of the wave, since the last notes
    // may ring on past it. The second verse starts in time and overlaps them.
    wave.Add(accompaniment, verse);
    wave.Add(Melody(score, score.lead, eighth).Level(Levels::MUSIC));
    wave.Add(Melody(score, score.secondLead, eighth).Level(Levels::MUSIC), verse);
    // The order matters: Fold gets the exact length of both verses once the reverb has been added,
    // and Level comes last because the steps before it change the loudness.
    return wave.Soften(5000).Reverb(0.25f).Fold(2 * verse).Level(Levels::MUSIC);
}

}

Wave Render(Tune tune) {
    for (const Score& score : SCORES) {
        if (score.tune == tune)
            return Perform(score);
    }
    // Reached when a Tune has no entry in SCORES, so a new tune needs a score there. The order of
    // the entries doesn't matter.
    throw std::invalid_argument("A tune has no score");
}

}
