#pragma once

#include "games/words_and_toys/bubble/bubble_data.h"

namespace Quorbel::Kapo::BubbleTap {

/// The octopus that takes the colour of each popped bubble.
class Bubble_Octopus_Controller : public Component {
public:
    enum class ColorType { RED, YELLOW, GREEN, BLUE, PURPLE };
    static constexpr const char* COLOR_NAMES[] = {"red", "yellow", "green", "blue", "purple"};

    List<Ref<SpriteRenderer>> listSR1, listSR2;
    List<Color> listColor1, listColor2; ///< By ColorType, as are the legs.
    List<Ref<SceneObject>> listLegs;
    Ref<SceneObject> curLeg;
    Ref<Animator> rodeAnim;
    CONTENT_FIELDS(Bubble_Octopus_Controller, listSR1, listColor1, listSR2, listColor2, listLegs, curLeg, rodeAnim)
    CONTENT_METHODS(Bubble_Octopus_Controller, ChangeColor)

    Ref<Animator> RodeAnim() const { return rodeAnim; }
    /// An unknown word means red. The colour shows only when the animation calls `ChangeColor`.
    void SetColor(const std::string& colorName);
    std::string GetColor() const { return COLOR_NAMES[int(_colorType)]; }
    void ChangeColor();

protected:
    void OnStart() override;

private:
    ColorType _colorType = ColorType::RED;
};

/// Shows the saved number of pops in its object's text, once: showing it clears it.
class ScoreUtility : public Component {
public:
    CONTENT_FIELDS(ScoreUtility)

protected:
    void OnEnable() override;
};

/// Brings its object to the camera's height whenever it is shown.
class ScoreManager : public Component {
public:
    CONTENT_FIELDS(ScoreManager)

protected:
    void OnEnable() override;
};

/// Clips by number, played through the bubble game's own SoundManager.
class SoundList : public Asset {
public:
    List<Ref<SoundClip>> _lstAudioClips, _lstLocalizedAudioClips, _lstESAudioClips, _lstKRAudioClips,
        _lstRendomAudioClips;
    RoutineHandle corSoundDelay;
    CONTENT_FIELDS(SoundList, _lstAudioClips, _lstLocalizedAudioClips, _lstESAudioClips, _lstKRAudioClips,
                   _lstRendomAudioClips)

    void PlaySound(int index) const;
    void PlayRendomPopSound() const;
    void PlayLocalizedSound(int index) const;
};

/// Folder names for `BubbleSpawnController::GetResourceContentsPath`.
struct ResourceTypes {
    static constexpr const char* IMAGES = "images";
    static constexpr const char* SOUND = "sounds";
    static constexpr const char* PREFABS = "prefabs";
};

}

namespace Quorbel::BubbleTap::UIResize {

/// Moves the controls tagged "UICutoutRD" left, clear of a notch.
class UIResize : public Component {
public:
    float fSafeAreaOffset = 0; ///< Pixels.
    CONTENT_FIELDS(UIResize, fSafeAreaOffset)

    void InitUI();

protected:
    void OnCreate() override;
};

}
