/*
 * Checks how sound clips and sound names are looked up in lists, and which errors a failed lookup
 * logs. Every failure has its own text, so the tests compare the complete list of errors, which
 * also proves that the successful lookups log nothing.
 */
#include "engine/core/frame.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/shark_sound_data.h"
#include "framework/sound/sound_data.h"
#include "framework/sound/sound_names.h"
#include "tests/support/test_clips.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorbel {
namespace {

using Texts = std::vector<std::string>;

TEST(SoundData, AFoundNameIsSharedByEveryListThatIsNotEmpty) {
    const LogCapture log;
    const Ref<SoundData> data = Make<SoundData>();
    data->m_lstSFX = {nullptr, ToneClip("pop"), ToneClip("pop")};
    data->m_lstBGM = {ToneClip("bgm")};

    // This has to come before the effect lookup. Once "pop" is found among the effects, the music
    // getter returns it too, though not the getter whose own list is empty.
    EXPECT_FALSE(data->GetBGMClip("pop"));
    // The null entry is skipped, and the first of the two clips with this name wins.
    EXPECT_EQ(data->GetSFXClip("pop"), data->m_lstSFX[1]);
    EXPECT_EQ(data->GetBGMClip("pop"), data->m_lstSFX[1]);
    EXPECT_FALSE(data->GetCommonClip("pop"));
    EXPECT_FALSE(data->GetSFXClip("Pop"));
    EXPECT_EQ(log.Errors(),
              (Texts{"[Exception] Not find clip in list:pop", "[Exception] Common clip list is null or empty",
                     "[Exception] Not find clip in list:Pop"}));
}

TEST(SoundData, TheSharkKindLogsNoNames) {
    const LogCapture log;
    const Ref<SharkSoundData> shark = Make<SharkSoundData>();
    shark->m_lstBGM = {ToneClip("bgm")};
    // The plain kind goes first, to show that the same failure names the clip there.
    Make<SoundData>()->GetSFXClip("pop");
    shark->GetSFXClip("pop");
    shark->GetBGMClip("pop");
    EXPECT_EQ(log.Errors(), (Texts{"[Exception] SFX list is null or empty :pop",
                                   "[Exception] SFX list is null or empty", "[Exception] Not find clip in list"}));
}

TEST(LocSoundData, FollowsTheDeviceAndFallsBackOnEnglish) {
    for (auto [code, seconds] : {std::pair{"en", 1.0f}, {"es", 2.0f}, {"zh-TW", 3.0f}, {"ko", 1.0f}, {"fr", 1.0f}}) {
        // The language belongs to the engine, so each one needs an engine of its own. The clip's
        // length tells which list it came from, and Korean and French get the English one.
        const Engine engine({.language = code});
        const Ref<LocSoundData> data = Make<LocSoundData>();
        data->m_lstEN = {ToneClip("hello", 1)};
        data->m_lstES = {ToneClip("hello", 2)};
        data->m_lstZH = {ToneClip("hello", 3)};
        EXPECT_EQ(data->GetLocAudioClip("hello")->Length(), seconds) << code;
        EXPECT_EQ(data->GetLocAudioClip(0)->Length(), seconds) << code;
        EXPECT_THROW(data->GetLocAudioClip(1), Error);
    }
}

TEST(SoundNames, RangesAreClampedToTheList) {
    const Engine engine;
    const List<std::string> names{"a", "b", "c", "d", "e"};
    // The end is excluded, so -2 to 2 gives a and b. A start past the list becomes the last index,
    // and an end that is not beyond the start leaves the start alone.
    for (auto [start, end, expected] :
         {std::tuple{3, 3, "d"}, {7, 9, "e"}, {-2, 2, "ab"}, {3, 1, "d"}, {2, 99, "cde"}}) {
        std::set<char> drawn;
        // With 200 draws from at most three names, missing one is next to impossible. The set
        // sorts them for the comparison.
        for (int i = 0; i < 200; ++i)
            drawn.insert(SoundNames::GetRandomNameInRange(names, start, end).at(0));
        EXPECT_EQ(std::string(drawn.begin(), drawn.end()), expected);
    }
    const LogCapture log;
    // Indexes count from 0 and the names from 01, so index 4 is the fifth name and 5 is past the
    // end.
    EXPECT_EQ(TalkingSoundNames().GetNameInList(4), "dance_05");
    EXPECT_EQ(TalkingSoundNames().GetNameInList(5), "");
    EXPECT_EQ(SoundNames::GetRandomName({}), "");
    EXPECT_EQ(log.Errors(),
              (Texts{"[Exception] Name list index out of range", "[Exception] Name list is null or empty"}));
}

}
}
