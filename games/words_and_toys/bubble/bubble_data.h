/*
 * Describes one variant of the bubble toy as an asset of backgrounds, prefabs and sounds, together
 * with the words and clip names by which the toy tells variants apart. The spawner makes bubbles
 * from the prefabs and hands each one the sound lists and a BubbleSoundNames, from which the
 * bubble builds the name of its pop clip.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Kapo::BubbleTap {

// The spawner and each bubble hold a value of their own, and the two must agree: the spawner looks
// for the octopus only when its own is rode, and a rode bubble counts on that when it bursts.
enum class BubbleType { gorvanti, alphabet, habit, rode };
enum class BubbleMove { up, down };

/// The type strings that the game tells apart.
namespace Variant {
// Case counts when these are compared: "alphabet" is written small, "Habit" is not.
inline constexpr const char *SHARK = "Shark", *RODE = "Rode", *HABIT = "Habit", *ALPHABET = "alphabet", *BUG = "Bug",
                            *XMAS = "XMas";
}

/// Holds the last play's number of pops until the score has been shown.
inline constexpr const char* SCORE_KEY = "score_key";

/// One variant of the bubble toy.
class BubbleData : public Asset {
public:
    std::string m_bubbleTypeStr;
    List<Ref<Texture>> m_backgroundTexs;
    List<Ref<SceneObject>> m_bubbleSubBackgroundPrefabs;
    // The spawner passes a prefab's index on as its voice index, so prefab 3 speaks entry 3 of the
    // language's list. Octopus bubbles find their voice by name instead.
    List<Ref<SceneObject>> m_bubblePrefabs; ///< In the order of their voices.
    Ref<SceneObject> m_bubbleIntroPrefab;   ///< Tagged "BubbleIntro", with an animator on its first child.
    Ref<SceneObject> m_bubbleScorePrefab;
    Ref<SoundData> m_soundList;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(BubbleData, m_bubbleTypeStr, m_backgroundTexs, m_bubbleSubBackgroundPrefabs, m_bubblePrefabs,
                   m_bubbleIntroPrefab, m_bubbleScorePrefab, m_soundList, m_locSoundData)

    CHECKED_GETTER(GetBubbleType, m_bubbleTypeStr, "[Exception] Bubble Name is null or empty")
    CHECKED_GETTER(GetBackgroundSprites, m_backgroundTexs, "[Exception] Background texture is empty")
    CHECKED_GETTER(GetSubBackgroundPrefabs, m_bubbleSubBackgroundPrefabs,
                   "[Exception] Sub Background Prefab List is empty")
    CHECKED_GETTER(GetBubblePrefabs, m_bubblePrefabs, "[Exception] Bubble Prefab is empty")
    Ref<SceneObject> GetIntroBubblePrefab() const { return m_bubbleIntroPrefab; }
    Ref<SceneObject> GetScoreBubblePrefab() const { return m_bubbleScorePrefab; }
    Ref<SoundData> GetBubbleSoundList() const { return m_soundList; }
    Ref<LocSoundData> GetLocSoundData() const { return m_locSoundData; }
};

class BubbleSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* BGM_RODE = "01.bubble_rode_bgm";
    static constexpr const char* SFX_INTRO = "intro";
    static constexpr const char* SFX_OPENING = "opening";
    static constexpr const char* SFX_BUBBLEPOP = "bubblepop";
    static constexpr const char* SFX_TOUCH = "touch";
    static constexpr const char* SFX_RODE_BUBBLEPOP = "02.change";
    static constexpr const char* SFX_BUBBLE = "03.bubble";
    static constexpr const char* SFX_HAHAHA = "03.hahaha";
    static constexpr const char* SFX_ENDING = "04.ending";

    List<std::string> m_lstRandom{"bubblepop1", "bubblepop2", "bubblepop3"};
    List<std::string> m_RodeLstRandom{"02.change1", "02.change2", "02.change3"};

    // The base class has to be named in the call, because this override hides the overload that
    // takes a list.
    std::string GetRandomName() const override { return SoundNames::GetRandomName(m_lstRandom); }
    std::string GetRodeRandomName() const { return SoundNames::GetRandomName(m_RodeLstRandom); }
};

}
