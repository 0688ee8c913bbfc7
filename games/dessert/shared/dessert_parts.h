#pragma once

#include "games/dessert/shared/dessert_state.h"

namespace Quorbel::Dessert {

/// The common data of the dessert games, part of each game's own data asset.
class DessertGameData : public Asset {
public:
    Ref<SoundData> common_soundData;       ///< "completed", "next scene", "ok button", "scroll", "ending ceremony"...
    Ref<LocSoundData> common_locSoundData; ///< The decoration, ending and time-out voices.
    List<Ref<SceneObject>> common_effects; ///< Effect templates, named as the FX_ constants.
    Ref<SceneObject> endingPrefab;         ///< The shop's own ending, shown before the common one.
    CONTENT_FIELDS(DessertGameData, common_soundData, common_locSoundData, common_effects, endingPrefab)

    Ref<SoundData> GetCommonSoundData() const;
    Ref<LocSoundData> GetCommonLocSoundData() const;
    const List<Ref<SceneObject>>& GetCommonEffects() const;
    Ref<SceneObject> GetEndingPrefab() const;
};

/// Shows the customer of the order, one of nine characters.
class ChSelector : public Component {
public:
    List<Ref<SceneObject>> list_ch;
    CONTENT_FIELDS(ChSelector, list_ch)

    /// Which character and which state a customer gets: unset and unknown names are the last.
    static std::pair<int, const char*> CharacterOf(const std::optional<std::string>& selected);
    void ActiveCh();
};

/// The countdown of the timed mode. Its child 0 is the display, shown while a countdown runs.
class GameTimer : public Component {
public:
    static constexpr float TIME_LIMIT = 90;
    static constexpr float WARNING_TIME = 30;

    Ref<Text> timerText;
    float time = TIME_LIMIT;
    RoutineHandle corTimer;
    CONTENT_FIELDS(GameTimer, timerText, time)

    void StartTimer();
    void StopTimer();
    /// "01:29" for 89.5 s.
    static std::string Display(float seconds);

private:
    Routine CorTimer();
};

/// On the ice cream's ending object: its animation rings a sound for each star, the last one last.
class EndingController : public Component {
public:
    Ref<SoundClip> starClip;
    Ref<SoundClip> lastStarClip;
    bool playedSound = false;
    CONTENT_FIELDS(EndingController, starClip, lastStarClip, playedSound)
    CONTENT_METHODS(EndingController, PlayStarSound, PlayLastStarSound)

    void PlayStarSound();
    void PlayLastStarSound();
};

/// The sounds and voices of a dessert game's data asset. Each getter notes in the log a list that content left unset,
/// and returns it all the same.
class DessertSounds : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;

    Ref<SoundData> GetSoundData() const;
    Ref<LocSoundData> GetLocSoundData() const;
};

/// A decoration button of a dessert's shelf: its picture (its first child's image) of what it puts on the dessert,
/// which shows the empty slot (its own image) once it is chosen.
class DessertDecoButton : public Component {
public:
    enum class DecoType { deco, syrup };

    Ref<Sprite> decoSP; ///< What it puts on the dessert.
    std::string decoName;
    Ref<Image> image;
    Ref<Sprite> imageSP;
    Ref<Sprite> emprySP; ///< The empty slot that a chosen item shows.
    DecoType decoType = DecoType::deco;

    void ResetImage() { image->sprite = imageSP; }
    bool IsEmpty() const { return image->sprite == emprySP; }

protected:
    /// Takes its picture and its empty slot from the scene, as it is made.
    void TakePictures();
};

/// Marks the root of a dessert game's interface: its child 1 is the canvas, whose children are by index the dim
/// layer, the next button, the check button and the gauge; its child 3 carries the star transition.
class DessertUiRoot : public Component {
public:
    CONTENT_FIELDS(DessertUiRoot)
};

}
